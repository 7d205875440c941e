/*
 * Takes the target node out of its parent on any update, whatever the progress value, and does
 * nothing when there is no target.
 */
#include "platform/core/RemoveSelf.h"

#include "platform/core/Node.h"

namespace platform {

std::shared_ptr<RemoveSelf> RemoveSelf::create(bool cleanup) { return std::make_shared<RemoveSelf>(cleanup); }

RemoveSelf::RemoveSelf(bool cleanup) : cleanup_(cleanup) {}

ActionPtr RemoveSelf::clone() const { return std::make_shared<RemoveSelf>(*this); }

void RemoveSelf::update(double /*t*/) {
  if (target_) target_->removeFromParent(cleanup_);
}

}  // namespace platform
