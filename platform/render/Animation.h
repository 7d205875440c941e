#pragma once

#include "platform/core/Scheduler.h"
#include "platform/render/SpriteFrame.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Animation;
using AnimationPtr = std::shared_ptr<Animation>;

// A named frame animation: its frames, the time each shows, its display size in pixels, how many
// runs a looping play makes (-1 for ever) and an optional pause between runs.
class Animation {
 public:
  static AnimationPtr create(std::string name, std::vector<SpriteFramePtr> frames, double delayPerUnit);

  const std::string& getName() const { return name_; }
  const std::vector<SpriteFramePtr>& getFrames() const { return frames_; }
  double getDelayPerUnit() const { return delayPerUnit_; }
  void setDelayPerUnit(double delay) {
    delayPerUnit_ = delay;
    Scheduler::wakeSleepingUpdates();
  }
  double getDuration() const { return delayPerUnit_ * static_cast<double>(frames_.size()); }
  Size getDisplaySize() const { return displaySize_; }
  void setDisplaySize(Size size) {
    if (size == displaySize_) return;
    ++displaySizeChanges_;
    displaySize_ = size;
    Scheduler::wakeSleepingUpdates();  // sprites showing it sleep through steady frames
  }
  // Moves whenever any animation's display size changes.
  static std::uint64_t displaySizeChanges() { return displaySizeChanges_; }
  int getLoops() const { return loops_; }
  void setLoops(int loops) { loops_ = loops; }
  std::optional<double> getDelayTime() const { return delayTime_; }
  void setDelayTime(std::optional<double> delay) { delayTime_ = delay; }

 private:
  Animation(std::string name, std::vector<SpriteFramePtr> frames, double delayPerUnit)
      : name_(std::move(name)), frames_(std::move(frames)), delayPerUnit_(delayPerUnit) {}

  std::string name_;
  std::vector<SpriteFramePtr> frames_;
  double delayPerUnit_;
  Size displaySize_;
  int loops_ = -1;
  std::optional<double> delayTime_;
  inline static std::uint64_t displaySizeChanges_ = 0;
};

}  // namespace platform
