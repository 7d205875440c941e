/*
 * Drives the scheduler through director steps and checks its one-shot and repeating timers and the
 * updates of nodes, including updates that sleep until a sum of frame times reaches a mark. Timer
 * tests write names, counts or times into variables and compare them after stepping. Node tests
 * hang small Node subclasses under the running scene, since an update needs both a scheduled and a
 * running node. Frame times are given by hand, so even floating-point sums can be compared
 * exactly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CoreFixture.h"

using namespace platform;

class SchedulerTest : public CoreFixture {
 protected:
  Scheduler& scheduler() { return director().getScheduler(); }

  TimerId record(const std::string& name, double delay) {
    // The name is captured by value, because the argument may be gone by the time the timer fires.
    return scheduler().scheduleOnce([this, name] { fired.push_back(name); }, delay);
  }

  std::vector<std::string> fired;
};

TEST_F(SchedulerTest, DueTimersFireInDueOrderWithTiesInInsertionOrder) {
  record("late", 0.3);
  record("tie-first", 0.2);
  record("early", 0.1);
  record("tie-second", 0.2);
  director().step(1.0);  // all due in one frame
  EXPECT_EQ(fired, (std::vector<std::string>{"early", "tie-first", "tie-second", "late"}));
}

TEST_F(SchedulerTest, ATimerFiresOnTheFirstFrameAtWhichItsDelayHasPassed) {
  struct Case {
    double delay;
    int frame;  // 1-based frame of 1/60 s on which it fires
  };
  // A delay of exactly one frame still fires on frame 1. 0.02 s has not passed at 0.0167 s but has
  // at 0.0333 s, so it fires on frame 2; 0.25 s is exactly 15 frames.
  const Case cases[] = {{0, 1}, {0.001, 1}, {1.0 / 60, 1}, {0.02, 2}, {0.25, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delay);
    // Starts each case with an empty scheduler and a new clock. This also drops the running scene,
    // which these timers do not need.
    director().reset();
    director().useSimulatedClock();
    int firedOn = 0;
    int frame = 0;
    scheduler().scheduleOnce([&] { firedOn = frame; }, c.delay);
    // The bound ends the loop if the timer never fires; firedOn then stays 0 and the check fails.
    while (firedOn == 0 && frame < 100) {
      ++frame;
      director().step(Director::kFrameDt);
    }
    EXPECT_EQ(firedOn, c.frame);
  }
}

TEST_F(SchedulerTest, AnEntryAddedWhileTimersFireWaitsForTheNextFrameEvenWithDelayZero) {
  int nested = 0;
  // The inner timer is already due when it is added, yet the pass under way must not pick it up;
  // otherwise a chain of zero-delay timers would never let the frame end.
  scheduler().scheduleOnce([&] { scheduler().scheduleOnce([&] { ++nested; }, 0); }, 0);
  director().step(0.1);
  EXPECT_EQ(nested, 0);
  director().step(0.1);
  EXPECT_EQ(nested, 1);
}

TEST_F(SchedulerTest, AnEntryAddedEarlierInAFrameWaitsForTheNextFrame) {
  int fired = 0;
  bool added = false;
  director().setPhaseHook(FramePhase::Input, [&] {
    // The input phase comes before the timers, so this entry exists when the same frame's timer
    // phase starts and still has to wait. The flag keeps the next frame's hook from adding
    // another.
    if (!added) scheduler().scheduleOnce([&] { ++fired; }, 0);
    added = true;
  });
  director().step(0.1);
  EXPECT_EQ(fired, 0);
  director().step(0.1);
  EXPECT_EQ(fired, 1);
}

TEST_F(SchedulerTest, CancelledTimersNeverRunAndCancellingAfterFiringIsHarmless) {
  const TimerId first = record("first", 0.1);
  const TimerId second = record("second", 0.1);
  scheduler().cancel(second);
  EXPECT_FALSE(scheduler().isScheduled(second));
  director().step(0.2);
  EXPECT_EQ(fired, (std::vector<std::string>{"first"}));
  EXPECT_FALSE(scheduler().isScheduled(first));
  // Neither an id that has already fired nor, on the next line, one that no timer here was given
  // causes an error.
  scheduler().cancel(first);
  scheduler().cancel(12345);
}

TEST_F(SchedulerTest, ACallbackCanCancelATimerDueInTheSameFrame) {
  TimerId victim = 0;
  // Captures the id by reference, as it is assigned on the next line. Both timers are due within
  // the 0.5 s step, and the earlier one runs first and cancels the later.
  scheduler().scheduleOnce([&] { scheduler().cancel(victim); }, 0.1);
  victim = record("victim", 0.2);
  director().step(0.5);
  EXPECT_TRUE(fired.empty());
}

TEST_F(SchedulerTest, AFailingOneShotIsNotCalledAgain) {
  int calls = 0;
  scheduler().scheduleOnce(
      [&] {
        ++calls;
        throw std::runtime_error("boom");
      },
      0);
  director().step(0.1);
  // A second step would call the timer again if the exception had kept it in the queue.
  director().step(0.1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(errors, (std::vector<std::string>{"boom"}));
}

TEST_F(SchedulerTest, PausedTimeDoesNotCountTowardTheDelay) {
  for (const bool repeating : {false, true}) {
    SCOPED_TRACE(repeating);
    int calls = 0;
    // Both kinds have to count 1.0 s of unpaused time before their first call.
    const TimerId id = repeating ? scheduler().scheduleRepeat([&](double) { ++calls; }, 1.0)
                                 : scheduler().scheduleOnce([&] { ++calls; }, 1.0);
    director().runFor(0.4);
    scheduler().pause(id);
    EXPECT_TRUE(scheduler().isPaused(id));
    director().runFor(5.0);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(scheduler().isScheduled(id));

    scheduler().resume(id);
    EXPECT_FALSE(scheduler().isPaused(id));
    // 0.4 s before the pause and 0.55 s after it make 0.95 s, just short of the delay; the next
    // 0.05 s completes it. The 5 s spent paused add nothing.
    director().runFor(0.55);
    EXPECT_EQ(calls, 0);
    director().runFor(0.05);
    EXPECT_EQ(calls, 1);
    // A repeating timer would go on calling into the counter of this loop round, which is about to
    // go out of scope.
    scheduler().cancel(id);
  }
}

TEST_F(SchedulerTest, APausedTimerCanBeCancelled) {
  const TimerId id = record("paused", 0.1);
  scheduler().pause(id);
  scheduler().cancel(id);
  EXPECT_FALSE(scheduler().isScheduled(id));
  // Resuming an id cancelled while paused must not bring the timer back.
  scheduler().resume(id);
  director().runFor(1);
  EXPECT_TRUE(fired.empty());
}

TEST_F(SchedulerTest, RepeatingTimersFireEveryIntervalWithTheTimeSinceTheLastCall) {
  std::vector<double> dts;
  const TimerId id = scheduler().scheduleRepeat([&](double dt) { dts.push_back(dt); }, 0.5);
  director().runFor(1.6);
  // Calls come at 0.5, 1.0 and 1.5 s; the remaining 0.1 s is too short for a fourth.
  ASSERT_EQ(dts.size(), 3u);
  for (double dt : dts) EXPECT_NEAR(dt, 0.5, 1e-9);

  scheduler().cancel(id);
  director().runFor(1.0);
  EXPECT_EQ(dts.size(), 3u);
}

TEST_F(SchedulerTest, ARepeatingTimerCanCancelItselfFromItsCallback) {
  int calls = 0;
  TimerId id = 0;
  id = scheduler().scheduleRepeat(
      [&](double) {
        // The id is captured by reference, since scheduleRepeat returns it after the callback is
        // built. The half second holds 30 frames, so further calls would show if the cancel had
        // failed.
        if (++calls == 2) scheduler().cancel(id);
      },
      0);
  director().runFor(0.5);
  EXPECT_EQ(calls, 2);
}

namespace {

class Counter : public Node {
 public:
  void update(double dt) override {
    ++calls;
    total += dt;
  }
  int calls = 0;
  double total = 0;
};

}  // namespace

TEST_F(SchedulerTest, NodeUpdatesRunOnlyWhileTheNodeIsRunning) {
  auto node = std::make_shared<Counter>();
  // Scheduling before the node has joined a scene is allowed; the registration waits until the
  // node runs.
  node->scheduleUpdate();
  director().step(0.1);
  EXPECT_EQ(node->calls, 0);  // not in the running scene

  scene->addChild(node);
  director().step(0.1);
  director().step(0.25);
  EXPECT_EQ(node->calls, 2);
  // 0.1 + 0.25: the step taken before the node joined is not made up for.
  EXPECT_NEAR(node->total, 0.35, 1e-9);

  // Without cleanup the registration survives, so joining again brings the updates back with no
  // new scheduleUpdate call.
  node->removeFromParent(false);
  director().step(0.1);
  EXPECT_EQ(node->calls, 2);
  scene->addChild(node);
  director().step(0.1);
  EXPECT_EQ(node->calls, 3);

  node->unscheduleUpdate();
  director().step(0.1);
  EXPECT_EQ(node->calls, 3);
}

TEST_F(SchedulerTest, CleanupStopsNodeUpdates) {
  auto node = std::make_shared<Counter>();
  scene->addChild(node);
  node->scheduleUpdate();
  // Cleanup drops the registration, so adding the node again does not restart its updates.
  node->removeFromParent(true);
  scene->addChild(node);
  director().step(0.1);
  EXPECT_EQ(node->calls, 0);
}

TEST_F(SchedulerTest, AnUpdateMayFreeAnotherUpdatingNode) {
  auto victim = std::make_shared<Counter>();
  struct Killer : Node {
    // Points at the test's own shared pointer, so that the killer can drop that reference as well
    // as the tree's.
    std::shared_ptr<Counter>* victim = nullptr;
    void update(double) override {
      // The killer updates again in the second step, when the victim's pointer is already null.
      if (*victim) (*victim)->removeFromParent();
      victim->reset();
    }
  };
  auto killer = std::make_shared<Killer>();
  killer->victim = &victim;
  scene->addChild(killer);
  scene->addChild(victim);
  // Scheduled first, so it frees the victim before the victim's turn in the same pass.
  killer->scheduleUpdate();
  victim->scheduleUpdate();
  director().step(0.1);
  director().step(0.1);
  EXPECT_EQ(victim, nullptr);
}

TEST_F(SchedulerTest, AnUpdateMayTakeItsOwnNodeOffTheTreeForGood) {
  struct Leaver : Node {
    int* calls = nullptr;
    void update(double) override {
      // Gives up the tree's reference, the only one the test left. The next line still uses a
      // member, so the node has to be kept alive through its own update.
      removeFromParent();
      ++*calls;  // still here until the pass ends
    }
  };
  int calls = 0;
  std::weak_ptr<Node> watched;
  {
    auto leaver = std::make_shared<Leaver>();
    leaver->calls = &calls;
    scene->addChild(leaver);
    leaver->scheduleUpdate();
    // A weak pointer watches the node without keeping it alive; the strong one ends with this
    // block.
    watched = leaver;
  }
  director().step(0.1);
  director().step(0.1);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(watched.expired());
}

namespace {

class Logger : public Node {
 public:
  Logger(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
  void update(double) override {
    // Logs first and then runs the optional hook, which lets a test change other nodes in the
    // middle of a pass.
    log_.push_back(name_);
    if (onUpdate) onUpdate();
  }
  std::function<void()> onUpdate;

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

}  // namespace

TEST_F(SchedulerTest, IdleNodesAreSkippedAndKeepTheirPlaceInTheUpdateOrder) {
  std::vector<std::string> log;
  auto add = [&](const char* name) {
    auto node = std::make_shared<Logger>(name, log);
    scene->addChild(node);
    node->scheduleUpdate();
    return node;
  };
  auto a = add("a");
  auto b = add("b");
  auto c = add("c");
  auto d = add("d");
  auto frame = [&] {
    // Clears the log before the step, so each returned copy holds the names of one frame.
    log.clear();
    director().step(0.1);
    return log;
  };
  using Names = std::vector<std::string>;

  b->setUpdateIdle(true);
  EXPECT_EQ(frame(), (Names{"a", "c", "d"}));
  b->setUpdateIdle(false);
  EXPECT_EQ(frame(), (Names{"a", "b", "c", "d"}));

  // Woken or put to sleep by an earlier update in the same pass.
  c->setUpdateIdle(true);
  // Node a updates first, so both changes reach nodes whose turn is still to come: c runs in this
  // very pass and d is skipped.
  a->onUpdate = [&] {
    c->setUpdateIdle(false);
    d->setUpdateIdle(true);
  };
  EXPECT_EQ(frame(), (Names{"a", "b", "c"}));
  a->onUpdate = nullptr;

  // Entries behind a dropped one still answer to their own node.
  d->setUpdateIdle(false);
  a->unscheduleUpdate();
  // Runs a pass after the unscheduling, so that a's entry is gone before the idle flags of the
  // others are changed.
  frame();
  c->setUpdateIdle(true);
  EXPECT_EQ(frame(), (Names{"b", "d"}));
  // Leaves without cleanup, so b is still scheduled when its last reference goes on the next line.
  b->removeFromParent(false);
  b.reset();  // freed while scheduled
  frame();
  c->setUpdateIdle(false);
  d->setUpdateIdle(true);
  // With two entries gone from in front of them, waking c and idling d must still reach those two
  // nodes.
  EXPECT_EQ(frame(), (Names{"c"}));

  // Idle outlives being unscheduled and scheduled again.
  c->setUpdateIdle(true);
  c->unscheduleUpdate();
  frame();
  c->scheduleUpdate();
  // Scheduled again but still idle, so no update runs until the flag is cleared.
  EXPECT_EQ(frame(), Names{});
  c->setUpdateIdle(false);
  EXPECT_EQ(frame(), (Names{"c"}));
}

namespace {

// Adds up its times until they reach a mark, sleeping through the frames in between.
class Sleeper : public Node {
 public:
  explicit Sleeper(double mark) : mark_(mark) {}
  void update(double dt) override {
    ++updates;
    elapsed += dt;
    goOn();
  }
  void wakeUpdate(double sum, bool due) override {
    wakes.push_back({sum, due});
    if (log) log->push_back("sleeper");
    // The sum is the whole total and not an increment, so it replaces the old value; adding it
    // would count the time before the sleep twice.
    elapsed = sum;
    // A due wake may still fall short of the mark, as after waking all sleepers; goOn then puts
    // the node back to sleep from the new sum.
    if (due) goOn();
  }
  void wakeUp() { endUpdateSleep(); }
  // Empty while the node is awake, otherwise the sum up to the last frame.
  std::optional<double> slept() const { return sleptSum(); }

  struct Wake {
    double sum;
    bool due;
  };
  int updates = 0;
  double elapsed = 0;
  bool reached = false;
  std::vector<Wake> wakes;
  std::vector<std::string>* log = nullptr;

 private:
  void goOn() {
    if (elapsed >= mark_)
      reached = true;
    else
      sleepUpdate(elapsed, mark_);
  }
  double mark_;
};

// Uneven frame times, so that a sum added in another order or from another start would differ.
const double kUneven[] = {0.013, 0.0217, 1.0 / 60, 0.031, 0.0111, 0.019, 1.0 / 30, 0.007, 0.0233, 0.017};

}  // namespace

// While asleep the node is not called; it wakes, in its place in the update order, at the frame
// its own running sum would have reached the mark, with that very sum.
TEST_F(SchedulerTest, ASleepingNodeWakesWithItsOwnSumAtTheFrameItReachesItsMark) {
  std::vector<std::string> log;
  auto before = std::make_shared<Logger>("before", log);
  auto sleeper = std::make_shared<Sleeper>(0.1);
  auto after = std::make_shared<Logger>("after", log);
  // Nodes update in the order they are scheduled, so the sleeper's place is between the two
  // loggers.
  for (const NodePtr& node : std::vector<NodePtr>{before, sleeper, after}) {
    scene->addChild(node);
    node->scheduleUpdate();
  }
  sleeper->log = &log;
  double sum = 0;
  int frame = 0;
  while (sum < 0.1) {
    log.clear();
    director().step(kUneven[frame]);
    // Adds the same times in the same order as the sleeper would, so both sums are equal to the
    // last bit. They run 0.013, 0.0347, 0.0514, 0.0824, 0.0935 and 0.1125, so the sleeper wakes in
    // the sixth frame.
    sum += kUneven[frame++];
    if (sum < 0.1) {
      ASSERT_TRUE(sleeper->wakes.empty()) << "frame " << frame;
    }
  }
  EXPECT_EQ(sleeper->updates, 1) << "called once, to fall asleep";
  ASSERT_EQ(sleeper->wakes.size(), 1u);
  EXPECT_EQ(sleeper->wakes[0].sum, sum);
  EXPECT_TRUE(sleeper->wakes[0].due);
  EXPECT_TRUE(sleeper->reached);
  EXPECT_EQ(log, (std::vector<std::string>{"before", "sleeper", "after"}));
}

// Leaving the scene, being unscheduled, ending the sleep or a reset of the scheduler hands the sum
// so far back at once; time off the scene does not count, a node still scheduled updates again.
TEST_F(SchedulerTest, ASleepEndedEarlyHandsItsSumBack) {
  struct Case {
    const char* name;
    std::function<void(Sleeper&)> end;
    // True where the node is still scheduled and running after its sleep ends, so that the next
    // step updates it.
    bool updatesOn;
  };
  const Case cases[] = {
      {"leaves the scene", [](Sleeper& node) { node.removeFromParent(false); }, false},
      {"unscheduled", [](Sleeper& node) { node.unscheduleUpdate(); }, false},
      {"ends it itself", [](Sleeper& node) { node.wakeUp(); }, true},
      {"scheduler reset", [this](Sleeper&) { scheduler().reset(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto sleeper = std::make_shared<Sleeper>(1.0);
    scene->addChild(sleeper);
    sleeper->scheduleUpdate();
    double sum = 0;
    for (int frame = 0; frame < 5; ++frame) {
      director().step(kUneven[frame]);
      sum += kUneven[frame];
    }
    // Includes the first frame, in which the node was updated and fell asleep. Five frames give
    // about 0.0935, far below the mark of 1.0.
    EXPECT_EQ(sleeper->slept(), sum);
    c.end(*sleeper);
    // The hand-back comes from the ending itself, since no step has run in between.
    ASSERT_EQ(sleeper->wakes.size(), 1u);
    EXPECT_EQ(sleeper->wakes[0].sum, sum);
    EXPECT_FALSE(sleeper->wakes[0].due);
    EXPECT_EQ(sleeper->slept(), std::nullopt);
    director().step(0.5);
    // The node that ended its own sleep updates once more, to about 0.5935, and sleeps again as
    // that is below 1.0. The others keep the sum they were handed.
    EXPECT_EQ(sleeper->elapsed, c.updatesOn ? sum + 0.5 : sum);
    EXPECT_EQ(sleeper->updates, c.updatesOn ? 2 : 1);
    sleeper->removeFromParent(true);
  }
}

// Every sleeper wakes at the next pass, with that frame's time, as if its mark were reached.
TEST_F(SchedulerTest, WakingAllSleepersWakesEachAtItsNextPass) {
  auto sleeper = std::make_shared<Sleeper>(1.0);
  scene->addChild(sleeper);
  sleeper->scheduleUpdate();
  director().step(0.1);
  director().step(0.1);
  Scheduler::wakeSleepingUpdates();
  // The call itself hands nothing back; the wake waits for the next pass.
  EXPECT_TRUE(sleeper->wakes.empty());
  director().step(0.1);
  ASSERT_EQ(sleeper->wakes.size(), 1u);
  // Written as a repeated addition on purpose: in doubles it differs from the literal 0.3.
  EXPECT_EQ(sleeper->wakes[0].sum, 0.1 + 0.1 + 0.1);
  EXPECT_TRUE(sleeper->wakes[0].due);
  EXPECT_EQ(sleeper->slept(), 0.1 + 0.1 + 0.1) << "not there yet: asleep again";
}

// A node unscheduled for a pass loses its place, whichever else went in the same frame; scheduled
// again, it updates last.
TEST_F(SchedulerTest, ANodeScheduledAgainAfterAPassUpdatesLast) {
  std::vector<std::string> log;
  std::vector<std::shared_ptr<Logger>> nodes;
  for (const char* name : {"a", "b", "c", "d"}) {
    nodes.push_back(std::make_shared<Logger>(name, log));
    scene->addChild(nodes.back());
    nodes.back()->scheduleUpdate();
  }
  nodes[0]->unscheduleUpdate();
  nodes[2]->unscheduleUpdate();
  // This pass, run while a and c are unscheduled, is what costs them their places.
  director().step(0.1);
  nodes[0]->scheduleUpdate();
  nodes[2]->scheduleUpdate();
  // Lets the two nodes rejoin in a frame that is not compared.
  director().step(0.1);
  log.clear();
  director().step(0.1);
  // b and d kept their places; a and c follow in the order they were scheduled again.
  EXPECT_EQ(log, (std::vector<std::string>{"b", "d", "a", "c"}));
}
