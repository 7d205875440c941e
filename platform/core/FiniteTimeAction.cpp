/*
 * Turns negative durations into 0 and gives clones the finite type.
 */
#include "platform/core/FiniteTimeAction.h"

#include <algorithm>

namespace platform {

FiniteTimeAction::FiniteTimeAction(double duration) : duration_(std::max(duration, 0.0)) {}

// The unchecked cast relies on clone() overrides in derived classes returning a finite action.
FiniteTimeActionPtr FiniteTimeAction::cloneFinite() const {
  return std::static_pointer_cast<FiniteTimeAction>(clone());
}

}  // namespace platform
