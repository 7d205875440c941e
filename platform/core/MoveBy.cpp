/*
 * Computes each position from the start point and the progress, so rounding does not build up from
 * frame to frame.
 */
#include "platform/core/MoveBy.h"

#include "platform/core/Node.h"

namespace platform {

std::shared_ptr<MoveBy> MoveBy::create(double duration, Vec2 delta) {
  return std::make_shared<MoveBy>(duration, delta);
}

MoveBy::MoveBy(double duration, Vec2 delta) : ActionInterval(duration), delta_(delta) {}

ActionPtr MoveBy::clone() const { return std::make_shared<MoveBy>(*this); }

void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Read at every start, so a second run moves on from wherever the node then stands.
  start_ = target->getPosition();
}

void MoveBy::update(double t) {
  if (target_) target_->setPosition(start_ + delta_ * static_cast<float>(t));
}

}  // namespace platform
