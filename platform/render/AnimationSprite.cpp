#include "platform/render/AnimationSprite.h"

#include "platform/core/CallbackGuard.h"
#include "platform/render/AnimationCache.h"

#include <algorithm>
#include <cmath>

namespace platform {

AnimationSpritePtr AnimationSprite::create() { return AnimationSpritePtr(new AnimationSprite()); }

bool AnimationSprite::setAnimation(const std::string& name, bool loop, bool autorun) {
  AnimationPtr animation = AnimationCache::instance().getAnimation(name);
  if (!animation || animation->getFrames().empty()) return false;
  // The old animation's time and picture settle while it still lives.
  getSpriteFrame();
  endUpdateSleep();
  changedOutside_ = true;  // the new animation's first frame is set in full
  animation_ = std::move(animation);
  cycle_.reset();
  steadyUntil_ = kNever;
  loop_ = loop;
  playing_ = false;
  unscheduleUpdate();
  showFrame(0);
  if (autorun) run();
  return true;
}

const std::string& AnimationSprite::getAnimationName() const {
  static const std::string none;
  return animation_ ? animation_->getName() : none;
}

void AnimationSprite::setCycle(int passes, double restSeconds) {
  endUpdateSleep();
  cycle_ = Cycle{std::max(passes, 1), std::max(restSeconds, 0.0)};
  steadyUntil_ = kNever;
}

void AnimationSprite::run() {
  if (!animation_) return;
  endUpdateSleep();
  playing_ = true;
  elapsed_ = 0;
  runsDone_ = 0;
  steadyUntil_ = kNever;
  showFrame(0);
  scheduleUpdate();
}

void AnimationSprite::stop() {
  playing_ = false;
  unscheduleUpdate();
  if (animation_) showFrame(0);
}

// A play started before the sprite joined the tree keeps going once it does.
void AnimationSprite::onEnter() {
  Sprite::onEnter();
  if (playing_) scheduleUpdate();
}

void AnimationSprite::setContentSize(const Size& size) {
  endUpdateSleep();
  changedOutside_ = true;
  Sprite::setContentSize(size);
}

double AnimationSprite::getDuration() const { return animation_ ? animation_->getDuration() : 0; }

void AnimationSprite::showFrame(int index) {
  const SpriteFramePtr& frame = animation_->getFrames()[static_cast<std::size_t>(index)];
  const Size display = animation_->getDisplaySize();
  const bool displaySized = display.width > 0 && display.height > 0;
  // Most updates fall on the frame already shown: setting it again would only mark the
  // transform dirty, every frame, for every piece on the board.
  const Size size = displaySized ? display : frame ? frame->getOriginalSize() : Size{};
  if (picturesOnly()) {
    // Only the picture changes, and the animation keeps it: it is taken when next drawn.
    if (index != frameIndex_) {
      frameIndex_ = index;
      deferSpriteFrame(frame);
    }
  } else if (index != frameIndex_ || getSpriteFrame() != frame || getContentSize().width != size.width ||
             getContentSize().height != size.height) {
    frameIndex_ = index;
    setSpriteFrame(frame);
    if (displaySized) setContentSize(display);
  }
  changedOutside_ = false;
  shownDisplayChanges_ = Animation::displaySizeChanges();
}

void AnimationSprite::update(double dt) {
  if (!playing_ || !animation_) return;
  elapsed_ += dt;
  if (dt >= 0 && elapsed_ < steadyUntil_ && stillShown()) return;
  reckon();
}

void AnimationSprite::wakeUpdate(double sum, bool due) {
  elapsed_ = sum;
  stopFollowingTime();
  if (due) reckon();
}

// The frame the running time gives, as the updates slept through would have shown it: inside a
// run, between reckonings, it is the one the sum gives.
void AnimationSprite::chooseFrame() const {
  const int index = frameAt(sleptSum().value_or(elapsed_));
  if (index == frameIndex_) return;
  frameIndex_ = index;
  deferSpriteFrame(animation_->getFrames()[static_cast<std::size_t>(index)]);
}

// The frame shown `inRun` seconds into a run.
int AnimationSprite::frameAt(double inRun) const {
  const int count = static_cast<int>(animation_->getFrames().size());
  return std::min(count - 1, static_cast<int>(std::floor(inRun / animation_->getDelayPerUnit())));
}

int AnimationSprite::getCurrentFrameIndex() const {
  if (followsTime()) chooseFrame();
  return frameIndex_;
}

bool AnimationSprite::picturesOnly() const {
  const Size display = animation_->getDisplaySize();
  return !changedOutside_ && display.width > 0 && display.height > 0 && getContentSize() == display;
}

void AnimationSprite::reckon() {
  steadyUntil_ = kNever;
  if (cycle_ && loop_) {
    updateCycle(*cycle_);
    return;
  }
  const double duration = animation_->getDuration();
  const double pause = animation_->getDelayTime().value_or(0);
  const int runs = loop_ ? animation_->getLoops() : 1;
  // Whole runs (each followed by its pause) that have gone by.
  while (elapsed_ >= duration && (runs < 0 || runsDone_ + 1 < runs)) {
    if (elapsed_ < duration + pause) {
      showFrame(static_cast<int>(animation_->getFrames().size()) - 1);
      return;
    }
    elapsed_ -= duration + pause;
    ++runsDone_;
  }
  if (elapsed_ >= duration) {
    finish();
    return;
  }
  const double delay = animation_->getDelayPerUnit();
  const int index = frameAt(elapsed_);
  showFrame(index);
  // Until well before this frame's end (or the run's), the reckoning above can give no other frame.
  steadyUntil_ = std::min((index + 1) * delay, duration) - kBoundaryMargin;
  // Until then each update would only add its time: the scheduler adds them instead. Where only
  // the picture changes, that holds for the rest of the run, the picture chosen whenever read.
  if (picturesOnly()) {
    sleepUpdate(elapsed_, duration - kBoundaryMargin);
    followTime();
  } else {
    sleepUpdate(elapsed_, steadyUntil_);
  }
}

// What the last reckoning showed is still what the sprite shows.
// A spurious "no" only costs a reckoning that shows the same frame.
bool AnimationSprite::stillShown() const {
  return !changedOutside_ && shownDisplayChanges_ == Animation::displaySizeChanges();
}

void AnimationSprite::updateCycle(const Cycle& cycle) {
  const double duration = animation_->getDuration();
  const double playing = duration * cycle.passes;
  const double period = playing + cycle.rest;
  if (period <= 0) return;
  const double inCycle = std::fmod(elapsed_, period);
  if (inCycle >= playing) {
    showFrame(0);
    return;
  }
  showFrame(frameAt(std::fmod(inCycle, duration)));
}

void AnimationSprite::finish() {
  playing_ = false;
  unscheduleUpdate();
  showFrame(0);
  if (onComplete_) {
    std::function<void()> callback = onComplete_;
    runGuarded(callback);
  }
}

}  // namespace platform
