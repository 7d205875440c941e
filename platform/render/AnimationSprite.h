#pragma once

#include "platform/render/Animation.h"
#include "platform/render/Sprite.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class AnimationSprite;
using AnimationSpritePtr = std::shared_ptr<AnimationSprite>;

// A sprite that plays a named animation of the AnimationCache on the Director's clock. While not
// playing it shows the animation's first frame. A play without loop runs once; a looping play
// makes the animation's number of runs (for ever when -1), pausing its delay time between runs.
// The complete callback runs (guarded) once when a finite play ends, back on the first frame.
class AnimationSprite : public Sprite {
 public:
  static AnimationSpritePtr create();

  // False (nothing changed) when the cache has no animation of that name.
  bool setAnimation(const std::string& name, bool loop, bool autorun);
  const AnimationPtr& getAnimation() const { return animation_; }
  const std::string& getAnimationName() const;
  bool isLoop() const { return loop_; }
  // From the next run on: `passes` runs back to back, then `restSeconds` on the first frame, and
  // again, for ever. Only for a looping play; setAnimation drops it.
  void setCycle(int passes, double restSeconds);
  void run();
  // Stops and shows the first frame again.
  void stop();
  bool isPlaying() const { return playing_; }
  void setCompleteCallback(std::function<void()> callback) { onComplete_ = std::move(callback); }
  // One run of the animation, in seconds.
  double getDuration() const;
  int getCurrentFrameIndex() const;

  void update(double dt) override;
  void wakeUpdate(double sum, bool due) override;
  void onEnter() override;
  // Also every frame set from outside: it shows until the next update puts the animation's back.
  void setContentSize(const Size& size) override;

 private:
  AnimationSprite() = default;
  void showFrame(int index);
  void reckon();
  bool picturesOnly() const;
  void chooseFrame() const override;
  int frameAt(double inRun) const;
  void finish();

  struct Cycle {
    int passes;
    double rest;
  };
  void updateCycle(const Cycle& cycle);
  bool stillShown() const;

  // Most updates fall well inside the frame already shown, and need not reckon it again; near a
  // frame's end they always do, so the frame chosen is the one the running sum of times gives.
  static constexpr double kNever = -1.0;
  static constexpr double kBoundaryMargin = 1e-9;

  // What every update reads, side by side.
  bool playing_ = false;
  bool changedOutside_ = false;  // a frame or size set since the last reckoning
  double elapsed_ = 0;
  double steadyUntil_ = kNever;
  std::uint64_t shownDisplayChanges_ = 0;
  AnimationPtr animation_;

  std::optional<Cycle> cycle_;
  bool loop_ = false;
  int runsDone_ = 0;
  mutable int frameIndex_ = 0;  // chosen on reading while the picture follows the time
  std::function<void()> onComplete_;
};

}  // namespace platform
