/*
 * Cuts a sprite frame into a 3 x 3 grid around an inset rectangle and lays the pieces over the
 * content size in one batch. The factories all end in createWithSpriteFrame. draw works out four
 * cut positions per axis, for the frame and for the node, and pairs them slice by slice.
 */
#include "platform/render/Scale9Sprite.h"

#include "platform/render/QuadBuilder.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"

#include <algorithm>
#include <array>

namespace platform {

Scale9SpritePtr Scale9Sprite::createWithSpriteFrame(SpriteFramePtr frame, const Rect& capInsets) {
  if (!frame) return nullptr;
  Scale9SpritePtr sprite(new Scale9Sprite());
  // The frame goes in before the insets, since setCapInsets needs its size to replace an empty
  // rectangle.
  sprite->setSpriteFrame(std::move(frame));
  sprite->setCapInsets(capInsets);
  return sprite;
}

Scale9SpritePtr Scale9Sprite::createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets) {
  return createWithSpriteFrame(SpriteFrameCache::instance().getSpriteFrameByName(frameName), capInsets);
}

Scale9SpritePtr Scale9Sprite::create(const std::string& imageFile, const Rect& capInsets) {
  return createWithSpriteFrame(SpriteFrame::createWithTexture(TextureCache::instance().addImage(imageFile)),
                               capInsets);
}

void Scale9Sprite::setSpriteFrame(SpriteFramePtr frame) {
  frame_ = std::move(frame);
  // A new frame resets the content size, so setPreferredSize has to be called afterwards.
  if (frame_) setContentSize(frame_->getRect().size);
  // Thirds filled in earlier count as ordinary insets here and are kept for the new frame.
  setCapInsets(insets_);
}

void Scale9Sprite::setCapInsets(const Rect& capInsets) {
  insets_ = capInsets;
  if (!frame_) return;
  const Size size = frame_->getRect().size;
  // One empty side is enough to replace the whole rectangle: a 30 x 60 frame gets origin (10, 20)
  // and size 10 x 20.
  if (insets_.size.width <= 0 || insets_.size.height <= 0) {
    insets_ = Rect{size.width / 3, size.height / 3, size.width / 3, size.height / 3};
  }
}

void Scale9Sprite::draw(DrawContext& context, const AffineTransform& nodeToWorld, std::uint8_t displayedOpacity) {
  if (!frame_ || !frame_->getTexture()) return;
  const Size picture = frame_->getRect().size;
  const Size content = getContentSize();
  // Source slices (frame space, y down) and destination slices (node space, y up).
  const std::array<float, 4> srcX{0, insets_.getMinX(), insets_.getMaxX(), picture.width};
  const std::array<float, 4> srcY{0, insets_.getMinY(), insets_.getMaxY(), picture.height};
  const float left = srcX[1], right = picture.width - srcX[2], top = srcY[1], bottom = picture.height - srcY[2];
  // Borders of 20 and 20 in a content width of 30 shrink by 0.75 to 15 each, leaving no centre.
  // The test for a sum above 0 keeps the division from being by zero.
  const float shrinkX = left + right > content.width && left + right > 0 ? content.width / (left + right) : 1;
  const float shrinkY = top + bottom > content.height && top + bottom > 0 ? content.height / (top + bottom) : 1;
  const std::array<float, 4> dstX{0, left * shrinkX, content.width - right * shrinkX, content.width};
  // Runs from the top down, so row 0 is the top row in both spaces and a target's height is
  // dstY[row] - dstY[row + 1].
  const std::array<float, 4> dstY{content.height, content.height - top * shrinkY, bottom * shrinkY, 0};
  const Color4B color(getColor(), displayedOpacity);
  const Texture& texture = *frame_->getTexture();
  QuadBuilder quads;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect source{srcX[column], srcY[row], srcX[column + 1] - srcX[column], srcY[row + 1] - srcY[row]};
      const Rect target{dstX[column], dstY[row + 1], dstX[column + 1] - dstX[column], dstY[row] - dstY[row + 1]};
      // Insets touching the frame's edge, or corners filling the content, leave empty slices.
      // Skipping them also guarantees that the tile loops below advance by more than 0.
      if (source.size.width <= 0 || source.size.height <= 0 || target.size.width <= 0 || target.size.height <= 0) {
        continue;
      }
      // Edges stretch even when the centre is tiled.
      if (!(centerTiled_ && row == 1 && column == 1)) {
        quads.addQuad(nodeToWorld, target, texture, frame_->pixelsOf(source), frame_->isRotated(), color);
        continue;
      }
      // Whole centre tiles from the top-left; the last ones cut to what is left.
      for (float y = 0; y < target.size.height; y += source.size.height) {
        const float h = std::min(source.size.height, target.size.height - y);
        for (float x = 0; x < target.size.width; x += source.size.width) {
          const float w = std::min(source.size.width, target.size.width - x);
          // Cut tiles take an equally smaller part of the source, so they keep their scale: a
          // centre 50 high with tiles of 20 gets rows of 20, 20 and 10.
          quads.addQuad(nodeToWorld, Rect{target.origin.x + x, target.getMaxY() - y - h, w, h}, texture,
                        frame_->pixelsOf(Rect{source.origin.x, source.origin.y, w, h}), frame_->isRotated(), color);
        }
      }
    }
  }
  quads.submit(context, &texture, BlendFunc::Normal);
}

}  // namespace platform
