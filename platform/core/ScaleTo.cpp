/*
 * Interpolates both scales linearly from the values read at the start to end values fixed at
 * construction.
 */
#include "platform/core/ScaleTo.h"

#include "platform/core/Node.h"

namespace platform {

std::shared_ptr<ScaleTo> ScaleTo::create(double duration, float scaleX, float scaleY) {
  return std::make_shared<ScaleTo>(duration, scaleX, scaleY);
}

std::shared_ptr<ScaleTo> ScaleTo::create(double duration, float scale) {
  return create(duration, scale, scale);
}

ScaleTo::ScaleTo(double duration, float scaleX, float scaleY)
    : ActionInterval(duration), endX_(scaleX), endY_(scaleY) {}

ActionPtr ScaleTo::clone() const { return std::make_shared<ScaleTo>(*this); }

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startX_ = target->getScaleX();
  startY_ = target->getScaleY();
}

void ScaleTo::update(double t) {
  if (!target_) return;
  // Sets the end values exactly, since start + (end - start) in floats can miss them by a rounding
  // error. A t above 1 ends here too and can't overshoot.
  if (t >= 1) {
    target_->setScale(endX_, endY_);
    return;
  }
  const auto f = static_cast<float>(t);
  target_->setScale(startX_ + (endX_ - startX_) * f, startY_ + (endY_ - startY_) * f);
}

}  // namespace platform
