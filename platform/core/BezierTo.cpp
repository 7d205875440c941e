/*
 * Moves a node along a cubic curve whose start point is read when the action starts, so a rerun
 * begins from wherever the node then stands.
 */
#include "platform/core/BezierTo.h"

#include "platform/core/Node.h"

namespace platform {

std::shared_ptr<BezierTo> BezierTo::create(double duration, const BezierConfig& config) {
  return std::make_shared<BezierTo>(duration, config);
}

BezierTo::BezierTo(double duration, const BezierConfig& config) : ActionInterval(duration), config_(config) {}

ActionPtr BezierTo::clone() const { return std::make_shared<BezierTo>(*this); }

void BezierTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getPosition();
}

void BezierTo::update(double t) {
  if (!target_) return;
  if (t >= 1) {
    // Sets the end point itself, so rounding in the sum below cannot leave the node slightly off.
    target_->setPosition(config_.endPosition);
    return;
  }
  const auto f = static_cast<float>(t);
  const float u = 1 - f;
  // The four weights add up to 1: halfway they are 0.125, 0.375, 0.375 and 0.125.
  target_->setPosition(start_ * (u * u * u) + config_.controlPoint1 * (3 * u * u * f) +
                       config_.controlPoint2 * (3 * u * f * f) + config_.endPosition * (f * f * f));
}

}  // namespace platform
