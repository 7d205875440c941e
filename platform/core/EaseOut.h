#pragma once

#include <memory>

#include "platform/core/ActionEase.h"

namespace platform {

// Starts fast and slows down: progress t^(1/rate).
class EaseOut : public ActionEase {
 public:
  static std::shared_ptr<EaseOut> create(ActionIntervalPtr action, float rate);

  ActionPtr clone() const override;

  EaseOut(ActionIntervalPtr action, float rate);

 protected:
  double ease(double t) const override;

 private:
  float rate_;
};

}  // namespace platform
