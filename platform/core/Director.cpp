/*
 * Drives the game frame by frame: drawFrame measures the frame, then runs input, the game steps,
 * network, scene swap and render. replaceScene only stores the new scene; swapScene installs it
 * after the frame's actions and timers have run. step, runFor and runUntil are layers over
 * drawFrame that need the simulated clock, and reset clears the shared instance but keeps the
 * window size.
 */
#include "platform/core/Director.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/core/CallbackGuard.h"
#include "platform/core/NotificationCenter.h"

namespace platform {

Director& Director::instance() {
  static Director director;
  return director;
}

// clock_ is declared before both in the class, so it is already constructed when they receive it.
Director::Director() : scheduler_(clock_), actionManager_(clock_) {}

void Director::runWithScene(ScenePtr scene) {
  if (runningScene_) {
    replaceScene(std::move(scene));
    return;
  }
  runningScene_ = std::move(scene);
  if (runningScene_) runningScene_->onEnter();
}

// The last call before the swap wins, and a null scene cancels a pending change.
void Director::replaceScene(ScenePtr scene) { pendingScene_ = std::move(scene); }

// The one frame order of the game; every time-dependent test relies on it.
void Director::drawFrame() {
  deltaTime_ = clock_.beginFrame();
  runHook(inputHook_);                  // (1) input: touches and keys are dispatched
  // At speed 3 and 1/60 s the steps cover 3/60 s: beginFrame supplied the first, skipFrame adds
  // the other two.
  for (int step = 0; step < speed_; ++step) {
    if (step > 0)
      clock_.skipFrame(deltaTime_);     //     a faster game: one more frame of the same time
    actionManager_.update(deltaTime_);  // (2) running actions
    scheduler_.runUpdates(deltaTime_);  // (3) per-node updates
    scheduler_.runTimers();             // (4) timers due by now
  }
  runHook(networkHook_);              // (5) HTTP completions
  swapScene();                        // (6) pending scene replacement
  runHook(renderHook_);               // (7) render
}

void Director::runHook(const std::function<void()>& hook) { runGuarded(hook); }

void Director::setSpeed(int speed) { speed_ = std::max(speed, 1); }

void Director::swapScene() {
  if (!pendingScene_) return;
  // Both members are settled before any scene code runs, so a replaceScene call from onExit or
  // onEnter waits for the next frame's swap.
  ScenePtr leaving = std::move(runningScene_);
  runningScene_ = std::move(pendingScene_);
  pendingScene_ = nullptr;
  if (leaving) {
    leaving->onExit();
    leaving->cleanup();
  }
  runningScene_->onEnter();
}

void Director::setPhaseHook(FramePhase phase, std::function<void()> hook) {
  switch (phase) {
    case FramePhase::Input:
      inputHook_ = std::move(hook);
      return;
    case FramePhase::Network:
      networkHook_ = std::move(hook);
      return;
    case FramePhase::Render:
      renderHook_ = std::move(hook);
      return;
    default:
      throw std::invalid_argument("Director::setPhaseHook: this phase takes no hook");
  }
}

void Director::useRealClock() { clock_.useReal(); }

void Director::useSimulatedClock() { clock_.useSimulated(); }

void Director::step(double dt) {
  clock_.advance(dt);
  drawFrame();
}

void Director::runFor(double seconds) {
  runUntil([] { return false; }, seconds);
}

bool Director::runUntil(const std::function<bool()>& predicate, double limitSeconds) {
  // Counted in clock ticks, so that the frames add up to the limit exactly.
  const auto frameTicks = std::llround(kFrameDt * Clock::kTicksPerSecond);
  // A limit of 0.025 s is 1,500,000 ticks: one frame of 1,000,000 and a last one of 500,000.
  auto left = std::llround(std::max(limitSeconds, 0.0) * Clock::kTicksPerSecond);
  while (true) {
    // Tested before the limit, so a predicate that turns true in the last frame still counts.
    if (predicate()) return true;
    if (left <= 0) return false;
    const auto ticks = std::min(left, frameTicks);
    step(ticks / Clock::kTicksPerSecond);
    left -= ticks;
  }
}

void Director::reset() {
  pendingScene_ = nullptr;
  if (ScenePtr leaving = std::move(runningScene_)) {
    runningScene_ = nullptr;
    if (leaving->isRunning()) leaving->onExit();
    leaving->cleanup();
  }
  speed_ = 1;
  // Cleared after the scene's exit and cleanup, so whatever those still schedule is dropped too.
  scheduler_.reset();
  actionManager_.reset();
  touchDispatcher_.reset();
  NotificationCenter::instance().removeAllObservers();
  inputHook_ = nullptr;
  networkHook_ = nullptr;
  renderHook_ = nullptr;
  deltaTime_ = 0;
  clock_.restart();
}

}  // namespace platform
