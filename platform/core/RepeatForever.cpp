/*
 * Steps an inner timed action and restarts it whenever it reports being done, carrying the time
 * beyond its end into the next run. The loop ends early when the target is gone or the run count
 * shows that this action was started anew from within the inner step.
 */
#include "platform/core/RepeatForever.h"

#include <stdexcept>
#include <utility>

namespace platform {

std::shared_ptr<RepeatForever> RepeatForever::create(ActionIntervalPtr action) {
  return std::make_shared<RepeatForever>(std::move(action));
}

RepeatForever::RepeatForever(ActionIntervalPtr action) : inner_(std::move(action)) {
  if (!inner_) throw std::invalid_argument("RepeatForever: null action");
}

ActionPtr RepeatForever::clone() const {
  auto copy = std::make_shared<RepeatForever>(inner_->cloneInterval());
  copy->setTag(getTag());
  return copy;
}

void RepeatForever::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  inner_->startWithTarget(target);
}

void RepeatForever::step(double dt) {
  const std::uint64_t run = getRunCount();
  inner_->step(dt);
  // A zero-length action runs once per frame; otherwise the time past its end carries over.
  while (target_ && getRunCount() == run && inner_->isDone()) {
    // Read before the restart below. With a duration of 1 and 2.5 elapsed, the overflow is 1.5,
    // and the restarted action is stepped by that at once.
    const double overflow = inner_->getElapsed() - inner_->getDuration();
    inner_->stop();
    inner_->startWithTarget(target_);
    // Without the duration check, a zero-length action could be done after each restart and keep
    // the loop going.
    if (inner_->getDuration() <= kTimeEpsilon || overflow <= kTimeEpsilon) return;
    inner_->step(overflow);
  }
}

void RepeatForever::update(double t) { inner_->update(t); }

void RepeatForever::stop() {
  inner_->stop();
  Action::stop();
}

}  // namespace platform
