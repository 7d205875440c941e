#include "platform/core/RotateTo.h"

#include <cmath>

#include "platform/core/Node.h"

namespace platform {

std::shared_ptr<RotateTo> RotateTo::create(double duration, float degrees) {
  return std::make_shared<RotateTo>(duration, degrees);
}

RotateTo::RotateTo(double duration, float degrees) : ActionInterval(duration), end_(degrees) {}

ActionPtr RotateTo::clone() const { return std::make_shared<RotateTo>(*this); }

void RotateTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // The short way round: the turn is at most half a circle either way.
  start_ = std::fmod(target->getRotation(), 360.0f);
  delta_ = end_ - start_;
  if (delta_ > 180) delta_ -= 360;
  if (delta_ < -180) delta_ += 360;
}

void RotateTo::update(double t) {
  if (target_) target_->setRotation(start_ + delta_ * static_cast<float>(t));
}

}  // namespace platform
