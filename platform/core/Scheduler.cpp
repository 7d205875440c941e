/*
 * Keeps two separate lists: timers with callbacks, and per-node update entries in the order they
 * were added. runTimers collects what is due, fires it and then drops finished timers; runUpdates
 * walks the entries, skips idle ones, adds up time for sleeping ones and updates the rest. A
 * listed node holds a pointer to its scheduler and its index in updates_, and both must match the
 * entry. While a pass runs, cancelling a timer or unscheduling a node only marks it, and the pass
 * removes it at its end.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/core/Action.h"
#include "platform/core/CallbackGuard.h"
#include "platform/core/Clock.h"
#include "platform/core/Node.h"

namespace platform {

// Held by unique_ptr, so a timer keeps its address when a callback adds others and the vector
// grows. Either once or repeat is used, as the repeating flag tells.
struct Scheduler::Timer {
  TimerId id = 0;
  std::function<void()> once;
  std::function<void(double)> repeat;
  bool repeating = false;
  double interval = 0;
  double due = 0;
  double lastFire = 0;
  double remaining = 0;  // while paused
  std::uint64_t addedFrame = 0;
  bool paused = false;
  bool finished = false;
};

Scheduler::Scheduler(const Clock& clock) : clock_(clock) {}

Scheduler::~Scheduler() {
  // Nodes still listed would otherwise keep a dangling pointer to this scheduler.
  for (const Update& entry : updates_) {
    if (entry.node) entry.node->updateList_ = nullptr;
  }
}

void Scheduler::forgetUpdate(Node& node) {
  if (node.updateList_ != this) return;
  // The entry stays as a null placeholder, so the indices stored in the other nodes remain right
  // until dropUnscheduled closes the gap.
  updates_[node.updateIndex_].node = nullptr;
  updates_[node.updateIndex_].asleep = false;
  firstToDrop_ = std::min(firstToDrop_, node.updateIndex_);
  node.updateList_ = nullptr;
}

void Scheduler::markIdle(Node& node) {
  // runUpdates tests only the copy in the entry, so a change of the node's flag has to be passed
  // on here.
  if (node.updateList_ == this) updates_[node.updateIndex_].idle = node.updateIdle_;
}

TimerId Scheduler::scheduleOnce(std::function<void()> callback, double delay) {
  auto timer = std::make_unique<Timer>();
  timer->once = std::move(callback);
  return add(std::move(timer), delay);
}

TimerId Scheduler::scheduleRepeat(std::function<void(double)> callback, double interval) {
  auto timer = std::make_unique<Timer>();
  timer->repeat = std::move(callback);
  timer->repeating = true;
  timer->interval = std::max(interval, 0.0);
  return add(std::move(timer), interval);
}

TimerId Scheduler::add(std::unique_ptr<Timer> timer, double delay) {
  const double now = clock_.now();
  timer->id = nextId_++;
  timer->due = now + std::max(delay, 0.0);
  timer->lastFire = now;
  timer->addedFrame = clock_.frame();
  // Ids only grow and new timers go to the end, which keeps timers_ sorted for the binary search
  // in find.
  timers_.push_back(std::move(timer));
  return timers_.back()->id;
}

Scheduler::Timer* Scheduler::find(TimerId id) const {
  auto it = std::lower_bound(timers_.begin(), timers_.end(), id,
                             [](const std::unique_ptr<Timer>& t, TimerId key) { return t->id < key; });
  // A finished timer counts as unknown even while it is still in the list.
  if (it == timers_.end() || (*it)->id != id || (*it)->finished) return nullptr;
  return it->get();
}

void Scheduler::cancel(TimerId id) {
  Timer* timer = find(id);
  if (!timer) return;
  timer->finished = true;
  // During firing the timer may be the one whose callback is running, so its removal waits for the
  // end of runTimers.
  if (!firing_) dropFinished();
}

void Scheduler::pause(TimerId id) {
  Timer* timer = find(id);
  if (!timer || timer->paused) return;
  timer->paused = true;
  // Due at 10 and paused at 7 leaves 3; resumed at 20, the timer is due at 23. An overdue timer
  // keeps 0, not a negative rest.
  timer->remaining = std::max(timer->due - clock_.now(), 0.0);
}

void Scheduler::resume(TimerId id) {
  Timer* timer = find(id);
  if (!timer || !timer->paused) return;
  timer->paused = false;
  timer->due = clock_.now() + timer->remaining;
}

bool Scheduler::isScheduled(TimerId id) const { return find(id) != nullptr; }

bool Scheduler::isPaused(TimerId id) const {
  const Timer* timer = find(id);
  return timer && timer->paused;
}

void Scheduler::runTimers() {
  const std::uint64_t frame = clock_.frame();
  const double now = clock_.frameTime();
  // Firing works from a list of ids, not from timers_ itself, because callbacks may add to that
  // vector.
  due_.clear();
  for (const auto& timer : timers_) {
    if (!timer->finished && !timer->paused && timer->addedFrame < frame &&
        timer->due <= now + Action::kTimeEpsilon) {
      due_.push_back({timer->due, timer->id});
    }
  }
  std::sort(due_.begin(), due_.end(),
            [](const Due& l, const Due& r) { return l.time != r.time ? l.time < r.time : l.id < r.id; });
  firing_ = true;
  for (const Due& due : due_) {
    // An earlier callback may have cancelled or paused this one.
    Timer* timer = find(due.id);
    if (timer && !timer->paused) fire(*timer);
  }
  firing_ = false;
  dropFinished();
}

void Scheduler::fire(Timer& timer) {
  const double now = clock_.frameTime();
  if (!timer.repeating) {
    // Finished before the call: a failing callback never runs again.
    timer.finished = true;
    runGuarded(timer.once);
    return;
  }
  const double dt = now - timer.lastFire;
  timer.lastFire = now;
  // Counting from the old due time avoids drift: due at 5 with interval 1 and fired at 5.02, the
  // next is 6. After a long gap, missed firings are not made up one by one: fired at 8 instead,
  // the next due time is 8, not 6.
  timer.due = std::max(timer.due + timer.interval, now);
  if (!timer.repeat) return;
  try {
    timer.repeat(dt);
  } catch (...) {
    reportCallbackError(std::current_exception());
  }
}

void Scheduler::dropFinished() {
  std::erase_if(timers_, [](const std::unique_ptr<Timer>& t) { return t->finished; });
}

void Scheduler::scheduleUpdate(Node& node) {
  if (node.updateScheduled_) return;
  // Holds for a node on the stack or still in its constructor. The check comes before any change,
  // so a throw leaves the node as it was.
  if (node.weak_from_this().expired()) {
    throw std::logic_error("Node::scheduleUpdate needs a node owned by a shared_ptr");
  }
  node.updateScheduled_ = true;
  // runUpdates asks for an earlier frame than its own, so the first update comes in a later frame,
  // also when an old entry is reused.
  node.updateFrame_ = clock_.frame();
  // A node unscheduled and scheduled again before the next sweep still has its entry and keeps its
  // place.
  if (!node.updateList_) {
    node.updateList_ = this;
    node.updateIndex_ = updates_.size();
    updates_.push_back({.node = &node, .idle = node.updateIdle_});
  }
}

void Scheduler::unscheduleUpdate(Node& node) {
  node.updateScheduled_ = false;
  if (node.updateList_ != this) return;
  firstToDrop_ = std::min(firstToDrop_, node.updateIndex_);
  // Gives the node the time summed so far, since the entry is about to be dropped.
  endSleep(node);
}

void Scheduler::sleepUpdate(Node& node, double sum, double until) {
  if (node.updateList_ != this || !node.updateScheduled_) return;
  Update& entry = updates_[node.updateIndex_];
  entry.sum = sum;
  entry.until = until;
  // wakeSleepingUpdates changes the shared generation, which ends earlier sleeps without a walk
  // through the entries.
  entry.generation = sleepGeneration_;
  entry.asleep = true;
}

void Scheduler::endSleep(Node& node) {
  if (node.updateList_ == this && updates_[node.updateIndex_].asleep) handBack(updates_[node.updateIndex_], false);
}

std::optional<double> Scheduler::sleptSum(const Node& node) const {
  if (node.updateList_ != this || !updates_[node.updateIndex_].asleep) return std::nullopt;
  return updates_[node.updateIndex_].sum;
}

// Adds the frame's time; true while the sleep goes on.
bool Scheduler::sleepsOn(Update& entry, double dt) const {
  entry.sum += dt;
  // A sleep at 0.25 with until 0.75 and dt 0.25 goes on at 0.5 and is over at 0.75. A negative dt
  // also ends it.
  return dt >= 0 && entry.sum < entry.until && entry.generation == sleepGeneration_;
}

void Scheduler::handBack(Update& entry, bool due) {
  // Cleared before the call, so that a new sleep begun inside wakeUpdate stays in force. The entry
  // is not touched afterwards, as the list may have grown.
  entry.asleep = false;
  entry.node->wakeUpdate(entry.sum, due);
}

bool Scheduler::isUpdateScheduled(const Node& node) const { return node.updateScheduled_; }

void Scheduler::runUpdates(double dt) {
  const Node::RemovalHold hold;
  const std::uint64_t frame = clock_.frame();
  const std::size_t count = updates_.size();  // nodes added during this pass wait a frame
  for (std::size_t i = 0; i < count; ++i) {
    // An update may add entries, so the list is read afresh each time.
    Update& entry = updates_[i];
    if (entry.idle) continue;
    if (entry.asleep && sleepsOn(entry, dt)) continue;
    Node* node = entry.node;
    // The node is null after forgetUpdate, and may have been unscheduled by an update earlier in
    // this pass.
    if (!node || !node->updateScheduled_ || !node->isRunning() || node->updateFrame_ >= frame) continue;
    try {
      if (entry.asleep)
        handBack(entry, true);
      else
        node->update(dt);
    } catch (...) {
      // Caught per node, so one failing update doesn't keep the others from running.
      reportCallbackError(std::current_exception());
    }
  }
  dropUnscheduled();
}

// Entries before the first one unscheduled or forgotten stay where they are, untouched: most
// that go are the newest.
void Scheduler::dropUnscheduled() {
  if (firstToDrop_ == kNoneToDrop) return;
  std::size_t kept = firstToDrop_;
  firstToDrop_ = kNoneToDrop;
  for (std::size_t i = kept; i < updates_.size(); ++i) {
    const Update& entry = updates_[i];
    Node* node = entry.node;
    if (!node) continue;
    if (!node->updateScheduled_) {
      // With the pointer cleared, scheduling the node again adds a new entry at the end.
      node->updateList_ = nullptr;
      continue;
    }
    // With A, B, C listed and B unscheduled, C moves from index 2 to 1, and its stored index must
    // follow.
    node->updateIndex_ = kept;
    updates_[kept++] = entry;
  }
  updates_.resize(kept);
}

void Scheduler::reset() {
  for (const auto& timer : timers_) timer->finished = true;
  // When called from a timer callback, the timers are only marked here and runTimers removes them.
  if (!firing_) dropFinished();
  for (Update& entry : updates_) {
    if (!entry.node) continue;
    // Must come before the list pointer is cleared and the entries go, or the summed time would be
    // lost.
    if (entry.asleep) handBack(entry, false);
    entry.node->updateScheduled_ = false;
    entry.node->updateList_ = nullptr;
  }
  updates_.clear();
  firstToDrop_ = kNoneToDrop;
}

}  // namespace platform
