/*
 * Captures the target's scales at the start and moves them in a straight line towards their
 * product with the factors. The start must come before the updates, since the captured scales are
 * 1 until then.
 */
#include "platform/core/ScaleBy.h"

#include "platform/core/Node.h"

namespace platform {

std::shared_ptr<ScaleBy> ScaleBy::create(double duration, float factorX, float factorY) {
  return std::make_shared<ScaleBy>(duration, factorX, factorY);
}

std::shared_ptr<ScaleBy> ScaleBy::create(double duration, float factor) {
  return create(duration, factor, factor);
}

ScaleBy::ScaleBy(double duration, float factorX, float factorY)
    : ActionInterval(duration), factorX_(factorX), factorY_(factorY) {}

ActionPtr ScaleBy::clone() const { return std::make_shared<ScaleBy>(*this); }

void ScaleBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startX_ = target->getScaleX();
  startY_ = target->getScaleY();
}

void ScaleBy::update(double t) {
  if (!target_) return;
  const auto f = static_cast<float>(t);
  // A start scale of 2 with factor 3 runs from 2 to 6, so t = 0.5 gives 4.
  target_->setScale(startX_ + (startX_ * factorX_ - startX_) * f,
                    startY_ + (startY_ * factorY_ - startY_) * f);
}

}  // namespace platform
