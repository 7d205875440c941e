/*
 * Sets the target's horizontal flip to a fixed value, whatever progress update receives; without a
 * target nothing happens.
 */
#include "platform/core/FlipX.h"

#include "platform/core/Node.h"

namespace platform {

std::shared_ptr<FlipX> FlipX::create(bool flipped) { return std::make_shared<FlipX>(flipped); }

FlipX::FlipX(bool flipped) : flipped_(flipped) {}

ActionPtr FlipX::clone() const { return std::make_shared<FlipX>(*this); }

void FlipX::update(double /*t*/) {
  if (target_) target_->setFlippedX(flipped_);
}

}  // namespace platform
