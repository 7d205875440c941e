/*
 * Sets the target's vertical flip to a fixed value rather than toggling it, so repeated updates
 * change nothing more.
 */
#include "platform/core/FlipY.h"

#include "platform/core/Node.h"

namespace platform {

std::shared_ptr<FlipY> FlipY::create(bool flipped) { return std::make_shared<FlipY>(flipped); }

FlipY::FlipY(bool flipped) : flipped_(flipped) {}

ActionPtr FlipY::clone() const { return std::make_shared<FlipY>(*this); }

void FlipY::update(double /*t*/) {
  if (target_) target_->setFlippedY(flipped_);
}

}  // namespace platform
