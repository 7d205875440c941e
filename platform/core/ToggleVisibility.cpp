/*
 * Flips the target's visible flag on each update, whatever time is passed in; without a target it
 * does nothing.
 */
#include "platform/core/ToggleVisibility.h"

#include "platform/core/Node.h"

namespace platform {

std::shared_ptr<ToggleVisibility> ToggleVisibility::create() { return std::make_shared<ToggleVisibility>(); }

ActionPtr ToggleVisibility::clone() const { return std::make_shared<ToggleVisibility>(*this); }

void ToggleVisibility::update(double /*t*/) {
  if (target_) target_->setVisible(!target_->isVisible());
}

}  // namespace platform
