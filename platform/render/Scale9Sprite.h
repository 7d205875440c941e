#pragma once

#include "platform/core/Node.h"
#include "platform/render/SpriteFrame.h"

#include <memory>
#include <string>

namespace platform {

class Scale9Sprite;
using Scale9SpritePtr = std::shared_ptr<Scale9Sprite>;

// A nine-slice picture: corners keep their size, edges stretch along one axis and the centre
// stretches (or repeats, when tiled) to fill the content size. Insets are in the frame's pixels;
// an empty inset rectangle means the middle third on both axes.
class Scale9Sprite : public Node {
 public:
  // nullptr when the frame, the frame name or the file is not found.
  static Scale9SpritePtr createWithSpriteFrame(SpriteFramePtr frame, const Rect& capInsets = {});
  static Scale9SpritePtr createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets = {});
  static Scale9SpritePtr create(const std::string& imageFile, const Rect& capInsets = {});

  void setSpriteFrame(SpriteFramePtr frame);
  const SpriteFramePtr& getSpriteFrame() const { return frame_; }
  // The centre rectangle of the frame (pixels, y down from its top-left).
  void setCapInsets(const Rect& capInsets);
  const Rect& getCapInsets() const { return insets_; }
  void setCenterTiled(bool tiled) { centerTiled_ = tiled; }
  bool isCenterTiled() const { return centerTiled_; }
  // Content size used for a frame that is smaller than its corners: corners shrink to fit.
  void setPreferredSize(const Size& size) { setContentSize(size); }

  void draw(DrawContext& context, const AffineTransform& nodeToWorld, std::uint8_t displayedOpacity) override;

 private:
  Scale9Sprite() { setAnchorPoint(Vec2{0.5f, 0.5f}); }

  SpriteFramePtr frame_;
  Rect insets_;
  bool centerTiled_ = false;
};

}  // namespace platform
