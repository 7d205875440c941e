/*
 * Blends from the position held at the start to a fixed end point.
 */
#include "platform/core/MoveTo.h"

#include "platform/core/Node.h"

namespace platform {

std::shared_ptr<MoveTo> MoveTo::create(double duration, Vec2 position) {
  return std::make_shared<MoveTo>(duration, position);
}

MoveTo::MoveTo(double duration, Vec2 position) : ActionInterval(duration), end_(position) {}

ActionPtr MoveTo::clone() const { return std::make_shared<MoveTo>(*this); }

void MoveTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getPosition();
}

void MoveTo::update(double t) {
  if (!target_) return;
  // From 1 on, the stored end is used as it is, since start_ + (end_ - start_) can miss it by a
  // float rounding.
  target_->setPosition(t >= 1 ? end_ : start_ + (end_ - start_) * static_cast<float>(t));
}

}  // namespace platform
