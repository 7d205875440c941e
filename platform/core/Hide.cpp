/*
 * Hides the target node on update, whatever the progress value, and does nothing without a target.
 */
#include "platform/core/Hide.h"

#include "platform/core/Node.h"

namespace platform {

std::shared_ptr<Hide> Hide::create() { return std::make_shared<Hide>(); }

ActionPtr Hide::clone() const { return std::make_shared<Hide>(*this); }

void Hide::update(double /*t*/) {
  if (target_) target_->setVisible(false);
}

}  // namespace platform
