#pragma once

#include <memory>

#include "platform/core/ActionEase.h"

namespace platform {

// Ends slowly along a quarter sine.
class EaseSineOut : public ActionEase {
 public:
  static std::shared_ptr<EaseSineOut> create(ActionIntervalPtr action);

  ActionPtr clone() const override;

  explicit EaseSineOut(ActionIntervalPtr action);

 protected:
  double ease(double t) const override;
};

}  // namespace platform
