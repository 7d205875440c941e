#pragma once

#include "platform/core/Geometry.h"
#include "platform/render/Texture.h"

#include <memory>

namespace platform {

class SpriteFrame;
using SpriteFramePtr = std::shared_ptr<SpriteFrame>;

// A picture cut from a texture. `rect` is in texture pixels, y down from the top-left, and has the
// displayed (unrotated) size; a rotated frame is stored turned a quarter clockwise in the sheet, so
// it covers rect.size.height x rect.size.width pixels there. `offset` is how far the trimmed picture's
// centre sits from the untrimmed picture's centre (y up); `originalSize` is the untrimmed size.
class SpriteFrame {
 public:
  static SpriteFramePtr create(TexturePtr texture, const Rect& rect, bool rotated = false,
                               const Vec2& offset = {}, const Size& originalSize = {});
  // The whole texture as one frame; nullptr for no texture.
  static SpriteFramePtr createWithTexture(TexturePtr texture);

  const TexturePtr& getTexture() const { return texture_; }
  const Rect& getRect() const { return rect_; }
  bool isRotated() const { return rotated_; }
  const Vec2& getOffset() const { return offset_; }
  const Size& getOriginalSize() const { return originalSize_; }
  // Texture pixels of a part of the frame given in the frame's own space (pixels, y down from its
  // top-left), for drawing with the frame's rotation flag.
  Rect pixelsOf(const Rect& part) const;

 private:
  SpriteFrame(TexturePtr texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize);

  TexturePtr texture_;
  Rect rect_;
  bool rotated_;
  Vec2 offset_;
  Size originalSize_;
};

}  // namespace platform
