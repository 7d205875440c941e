#pragma once

#include "platform/core/DrawContext.h"
#include "platform/core/Node.h"
#include "platform/render/SpriteFrame.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

class Sprite;
using SpritePtr = std::shared_ptr<Sprite>;

// A node showing a sprite frame, anchored at its centre. Its content size is the frame's untrimmed size; a trimmed frame is
// drawn at its offset inside it.
class Sprite : public Node {
 public:
  static SpritePtr create();
  // nullptr when the frame is null, the name is not in the frame cache or the file cannot be read.
  static SpritePtr createWithSpriteFrame(SpriteFramePtr frame);
  static SpritePtr createWithSpriteFrameName(const std::string& frameName);
  static SpritePtr create(const std::string& imageFile);
  static SpritePtr createWithTexture(TexturePtr texture, std::optional<Rect> rect = std::nullopt);

  void setSpriteFrame(SpriteFramePtr frame);
  // False (frame kept) when the name is not in the frame cache.
  bool setSpriteFrame(const std::string& frameName);
  const SpriteFramePtr& getSpriteFrame() const { return shownFrame(); }
  // Shows the rectangle (texture pixels, y down) of the texture; the content size becomes its size.
  void setTexture(TexturePtr texture, std::optional<Rect> rect = std::nullopt);
  void setTextureRect(const Rect& rect);
  TexturePtr getTexture() const;

  void setBlendFunc(BlendFunc blend) { blend_ = blend; }
  BlendFunc getBlendFunc() const { return blend_; }

  void draw(DrawContext& context, const AffineTransform& nodeToWorld, std::uint8_t displayedOpacity) override;

 protected:
  Sprite() { setAnchorPoint(Vec2{0.5f, 0.5f}); }
  // The trimmed picture's rectangle in node space.
  Rect pictureRect() const;
  Color4B vertexColor(std::uint8_t displayedOpacity) const;
  // For a sprite that changes its picture far more often than it is drawn (an animation stepped
  // by the simulation): the frame is taken from where `frame` lies when next read or drawn, so
  // it must stay there until then. The content size is left as it is.
  void deferSpriteFrame(const SpriteFramePtr& frame) const { pendingFrame_ = &frame; }
  // For a picture that follows a running time between updates: while set, chooseFrame() picks it
  // at every read or draw. Stopping makes one last choice.
  void followTime() { followsTime_ = true; }
  void stopFollowingTime() const {
    if (!followsTime_) return;
    followsTime_ = false;
    chooseFrame();
  }
  bool followsTime() const { return followsTime_; }
  virtual void chooseFrame() const {}

 private:
  const SpriteFramePtr& shownFrame() const {
    if (followsTime_) chooseFrame();
    if (pendingFrame_) {
      frame_ = *pendingFrame_;
      pendingFrame_ = nullptr;
    }
    return frame_;
  }

  mutable SpriteFramePtr frame_;
  mutable const SpriteFramePtr* pendingFrame_ = nullptr;
  mutable bool followsTime_ = false;
  BlendFunc blend_ = BlendFunc::Normal;
};

}  // namespace platform
