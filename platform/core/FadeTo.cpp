/*
 * Moves a node's opacity in a straight line from its value at the start to the given end.
 */
#include "platform/core/FadeTo.h"

#include <cmath>

#include "platform/core/Node.h"

namespace platform {

std::shared_ptr<FadeTo> FadeTo::create(double duration, std::uint8_t opacity) {
  return std::make_shared<FadeTo>(duration, opacity);
}

FadeTo::FadeTo(double duration, std::uint8_t opacity) : ActionInterval(duration), end_(opacity) {}

ActionPtr FadeTo::clone() const { return std::make_shared<FadeTo>(*this); }

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Read at start rather than at construction, so a clone or a second run fades from the opacity
  // of that moment.
  start_ = target->getOpacity();
}

void FadeTo::update(double t) {
  if (!target_) return;
  // From 255 to 0, t = 0.5 gives 127.5, which is rounded to 128.
  const double value = start_ + (double(end_) - start_) * t;
  target_->setOpacity(static_cast<std::uint8_t>(std::lround(value)));
}

}  // namespace platform
