/*
 * Draws text as equal cells cut from a grid image, one cell per byte of the string. Loading the
 * image fixes the cell size, and setting the text derives the node's size from it; draw then maps
 * each byte to a grid cell and submits all quads as one batch.
 */
#include "platform/render/LabelAtlas.h"

#include "platform/render/QuadBuilder.h"
#include "platform/render/TextureCache.h"

namespace platform {

LabelAtlasPtr LabelAtlas::create() { return LabelAtlasPtr(new LabelAtlas()); }

LabelAtlasPtr LabelAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                                 int itemHeight, char startChar) {
  LabelAtlasPtr label = create();
  if (!label->initWithCharMap(charMapFile, itemWidth, itemHeight, startChar)) return nullptr;
  label->setString(text);
  return label;
}

// Members change only after the size check and the load succeed, so a failure leaves the label as
// it was and draw can divide by the cell size whenever there is a texture.
bool LabelAtlas::initWithCharMap(const std::string& charMapFile, int itemWidth, int itemHeight, char startChar) {
  if (itemWidth <= 0 || itemHeight <= 0) return false;
  TexturePtr texture = TextureCache::instance().addImage(charMapFile);
  if (!texture) return false;
  texture_ = std::move(texture);
  itemWidth_ = itemWidth;
  itemHeight_ = itemHeight;
  startChar_ = static_cast<unsigned char>(startChar);
  // Measures text that was set before the cell size was known or changed.
  setString(text_);
  return true;
}

void LabelAtlas::setString(const std::string& text) {
  // The size counts bytes: "123" with cells of 20 by 30 measures 60 by 30, and a multi-byte UTF-8
  // character takes several cells.
  text_ = text;
  setContentSize(Size{static_cast<float>(itemWidth_ * static_cast<int>(text_.size())), static_cast<float>(itemHeight_)});
}

void LabelAtlas::draw(DrawContext& context, const AffineTransform& nodeToWorld, std::uint8_t displayedOpacity) {
  if (!texture_) return;
  const int columns = texture_->getPixelsWide() / itemWidth_;
  const int rows = texture_->getPixelsHigh() / itemHeight_;
  const Color4B color(getColor(), displayedOpacity);
  QuadBuilder quads;
  for (std::size_t i = 0; i < text_.size(); ++i) {
    const int index = static_cast<int>(static_cast<unsigned char>(text_[i])) - startChar_;
    // With startChar '0' and 5 columns, '7' has index 7, which is column 2 of row 1. An image
    // narrower than one cell has no columns, and this test then also prevents a division by zero
    // below.
    if (columns <= 0 || index < 0 || index >= columns * rows) continue;
    const Rect pixels{static_cast<float>(index % columns * itemWidth_), static_cast<float>(index / columns * itemHeight_),
                      static_cast<float>(itemWidth_), static_cast<float>(itemHeight_)};
    const Rect local{static_cast<float>(static_cast<int>(i) * itemWidth_), 0, static_cast<float>(itemWidth_),
                     static_cast<float>(itemHeight_)};
    quads.addQuad(nodeToWorld, local, *texture_, pixels, false, color);
  }
  quads.submit(context, texture_.get(), BlendFunc::Normal);
}

}  // namespace platform
