/*
 * Base bookkeeping of a run: a non-null target marks an action as started, and stop() clears it.
 */
#include "platform/core/Action.h"

namespace platform {

void Action::startWithTarget(Node* target) {
  target_ = target;
  ++runCount_;
}

void Action::stop() { target_ = nullptr; }

}  // namespace platform
