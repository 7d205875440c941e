/*
 * Turns elapsed seconds into progress for update(), which subclasses implement.
 */
#include "platform/core/ActionInterval.h"

#include <algorithm>

#include "platform/core/Clock.h"

namespace platform {

ActionInterval::ActionInterval(double duration) : FiniteTimeAction(duration) {}

void ActionInterval::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  elapsed_ = 0;
}

void ActionInterval::step(double dt) {
  // A negative dt counts as 0, so time does not run backwards.
  elapsed_ = Clock::snap(elapsed_ + std::max(dt, 0.0));
  const bool complete = elapsed_ >= duration_ - kTimeEpsilon;
  // With a duration of 2 and 0.5 elapsed, progress is 0.25. A zero duration is complete at once,
  // which also avoids dividing by zero; the last step passes exactly 1.
  update(complete ? 1.0 : elapsed_ / duration_);
}

bool ActionInterval::isDone() const { return elapsed_ >= duration_ - kTimeEpsilon; }

ActionIntervalPtr ActionInterval::cloneInterval() const {
  return std::static_pointer_cast<ActionInterval>(clone());
}

}  // namespace platform
