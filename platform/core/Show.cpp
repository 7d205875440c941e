/*
 * Makes the target visible on any update, whatever the progress value; without a target nothing
 * happens.
 */
#include "platform/core/Show.h"

#include "platform/core/Node.h"

namespace platform {

std::shared_ptr<Show> Show::create() { return std::make_shared<Show>(); }

ActionPtr Show::clone() const { return std::make_shared<Show>(*this); }

void Show::update(double /*t*/) {
  if (target_) target_->setVisible(true);
}

}  // namespace platform
