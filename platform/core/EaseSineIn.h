#pragma once

#include <memory>

#include "platform/core/ActionEase.h"

namespace platform {

// Starts slowly along a quarter sine.
class EaseSineIn : public ActionEase {
 public:
  static std::shared_ptr<EaseSineIn> create(ActionIntervalPtr action);

  ActionPtr clone() const override;

  explicit EaseSineIn(ActionIntervalPtr action);

 protected:
  double ease(double t) const override;
};

}  // namespace platform
