/*
 * Toggles a node's visibility over time and puts back the visibility it had at the start when the
 * run ends or is stopped.
 */
#include "platform/core/Blink.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Node.h"

namespace platform {

std::shared_ptr<Blink> Blink::create(double duration, int blinks) {
  return std::make_shared<Blink>(duration, blinks);
}

// At least one blink, which keeps the division in update() valid.
Blink::Blink(double duration, int blinks) : ActionInterval(duration), blinks_(std::max(blinks, 1)) {}

ActionPtr Blink::clone() const { return std::make_shared<Blink>(*this); }

void Blink::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startVisible_ = target->isVisible();
}

void Blink::update(double t) {
  if (!target_ || isDone()) return;
  // Each blink is a hidden half followed by a shown half.
  const double slice = 1.0 / blinks_;
  // With 2 blinks a slice is 0.5: progress 0.1 hides the node, 0.3 shows it, and 0.6 hides it
  // again.
  target_->setVisible(std::fmod(t, slice) > slice / 2);
}

void Blink::stop() {
  // Must come before the base stop(), which clears target_.
  if (target_) target_->setVisible(startVisible_);
  ActionInterval::stop();
}

}  // namespace platform
