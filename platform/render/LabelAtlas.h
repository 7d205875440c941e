#pragma once

#include "platform/core/Node.h"
#include "platform/render/Texture.h"

#include <memory>
#include <string>

namespace platform {

class LabelAtlas;
using LabelAtlasPtr = std::shared_ptr<LabelAtlas>;

// Text cut from one image in a fixed grid of glyphs, row by row from the top-left; the first glyph
// is `startChar`. Characters outside the grid take their place but show nothing.
class LabelAtlas : public Node {
 public:
  static LabelAtlasPtr create();
  // nullptr when the image cannot be read or a glyph size is not positive.
  static LabelAtlasPtr create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                              char startChar);

  bool initWithCharMap(const std::string& charMapFile, int itemWidth, int itemHeight, char startChar);
  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  int getItemWidth() const { return itemWidth_; }
  int getItemHeight() const { return itemHeight_; }

  void draw(DrawContext& context, const AffineTransform& nodeToWorld, std::uint8_t displayedOpacity) override;

 private:
  LabelAtlas() = default;

  TexturePtr texture_;
  int itemWidth_ = 0;
  int itemHeight_ = 0;
  unsigned char startChar_ = '0';
  std::string text_;
};

}  // namespace platform
