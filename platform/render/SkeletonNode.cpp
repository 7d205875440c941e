/*
 * Turns skeleton data into a tree of sprites and moves them through a movement's keyframes.
 * setData builds the sprites, the play methods choose a movement and a frame, update advances that
 * frame, and pose writes the result to each sprite. bones_ runs parallel to the data's bone list,
 * and movement_ points into data_, so both have to be renewed whenever data_ changes.
 */
#include "platform/render/SkeletonNode.h"

#include "platform/core/CallbackGuard.h"
#include "platform/render/SkeletonDataCache.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/services/DataNumber.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The pose of a track at a frame: linear between the keys around it, held past the ends.
SkeletonData::Key sample(const SkeletonData::Track& track, double frame) {
  // A default key changes nothing: no offset, scales of 1 and opacity 255.
  if (track.keys.empty()) return {};
  if (frame <= track.keys.front().frame) return track.keys.front();
  for (std::size_t i = 1; i < track.keys.size(); ++i) {
    const SkeletonData::Key& a = track.keys[i - 1];
    const SkeletonData::Key& b = track.keys[i];
    if (frame > b.frame) continue;
    // With keys at frames 10 and 20, frame 15 gives t = 0.5, so an x going from 0 to 8 is 4. The
    // subtraction is done in double because the difference of two extreme int frames could
    // overflow.
    const float t = b.frame == a.frame ? 1.0f : static_cast<float>((frame - a.frame) / (double(b.frame) - a.frame));
    auto mix = [t](float from, float to) { return from + (to - from) * t; };
    // `display` is an index and cannot be mixed, so the earlier key's value holds across the
    // stretch.
    return SkeletonData::Key{static_cast<int>(frame), mix(a.x, b.x), mix(a.y, b.y), mix(a.rotation, b.rotation),
                             mix(a.scaleX, b.scaleX), mix(a.scaleY, b.scaleY), mix(a.opacity, b.opacity), a.display};
  }
  return track.keys.back();
}

}  // namespace

SkeletonNodePtr SkeletonNode::create() { return SkeletonNodePtr(new SkeletonNode()); }

bool SkeletonNode::setAnimationData(const std::string& name) {
  SkeletonDataPtr data = SkeletonDataCache::instance().getData(name);
  if (!data) return false;
  setData(std::move(data));
  return true;
}

// Null is accepted and leaves a node without bones and with an empty size. movement_ is cleared
// before pose() runs, as it may point into data that has just been released.
void SkeletonNode::setData(SkeletonDataPtr data) {
  data_ = std::move(data);
  movement_ = nullptr;
  playing_ = false;
  frame_ = 0;
  buildBones();
  setContentSize(data_ ? Size{data_->width, data_->height} : Size{});
  pose();
}

void SkeletonNode::buildBones() {
  for (const SpritePtr& bone : bones_) bone->removeFromParent();
  bones_.clear();
  if (!data_) return;
  for (const SkeletonData::Bone& bone : data_->bones) {
    SpritePtr sprite = bone.frames.empty() ? nullptr : Sprite::createWithSpriteFrameName(bone.frames.front());
    // A bone without a usable frame still gets an empty sprite: its children need a holder, and
    // pose() matches sprites to bones by index.
    if (!sprite) sprite = Sprite::create();
    sprite->setName(bone.name);
    // Finds the parent among the sprites made so far, which works because the data lists parents
    // before children.
    auto parent = std::find_if(bones_.begin(), bones_.end(), [&](const SpritePtr& s) { return s->getName() == bone.parent; });
    Node* holder = bone.parent.empty() || parent == bones_.end() ? static_cast<Node*>(this) : parent->get();
    holder->addChild(sprite, bone.z);
    bones_.push_back(sprite);
  }
}

std::vector<std::string> SkeletonNode::getMovements() const {
  std::vector<std::string> names;
  if (data_) {
    for (const auto& movement : data_->movements) names.push_back(movement.name);
  }
  return names;
}

