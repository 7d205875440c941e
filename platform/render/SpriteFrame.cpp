/*
 * Ties a rectangle of a shared texture to its trimming data and maps parts of it to sheet pixels.
 */
#include "platform/render/SpriteFrame.h"

namespace platform {

SpriteFrame::SpriteFrame(TexturePtr texture, const Rect& rect, bool rotated, const Vec2& offset,
                         const Size& originalSize)
    : texture_(std::move(texture)), rect_(rect), rotated_(rotated), offset_(offset), originalSize_(originalSize) {
  // One side of zero or less is enough to treat the picture as untrimmed.
  if (originalSize_.width <= 0 || originalSize_.height <= 0) originalSize_ = rect_.size;
}

SpriteFramePtr SpriteFrame::create(TexturePtr texture, const Rect& rect, bool rotated, const Vec2& offset,
                                   const Size& originalSize) {
  return SpriteFramePtr(new SpriteFrame(std::move(texture), rect, rotated, offset, originalSize));
}

// For a rotated 30x20 frame at (100, 50), the 10x4 part at (5, 2) has a bottom edge of 6, which
// gives (100 + 20 - 6, 50 + 5) = (114, 55), still sized 10x4.
Rect SpriteFrame::pixelsOf(const Rect& part) const {
  if (!rotated_) return Rect{rect_.origin.x + part.origin.x, rect_.origin.y + part.origin.y, part.size.width, part.size.height};
  // Turned a quarter clockwise: the frame's point (x, y) sits at (height - y, x) of its sheet area.
  return Rect{rect_.origin.x + rect_.size.height - part.getMaxY(), rect_.origin.y + part.origin.x, part.size.width,
              part.size.height};
}

SpriteFramePtr SpriteFrame::createWithTexture(TexturePtr texture) {
  if (!texture) return nullptr;
  // Read before the pointer is moved away below.
  const Size size{static_cast<float>(texture->getPixelsWide()), static_cast<float>(texture->getPixelsHigh())};
  return create(std::move(texture), Rect{Vec2{0, 0}, size});
}

}  // namespace platform
