/*
 * Makes sprites from frames, frame names, textures or image files, and draws them as one quad
 * each. All setters end in setSpriteFrame(SpriteFramePtr), which also resets the content size.
 * Reading and drawing go through shownFrame(), which first settles a deferred or time-driven
 * picture, so frame_ should not be read directly for display.
 */
#include "platform/render/Sprite.h"

#include "platform/render/QuadBuilder.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"

namespace platform {

SpritePtr Sprite::create() { return SpritePtr(new Sprite()); }

SpritePtr Sprite::createWithSpriteFrame(SpriteFramePtr frame) {
  if (!frame) return nullptr;
  SpritePtr sprite = create();
  sprite->setSpriteFrame(std::move(frame));
  return sprite;
}

SpritePtr Sprite::createWithSpriteFrameName(const std::string& frameName) {
  return createWithSpriteFrame(SpriteFrameCache::instance().getSpriteFrameByName(frameName));
}

SpritePtr Sprite::create(const std::string& imageFile) {
  return createWithTexture(TextureCache::instance().addImage(imageFile));
}

SpritePtr Sprite::createWithTexture(TexturePtr texture, std::optional<Rect> rect) {
  if (!texture) return nullptr;
  SpritePtr sprite = create();
  sprite->setTexture(std::move(texture), rect);
  return sprite;
}

void Sprite::setSpriteFrame(SpriteFramePtr frame) {
  stopFollowingTime();  // what was shown until now is settled; the new frame shows from here
  // Cleared after stopFollowingTime(), whose last chooseFrame() may itself defer a frame that
  // would otherwise replace the new one at the next read.
  pendingFrame_ = nullptr;
  frame_ = std::move(frame);
  setContentSize(frame_ ? frame_->getOriginalSize() : Size{});
}

bool Sprite::setSpriteFrame(const std::string& frameName) {
  SpriteFramePtr frame = SpriteFrameCache::instance().getSpriteFrameByName(frameName);
  if (!frame) return false;
  setSpriteFrame(std::move(frame));
  return true;
}

void Sprite::setTexture(TexturePtr texture, std::optional<Rect> rect) {
  if (!texture) {
    setSpriteFrame(SpriteFramePtr());
    return;
  }
  // Measured before the texture is moved into the new frame on the next line.
  const Rect whole{0, 0, static_cast<float>(texture->getPixelsWide()), static_cast<float>(texture->getPixelsHigh())};
  setSpriteFrame(SpriteFrame::create(std::move(texture), rect.value_or(whole)));
}

void Sprite::setTextureRect(const Rect& rect) {
  // Without a frame there is no texture to cut from, and nothing happens.
  if (const SpriteFramePtr& frame = shownFrame()) setSpriteFrame(SpriteFrame::create(frame->getTexture(), rect));
}

TexturePtr Sprite::getTexture() const {
  const SpriteFramePtr& frame = shownFrame();
  return frame ? frame->getTexture() : nullptr;
}

// Needs a shown frame; draw() checks that first. The trimmed picture is centred in the untrimmed
// size and then shifted: 60x40 inside 100x80 with offset (5, -10) starts at (25, 10).
Rect Sprite::pictureRect() const {
  const SpriteFrame& frame = *shownFrame();
  const Size& original = frame.getOriginalSize();
  const Size& trimmed = frame.getRect().size;
  const Vec2 offset = frame.getOffset();
  return Rect{(original.width - trimmed.width) / 2 + offset.x, (original.height - trimmed.height) / 2 + offset.y,
              trimmed.width, trimmed.height};
}

Color4B Sprite::vertexColor(std::uint8_t displayedOpacity) const { return Color4B(getColor(), displayedOpacity); }

void Sprite::draw(DrawContext& context, const AffineTransform& nodeToWorld, std::uint8_t displayedOpacity) {
  const SpriteFramePtr& frame = shownFrame();
  if (!frame || !frame->getTexture()) return;
  Rect local = pictureRect();
  const Size& size = getContentSize();
  const Size& original = frame->getOriginalSize();
  // A content size set by hand stretches the picture with it.
  if (original.width > 0 && original.height > 0 && !(size == original)) {
    // For an original width of 100 and a content width of 200, sx is 2, so a picture at x 25 and
    // 60 wide goes to x 50 and 120 wide.
    const float sx = size.width / original.width, sy = size.height / original.height;
    local = Rect{local.origin.x * sx, local.origin.y * sy, local.size.width * sx, local.size.height * sy};
  }
  // Mirrors the rectangle's place inside the content box: 50 to 170 in a width of 200 becomes 30
  // to 150. The picture itself is mirrored through the flip flags given to addQuad.
  if (isFlippedX()) local.origin.x = size.width - local.getMaxX();
  if (isFlippedY()) local.origin.y = size.height - local.getMaxY();
  QuadBuilder quads;
  quads.addQuad(nodeToWorld, local, *frame->getTexture(), frame->getRect(), frame->isRotated(),
                vertexColor(displayedOpacity), isFlippedX(), isFlippedY());
  quads.submit(context, frame->getTexture().get(), blend_);
}

}  // namespace platform
