/*
 * Plays its actions one at a time on a timeline as long as the sum of their durations. Start times
 * are worked out at construction; update walks on from the current action, finishing and starting
 * as many as the frame covers. Stopping reaches only the action in progress, because the finished
 * ones were stopped on the way.
 */
#include "platform/core/Sequence.h"

#include <stdexcept>
#include <utility>

namespace platform {

namespace {

double totalDuration(const std::vector<FiniteTimeActionPtr>& actions) {
  double total = 0;
  for (const auto& action : actions) {
    if (!action) throw std::invalid_argument("Sequence: null action");
    total += action->getDuration();
  }
  return total;
}

}  // namespace

std::shared_ptr<Sequence> Sequence::create(std::vector<FiniteTimeActionPtr> actions) {
  return std::make_shared<Sequence>(std::move(actions));
}

Sequence::Sequence(std::vector<FiniteTimeActionPtr> actions)
    : ActionInterval(totalDuration(actions)), actions_(std::move(actions)) {
  double start = 0;
  for (const auto& action : actions_) {
    // Durations 2 and 4 give start times 0 and 2.
    starts_.push_back(start);
    start += action->getDuration();
  }
}

ActionPtr Sequence::clone() const {
  std::vector<FiniteTimeActionPtr> copies;
  // The children hold the progress of a run, so the copy gets its own.
  for (const auto& action : actions_) copies.push_back(action->cloneFinite());
  auto copy = std::make_shared<Sequence>(std::move(copies));
  copy->setTag(getTag());
  return copy;
}

void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  current_ = 0;
  currentStarted_ = false;
}

void Sequence::update(double t) {
  const double now = t * duration_;
  const std::uint64_t run = getRunCount();
  while (target_ && current_ < actions_.size()) {
    FiniteTimeAction& action = *actions_[current_];
    if (!currentStarted_) {
      action.startWithTarget(target_);
      currentStarted_ = true;
    }
    const double end = starts_[current_] + action.getDuration();
    // A zero-length action fails this test when its turn comes, so the division below is not by
    // zero. At t = 1 rounding no longer matters: whatever is left gets finished.
    if (t < 1 && now < end - kTimeEpsilon) {
      // With durations 2 and 4, t = 0.5 gives now = 3, and the second action gets (3 - 2) / 4 =
      // 0.25.
      action.update((now - starts_[current_]) / action.getDuration());
      return;
    }
    // Finished actions get their end state exactly once, even when a frame skips past them.
    action.update(1);
    // The action may have stopped or restarted this sequence (e.g. removed the node).
    if (!target_ || getRunCount() != run) return;
    action.stop();
    currentStarted_ = false;
    ++current_;
  }
}

void Sequence::stop() {
  if (currentStarted_ && current_ < actions_.size()) actions_[current_]->stop();
  currentStarted_ = false;
  ActionInterval::stop();
}

}  // namespace platform
