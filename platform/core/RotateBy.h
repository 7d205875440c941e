#pragma once

#include <memory>

#include "platform/core/ActionInterval.h"

namespace platform {

// Rotates by an angle (degrees, clockwise; negative turns anticlockwise).
class RotateBy : public ActionInterval {
 public:
  static std::shared_ptr<RotateBy> create(double duration, float degrees);

  ActionPtr clone() const override;
  void startWithTarget(Node* target) override;
  void update(double t) override;

  RotateBy(double duration, float degrees);

 private:
  float delta_;
  float start_ = 0;
};

}  // namespace platform
