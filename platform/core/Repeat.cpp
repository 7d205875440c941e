/*
 * Maps the progress of the whole action onto repetitions of one inner action. Each update resumes
 * from the count of completed repetitions, so one long frame can finish several. Starting resets
 * that count, and stopping passes the stop on to an inner action still in progress.
 */
#include "platform/core/Repeat.h"

#include <stdexcept>
#include <utility>

namespace platform {

namespace {

double repeatedDuration(const FiniteTimeActionPtr& action, unsigned times) {
  // The check sits here because the base class is initialised first and needs the duration, before
  // inner_ takes the pointer.
  if (!action) throw std::invalid_argument("Repeat: null action");
  return action->getDuration() * times;
}

}  // namespace

std::shared_ptr<Repeat> Repeat::create(FiniteTimeActionPtr action, unsigned times) {
  return std::make_shared<Repeat>(std::move(action), times);
}

Repeat::Repeat(FiniteTimeActionPtr action, unsigned times)
    : ActionInterval(repeatedDuration(action, times)), inner_(std::move(action)), times_(times) {}

ActionPtr Repeat::clone() const {
  auto copy = std::make_shared<Repeat>(inner_->cloneFinite(), times_);
  copy->setTag(getTag());
  return copy;
}

void Repeat::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  completed_ = 0;
  innerRunning_ = false;
}

void Repeat::update(double t) {
  const double each = inner_->getDuration();
  const double now = t * duration_;
  const std::uint64_t run = getRunCount();
  while (target_ && completed_ < times_) {
    if (!innerRunning_) {
      inner_->startWithTarget(target_);
      innerRunning_ = true;
    }
    const double start = completed_ * each;
    if (t < 1 && now < start + each - kTimeEpsilon) {
      // With an inner duration of 2 and three repetitions, t = 0.5 gives now = 3, so the second
      // repetition, which starts at 2, gets progress 0.5.
      inner_->update((now - start) / each);
      return;
    }
    inner_->update(1);
    if (!target_ || getRunCount() != run) return;  // the repetition stopped or restarted this
    inner_->stop();
    innerRunning_ = false;
    ++completed_;
  }
}

void Repeat::stop() {
  if (innerRunning_) inner_->stop();
  innerRunning_ = false;
  ActionInterval::stop();
}

}  // namespace platform
