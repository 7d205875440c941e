/*
 * Starts all its actions together and gives each its own progress, worked out from the shared time
 * and its own duration. A flag per action records which have reached their end, so shorter ones
 * are completed once and then left alone while longer ones go on.
 */
#include "platform/core/Spawn.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace platform {

namespace {

double longestDuration(const std::vector<FiniteTimeActionPtr>& actions) {
  double longest = 0;
  for (const auto& action : actions) {
    if (!action) throw std::invalid_argument("Spawn: null action");
    longest = std::max(longest, action->getDuration());
  }
  return longest;
}

}  // namespace

std::shared_ptr<Spawn> Spawn::create(std::vector<FiniteTimeActionPtr> actions) {
  return std::make_shared<Spawn>(std::move(actions));
}

// The duration is read before the vector is moved, and finished_ takes its size from the member
// afterwards; this relies on the order of declaration.
Spawn::Spawn(std::vector<FiniteTimeActionPtr> actions)
    : ActionInterval(longestDuration(actions)),
      actions_(std::move(actions)),
      finished_(actions_.size(), false) {}

ActionPtr Spawn::clone() const {
  std::vector<FiniteTimeActionPtr> copies;
  for (const auto& action : actions_) copies.push_back(action->cloneFinite());
  auto copy = std::make_shared<Spawn>(std::move(copies));
  copy->setTag(getTag());
  return copy;
}

void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  std::fill(finished_.begin(), finished_.end(), false);
  for (const auto& action : actions_) action->startWithTarget(target);
}

void Spawn::update(double t) {
  const double now = t * duration_;
  const std::uint64_t run = getRunCount();
  for (std::size_t i = 0; i < actions_.size() && target_ && getRunCount() == run; ++i) {
    if (finished_[i]) continue;
    FiniteTimeAction& action = *actions_[i];
    if (t < 1 && now < action.getDuration() - kTimeEpsilon) {
      // With durations 1 and 4, t = 0.5 gives now = 2: the first action is past its end and the
      // second gets 0.5.
      action.update(now / action.getDuration());
      continue;
    }
    finished_[i] = true;
    action.update(1);
    // If the final update restarted this Spawn, the action is running again and must not be
    // stopped below.
    if (!target_ || getRunCount() != run) return;
    action.stop();
  }
}

void Spawn::stop() {
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    // Finished actions are left out, as update deals with their end.
    if (!finished_[i]) actions_[i]->stop();
  }
  ActionInterval::stop();
}

}  // namespace platform
