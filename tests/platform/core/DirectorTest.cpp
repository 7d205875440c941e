/*
 * Steps the shared director by hand and checks what a frame does: the order of its phases, when a
 * replaced scene leaves, how the simulated clock moves, where callback errors end up and what a
 * reset drops. Each test starts from the fixture's fresh director and running scene, queues hooks,
 * actions or timers, advances time with step, runFor or runUntil, and then reads the results. Most
 * callbacks write to locals captured by reference, so they are valid only until the test body
 * returns.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "platform/core/CallFunc.h"

using namespace platform;

namespace {

// Records the phase each callback ran in.
class PhaseProbe : public Node {
 public:
  explicit PhaseProbe(std::vector<std::string>& log) : log_(log) {}
  void update(double) override { log_.push_back("update"); }

 private:
  // Refers to the test's own vector, which has to outlive the probe's last update.
  std::vector<std::string>& log_;
};

}  // namespace

class DirectorTest : public CoreFixture {};

TEST_F(DirectorTest, FramePhasesRunInTheFixedOrder) {
  std::vector<std::string> log;
  auto probe = std::make_shared<PhaseProbe>(log);
  scene->addChild(probe);
  probe->scheduleUpdate();
  director().step(0.1);  // updates and timers added before a frame join from the next one

  director().setPhaseHook(FramePhase::Input, [&] { log.push_back("input"); });
  director().setPhaseHook(FramePhase::Network, [&] { log.push_back("network"); });
  director().setPhaseHook(FramePhase::Render, [&] {
    // The fixture keeps its own pointer to the old scene, so this comparison still holds after the
    // swap.
    log.push_back(director().getRunningScene() == scene ? "render old scene" : "render new scene");
  });
  probe->runAction(CallFunc::create([&] { log.push_back("action"); }));
  // Queued between frames with no delay, so it is due in the timer phase of the next step.
  director().getScheduler().scheduleOnce([&] { log.push_back("timer"); }, 0);
  // The swap is only requested here. The probe sits in the old scene, so its action and update can
  // still run in this frame, and the render hook then tells which scene is current when drawing
  // starts.
  director().replaceScene(Scene::create());
  // Discards whatever the joining frame logged, so that one frame alone is compared.
  log.clear();
  director().step(0.1);

  // The swap has no line of its own: "render new scene" shows that it came before drawing, and the
  // probe's action and update show that the old scene was still running before it.
  EXPECT_EQ(log,
            (std::vector<std::string>{"input", "action", "update", "timer", "network", "render new scene"}));
}

TEST_F(DirectorTest, OnlyInputNetworkAndRenderTakeHooks) {
  for (FramePhase phase :
       {FramePhase::Actions, FramePhase::NodeUpdates, FramePhase::Timers, FramePhase::SceneSwap}) {
    // The refusal does not depend on the callable, which is valid and does nothing.
    EXPECT_THROW(director().setPhaseHook(phase, [] {}), std::invalid_argument);
  }
}

TEST_F(DirectorTest, ReplacedSceneExitsAndIsCleanedUpAtTheSwapPhase) {
  auto child = addNode();
  child->runAction(CallFunc::create([] {}));
  child->scheduleUpdate();
  auto next = Scene::create();
  director().replaceScene(next);
  // Asking for a new scene changes nothing until the next step, so code later in the same frame
  // still sees the old one running.
  EXPECT_EQ(director().getRunningScene(), scene);
  EXPECT_TRUE(child->isRunning());

  director().step(Director::kFrameDt);

  EXPECT_EQ(director().getRunningScene(), next);
  EXPECT_TRUE(next->isRunning());
  EXPECT_FALSE(scene->isRunning());
  EXPECT_FALSE(child->isRunning());
  // The test still owns the child and the fixture the scene, so action and update are gone through
  // cleanup and not because the nodes were freed.
  EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
  EXPECT_FALSE(child->isUpdateScheduled());
}

TEST_F(DirectorTest, SimulatedClockMovesOnlyWhenStepped) {
  EXPECT_DOUBLE_EQ(director().now(), 0);
  director().step(0.5);
  EXPECT_DOUBLE_EQ(director().now(), 0.5);
  EXPECT_DOUBLE_EQ(director().getDeltaTime(), 0.5);
  director().runFor(0.1);  // six frames of 1/60 s
  EXPECT_NEAR(director().now(), 0.6, 1e-9);
  EXPECT_NEAR(director().getDeltaTime(), Director::kFrameDt, 1e-9);
}

TEST_F(DirectorTest, RunForEndsOnAShorterLastFrame) {
  const auto before = director().getFrameCount();
  // One full frame of 1/60 s leaves about 0.0033 s, so a second, shorter frame runs and its delta
  // is that rest.
  director().runFor(0.02);
  EXPECT_EQ(director().getFrameCount() - before, 2u);
  EXPECT_NEAR(director().getDeltaTime(), 0.02 - Director::kFrameDt, 1e-9);
}

TEST_F(DirectorTest, RunUntilStopsWhenThePredicateHoldsOrTheLimitPasses) {
  bool fired = false;
  director().getScheduler().scheduleOnce([&] { fired = true; }, 0.25);
  // 0.25 s is 15 frames of 1/60 s; the run ends at the frame whose timer made the predicate true,
  // well before the limit.
  EXPECT_TRUE(director().runUntil([&] { return fired; }, 1.0));
  EXPECT_NEAR(director().now(), 0.25, 1e-9);

  // The limit counts from the call and not from clock zero: 0.25 + 0.5 = 0.75.
  EXPECT_FALSE(director().runUntil([] { return false; }, 0.5));
  EXPECT_NEAR(director().now(), 0.75, 1e-9);
}

TEST_F(DirectorTest, SteppingTheRealClockIsAnError) {
  director().useRealClock();
  // Time on the real clock cannot be pushed by hand, so a step there is refused with a
  // logic_error.
  EXPECT_THROW(director().step(0.1), std::logic_error);
  director().useSimulatedClock();
}

TEST_F(DirectorTest, ThrowingCallbacksReachTheErrorHandlerAndTheLoopGoesOn) {
  int ran = 0;
  auto node = addNode();
  // A hook stays set after it throws, while the action and the one-shot timers are spent in the
  // first step. That is why the second step adds just one more "input" to the errors.
  director().setPhaseHook(FramePhase::Input, [] { throw std::runtime_error("input"); });
  node->runAction(CallFunc::create([] { throw std::runtime_error("action"); }));
  director().getScheduler().scheduleOnce([] { throw std::runtime_error("timer"); }, 0);
  // Queued behind the throwing timer with the same delay, so it runs only if one failure does not
  // end the timer pass.
  director().getScheduler().scheduleOnce([&] { ++ran; }, 0);

  director().step(0.1);
  director().step(0.1);

  EXPECT_EQ(ran, 1);
  EXPECT_EQ(errors, (std::vector<std::string>{"input", "action", "timer", "input"}));
}

TEST_F(DirectorTest, ResetDropsSceneTimersAndHandlers) {
  bool fired = false;
  director().getScheduler().scheduleOnce([&] { fired = true; }, 0);
  auto listener = std::make_shared<TouchListener>();
  director().getTouchDispatcher().addListener(listener);

  director().reset();
  director().step(0.1);

  EXPECT_FALSE(fired);
  EXPECT_EQ(director().getRunningScene(), nullptr);
  // The fixture's pointer keeps the dropped scene alive, so it can still be asked whether it was
  // exited.
  EXPECT_FALSE(scene->isRunning());
  EXPECT_FALSE(director().getTouchDispatcher().hasListener(listener));
}

// At speed n the game's time runs n times faster: each frame the actions, updates and timers run n
// steps of the frame's time, the clock with them, and a chain of zero-delay timers moves a step at
// each of them; input and drawing stay once a frame.
TEST_F(DirectorTest, AFasterGameRunsSeveralStepsOfTimeEachDrawnFrame) {
  int draws = 0;
  director().setPhaseHook(FramePhase::Render, [&] { ++draws; });
  director().setSpeed(4);
  double firedAt = -1;
  director().getScheduler().scheduleOnce([&] { firedAt = director().now(); }, 1.0);
  int chained = 0;
  // A named std::function, because the callback has to schedule itself again; it captures itself
  // by reference and so must live as long as the chain runs.
  std::function<void()> next = [&] {
    ++chained;
    director().getScheduler().scheduleOnce(next, 0);
  };
  director().getScheduler().scheduleOnce(next, 0);
  // The argument is frame time: 0.5 s makes 30 drawn frames, and with 4 steps of 1/60 s in each
  // the clock moves 120/60 = 2.0 s.
  director().runFor(0.5);
  EXPECT_EQ(draws, 30);
  EXPECT_NEAR(director().now(), 2.0, 1e-9);
  EXPECT_NEAR(firedAt, 1.0, 1.0 / 60);
  // A link added while timers fire waits for the next pass, so the chain moves about one link a
  // step. 30 frames of 4 steps give 120 passes, and the bound leaves room for two of them.
  EXPECT_GE(chained, 4 * 30 - 2);

  // Zero would stop the game's time; it is taken as speed 1, so 0.5 s of frames moves the clock by
  // 0.5 s again.
  director().setSpeed(0);
  EXPECT_EQ(director().getSpeed(), 1);
  const double before = director().now();
  director().runFor(0.5);
  EXPECT_NEAR(director().now() - before, 0.5, 1e-9);
}
