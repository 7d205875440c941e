#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/ActionManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Geometry.h"
#include "platform/core/Scene.h"
#include "platform/core/Scheduler.h"
#include "platform/core/TouchDispatcher.h"

namespace platform {

// The phases of one frame, in the order they run.
enum class FramePhase {
  Input,        // (1) poll input; touches and keys are dispatched
  Actions,      // (2) running actions step
  NodeUpdates,  // (3) per-node update(dt)
  Timers,       // (4) timers due by now
  Network,      // (5) HTTP completions
  SceneSwap,    // (6) a pending scene replacement takes effect
  Render,       // (7) draw
};

// Owns the running scene, the clock and the frame loop.
class Director {
 public:
  static constexpr double kFrameDt = 1.0 / 60.0;

  static Director& instance();

  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;

  // Runs the first scene at once; with a scene running, the same as replaceScene.
  void runWithScene(ScenePtr scene);
  // The scene changes at the next scene-swap phase: the old one exits and is cleaned up.
  void replaceScene(ScenePtr scene);
  const ScenePtr& getRunningScene() const { return runningScene_; }

  // One frame, all phases in order; at a speed above 1 the actions, updates and timers run
  // that many steps of the frame's time before the frame is drawn.
  void drawFrame();
  // How many times faster than the clock the game's time runs (whole numbers; 1 is normal).
  // The clock itself moves with the game's time.
  void setSpeed(int speed);
  int getSpeed() const { return speed_; }
  // Only Input, Network and Render take hooks; other phases throw std::invalid_argument.
  // An empty function removes the hook.
  void setPhaseHook(FramePhase phase, std::function<void()> hook);

  // Clock. The simulated clock starts at 0 and moves only by step/runFor/runUntil.
  void useRealClock();
  void useSimulatedClock();
  bool isSimulatedClock() const { return clock_.isSimulated(); }
  double now() const { return clock_.now(); }
  // Advances the simulated clock by dt and runs one frame. Throws std::logic_error on the real clock.
  void step(double dt);
  // Frames of kFrameDt (the last one shorter when needed) until `seconds` have passed.
  void runFor(double seconds);
  // Frames of kFrameDt until the predicate holds (checked before each frame) or the limit has
  // passed; returns whether the predicate held.
  bool runUntil(const std::function<bool()>& predicate, double limitSeconds);
  std::uint64_t getFrameCount() const { return clock_.frame(); }
  // Seconds between the last two frames.
  double getDeltaTime() const { return deltaTime_; }

  Scheduler& getScheduler() { return scheduler_; }
  ActionManager& getActionManager() { return actionManager_; }
  TouchDispatcher& getTouchDispatcher() { return touchDispatcher_; }

  // Screen size in pixels, fixed at start-up.
  void setWinSize(Size size) { winSize_ = size; }
  Size getWinSize() const { return winSize_; }

  // For tests: drops the scene (exit and cleanup), the pending scene, timers, actions, touch,
  // key and notification handlers and phase hooks, and restarts the clock (keeping its kind).
  void reset();

 private:
  Director();

  void runHook(const std::function<void()>& hook);
  void swapScene();

  Clock clock_;
  Scheduler scheduler_;
  ActionManager actionManager_;
  TouchDispatcher touchDispatcher_;
  ScenePtr runningScene_;
  ScenePtr pendingScene_;
  std::function<void()> inputHook_;
  std::function<void()> networkHook_;
  std::function<void()> renderHook_;
  Size winSize_{1080, 1920};
  double deltaTime_ = 0;
  int speed_ = 1;
};

}  // namespace platform