const std::string& SkeletonNode::getCurrentMovement() const {
  // Static, so that a reference can be returned when no movement is chosen.
  static const std::string none;
  return movement_ ? movement_->name : none;
}

SpritePtr SkeletonNode::getBone(const std::string& bone) const {
  auto found = std::find_if(bones_.begin(), bones_.end(), [&](const SpritePtr& s) { return s->getName() == bone; });
  return found == bones_.end() ? nullptr : *found;
}

// Starts from frame 0 even when this movement is already playing; an unknown name leaves the
// current one running.
bool SkeletonNode::play(const std::string& movement) {
  const SkeletonData::Movement* found = data_ ? data_->findMovement(movement) : nullptr;
  if (!found) return false;
  movement_ = found;
  return gotoAndPlay(0);
}

bool SkeletonNode::playWithIndex(int index) {
  if (!data_ || index < 0 || index >= static_cast<int>(data_->movements.size())) return false;
  return play(data_->movements[static_cast<std::size_t>(index)].name);
}

bool SkeletonNode::gotoAndPlay(int frame) {
  if (!movement_) return false;
  frame_ = std::clamp(frame, 0, movement_->duration);
  playing_ = true;
  pose();
  scheduleUpdate();
  return true;
}

bool SkeletonNode::gotoAndPause(int frame) {
  // Going through gotoAndPlay clamps the frame and poses the bones; pause() then keeps them there.
  if (!gotoAndPlay(frame)) return false;
  pause();
  return true;
}

// Rewinds but keeps the movement, so the bones show its frame 0 and resume() plays it from there.
void SkeletonNode::stop() {
  playing_ = false;
  unscheduleUpdate();
  frame_ = 0;
  pose();
}

void SkeletonNode::pause() {
  playing_ = false;
  unscheduleUpdate();
}

void SkeletonNode::resume() {
  if (!movement_) return;
  playing_ = true;
  scheduleUpdate();
}

void SkeletonNode::onEnter() {
  Node::onEnter();
  if (playing_) scheduleUpdate();
}

void SkeletonNode::update(double dt) {
  if (!playing_ || !movement_) return;
  // Seconds become frames: 0.5 s at speed 1 and 60 fps adds 30.
  frame_ += dt * speed_ * data_->fps;
  const double duration = movement_->duration;
  if (frame_ >= duration) {
    if (movement_->loop) {
      // Keeps the overshoot so the loop stays in time: frame 50 of a 40-frame movement becomes 10.
      frame_ = std::fmod(frame_, duration);
    } else {
      frame_ = duration;
      // The node is posed and paused before the callback, so a movement started by the callback is
      // not stopped again here.
      pose();
      pause();
      if (onEnd_) {
        // Copied because the callback may call setData, which can free the movement and its name.
        const std::string name = movement_->name;
        runGuarded([&] { onEnd_(name); });
      }
      return;
    }
  }
  pose();
}

void SkeletonNode::pose() {
  if (!data_) return;
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    const SkeletonData::Bone& bone = data_->bones[i];
    // Stays at its neutral defaults when there is no movement or no track for this bone, which
    // gives the bone's own pose.
    SkeletonData::Key key;
    if (movement_) {
      auto track = std::find_if(movement_->tracks.begin(), movement_->tracks.end(),
                                [&](const SkeletonData::Track& t) { return t.bone == bone.name; });
      if (track != movement_->tracks.end()) key = sample(*track, frame_);
    }
    Sprite& sprite = *bones_[i];
    sprite.setPosition(bone.x + key.x, bone.y + key.y);
    sprite.setRotation(bone.rotation + key.rotation);
    sprite.setScale(bone.scaleX * key.scaleX, bone.scaleY * key.scaleY);
    sprite.setOpacity(clampNumber<std::uint8_t>(key.opacity));
    // An index outside the bone's frames, such as -1, leaves the current picture in place.
    if (key.display >= 0 && key.display < static_cast<int>(bone.frames.size())) {
      sprite.setSpriteFrame(bone.frames[static_cast<std::size_t>(key.display)]);
    }
  }
}

}  // namespace platform
