#pragma once

#include "platform/render/Sprite.h"

#include <memory>
#include <string>

namespace platform {

class RepeatSprite;
using RepeatSpritePtr = std::shared_ptr<RepeatSprite>;

// A sprite of width x height pixels over which its image repeats from the top-left corner; the
// last tile in each direction is cut where the area ends.
class RepeatSprite : public Sprite {
 public:
  // nullptr when the image cannot be read.
  static RepeatSpritePtr create(const std::string& imageFile, float width, float height);
  static RepeatSpritePtr createWithTexture(TexturePtr texture, float width, float height);

  // Shows another image over the same area; false (image kept) when it cannot be read.
  bool setDisplayImage(const std::string& imageFile);
  float getTiledWidth() const { return width_; }
  float getTiledHeight() const { return height_; }

  void draw(DrawContext& context, const AffineTransform& nodeToWorld, std::uint8_t displayedOpacity) override;

 private:
  RepeatSprite(float width, float height) : width_(width), height_(height) {}
  void applyTexture(TexturePtr texture);

  float width_;
  float height_;
};

}  // namespace platform
