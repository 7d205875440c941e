#pragma once

#include <memory>

#include "platform/core/ActionEase.h"

namespace platform {

// Starts and ends slowly along a half sine.
class EaseSineInOut : public ActionEase {
 public:
  static std::shared_ptr<EaseSineInOut> create(ActionIntervalPtr action);

  ActionPtr clone() const override;

  explicit EaseSineInOut(ActionIntervalPtr action);

 protected:
  double ease(double t) const override;
};

}  // namespace platform
