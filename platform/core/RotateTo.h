#pragma once

#include <memory>

#include "platform/core/ActionInterval.h"

namespace platform {

// Rotates to an angle (degrees, clockwise) the short way round.
class RotateTo : public ActionInterval {
 public:
  static std::shared_ptr<RotateTo> create(double duration, float degrees);

  ActionPtr clone() const override;
  void startWithTarget(Node* target) override;
  void update(double t) override;

  RotateTo(double duration, float degrees);

 private:
  float end_;
  float start_ = 0;
  float delta_ = 0;
};

}  // namespace platform
