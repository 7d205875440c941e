#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class Clock;
class Node;

using TimerId = std::uint64_t;  // 0 is never a valid id

// Timers and per-node updates.
// - No entry fires in the frame that added it, even with delay 0.
// - Due entries fire in due order; ties in insertion order.
// - Paused time does not count toward an entry's delay.
// - Scheduling or cancelling from inside a callback is safe.
class Scheduler {
 public:
  explicit Scheduler(const Clock& clock);
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  TimerId scheduleOnce(std::function<void()> callback, double delay);
  // The callback gets the seconds since it last fired (or since it was scheduled).
  TimerId scheduleRepeat(std::function<void(double dt)> callback, double interval);
  // Unknown or finished ids are ignored by cancel, pause and resume.
  void cancel(TimerId id);
  void pause(TimerId id);
  void resume(TimerId id);
  // True while the entry can still fire (paused entries included).
  bool isScheduled(TimerId id) const;
  bool isPaused(TimerId id) const;

  // Per-node updates run only while the node is in the running scene, and not while it is idle
  // (Node::setUpdateIdle).
  void scheduleUpdate(Node& node);
  void unscheduleUpdate(Node& node);
  bool isUpdateScheduled(const Node& node) const;
  // For a node whose next updates would only add up their times until the sum reaches `until`:
  // the pass adds them, from `sum`, in the node's place and order, without touching the node, and
  // calls Node::wakeUpdate with the sum once it gets there. The node gets the sum back early when
  // it leaves the scene, is unscheduled, or ends the sleep itself.
  void sleepUpdate(Node& node, double sum, double until);
  void endSleep(Node& node);
  // The sum so far while the node sleeps.
  std::optional<double> sleptSum(const Node& node) const;
  // Every sleeping node wakes at its next pass, as if its time were up.
  static void wakeSleepingUpdates() { ++sleepGeneration_; }

  // Frame phases, called by the director.
  void runUpdates(double dt);
  void runTimers();

  void reset();
  // Called by a node going away.
  void forgetUpdate(Node& node);
  // Called by a node that became idle or busy.
  void markIdle(Node& node);

 private:
  struct Timer;
  struct Due {
    double time;
    TimerId id;
  };
  // Idle and sleep are kept beside the pointer so that a pass skips such nodes without reading
  // them: a board holds hundreds of waiting pieces.
  struct Update {
    Node* node;
    double sum = 0;
    double until = 0;
    std::uint32_t generation = 0;
    bool idle = false;
    bool asleep = false;
  };

  Timer* find(TimerId id) const;
  TimerId add(std::unique_ptr<Timer> timer, double delay);
  void fire(Timer& timer);
  void dropFinished();
  void dropUnscheduled();
  bool sleepsOn(Update& entry, double dt) const;
  void handBack(Update& entry, bool due);

  const Clock& clock_;
  std::vector<std::unique_ptr<Timer>> timers_;  // sorted by id
  std::vector<Due> due_;
  // By plain pointer, null where a node went away; nodes removed from the tree during the pass
  // live until it ends (Node::RemovalHold).
  std::vector<Update> updates_;
  // The first entry unscheduled or forgotten since the last pass.
  static constexpr std::size_t kNoneToDrop = SIZE_MAX;
  std::size_t firstToDrop_ = kNoneToDrop;
  TimerId nextId_ = 1;
  bool firing_ = false;
  inline static std::uint32_t sleepGeneration_ = 0;
};

}  // namespace platform
