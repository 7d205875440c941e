/*
 * Completes an action in a single step, whatever the time passed.
 */
#include "platform/core/ActionInstant.h"

namespace platform {

void ActionInstant::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  done_ = false;
}

void ActionInstant::step(double /*dt*/) {
  // Set before update(), so that if the update restarts this action, the false from
  // startWithTarget() stands.
  done_ = true;
  update(1);
}

}  // namespace platform
