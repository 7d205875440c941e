/*
 * Covers a fixed area with copies of one texture, one quad per tile in a single batch. The
 * factories and setDisplayImage all go through applyTexture, and draw cuts the last column and row
 * to fit.
 */
#include "platform/render/RepeatSprite.h"

#include "platform/render/QuadBuilder.h"
#include "platform/render/TextureCache.h"

#include <algorithm>

namespace platform {

RepeatSpritePtr RepeatSprite::create(const std::string& imageFile, float width, float height) {
  return createWithTexture(TextureCache::instance().addImage(imageFile), width, height);
}

RepeatSpritePtr RepeatSprite::createWithTexture(TexturePtr texture, float width, float height) {
  if (!texture) return nullptr;
  // A negative side becomes 0, for which draw makes no tiles.
  RepeatSpritePtr sprite(new RepeatSprite(std::max(width, 0.0f), std::max(height, 0.0f)));
  sprite->applyTexture(std::move(texture));
  return sprite;
}

bool RepeatSprite::setDisplayImage(const std::string& imageFile) {
  TexturePtr texture = TextureCache::instance().addImage(imageFile);
  if (!texture) return false;
  applyTexture(std::move(texture));
  return true;
}

void RepeatSprite::applyTexture(TexturePtr texture) {
  setTexture(std::move(texture));
  // Set after the texture, so the area keeps its size whatever the picture's own.
  setContentSize(Size{width_, height_});
}

void RepeatSprite::draw(DrawContext& context, const AffineTransform& nodeToWorld, std::uint8_t displayedOpacity) {
  const TexturePtr texture = getTexture();
  if (!texture) return;
  const float tileW = static_cast<float>(texture->getPixelsWide());
  const float tileH = static_cast<float>(texture->getPixelsHigh());
  const Color4B color = vertexColor(displayedOpacity);
  QuadBuilder quads;
  for (float y = 0; y < height_; y += tileH) {
    const float h = std::min(tileH, height_ - y);
    for (float x = 0; x < width_; x += tileW) {
      const float w = std::min(tileW, width_ - x);
      // y counts down from the top, node space up: with height 100 and tiles of 40, the rows are
      // 40, 40 and 20 high with bottoms at 60, 20 and 0. Flips mirror each tile in place.
      quads.addQuad(nodeToWorld, Rect{x, height_ - y - h, w, h}, *texture, Rect{0, 0, w, h}, false, color,
                    isFlippedX(), isFlippedY());
    }
  }
  quads.submit(context, texture.get(), getBlendFunc());
}

}  // namespace platform
