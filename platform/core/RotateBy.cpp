/*
 * Turns the target by a fixed angle, interpolated from the rotation captured at the start. Each
 * update computes from that start value, not from the previous frame, so rounding errors don't
 * build up.
 */
#include "platform/core/RotateBy.h"

#include "platform/core/Node.h"

namespace platform {

std::shared_ptr<RotateBy> RotateBy::create(double duration, float degrees) {
  return std::make_shared<RotateBy>(duration, degrees);
}

RotateBy::RotateBy(double duration, float degrees) : ActionInterval(duration), delta_(degrees) {}

ActionPtr RotateBy::clone() const { return std::make_shared<RotateBy>(*this); }

void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getRotation();
}

void RotateBy::update(double t) {
  if (target_) target_->setRotation(start_ + delta_ * static_cast<float>(t));
}

}  // namespace platform
