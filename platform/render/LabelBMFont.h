#pragma once

#include "platform/core/Node.h"
#include "platform/render/BitmapFont.h"
#include "platform/render/TextAlignment.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

class LabelBMFont;
using LabelBMFontPtr = std::shared_ptr<LabelBMFont>;

// Text drawn from a bitmap font: lines break at '\n' and, with a line width, between words
// (a word longer than the line is broken between glyphs).
class LabelBMFont : public Node {
 public:
  static LabelBMFontPtr create();
  // nullptr when the font cannot be loaded.
  static LabelBMFontPtr create(const std::string& text, const std::string& fntFile);

  // False (font kept) when the font cannot be loaded.
  bool setFntFile(const std::string& fntFile);
  const std::shared_ptr<const BitmapFont>& getFont() const { return font_; }
  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  void setAlignment(TextHAlignment alignment);
  TextHAlignment getAlignment() const { return alignment_; }
  // 0: no wrapping.
  void setMaxLineWidth(float width);
  float getMaxLineWidth() const { return maxLineWidth_; }
  // Advance of a space when the font has no space glyph of its own.
  void setSpaceWidth(float width);
  // The advance of a space: the font's own space glyph when it has one.
  float getSpaceWidth() const;

  void draw(DrawContext& context, const AffineTransform& nodeToWorld, std::uint8_t displayedOpacity) override;

 private:
  LabelBMFont() { setAnchorPoint(Vec2{0.5f, 0.5f}); }
  struct PlacedGlyph {
    const BitmapFont::Glyph* glyph;
    float x;     // left edge of the glyph cell, node space
    float line;  // line number from the top
  };
  void layout();
  float advanceOf(std::uint32_t code, std::optional<std::uint32_t> next) const;

  std::shared_ptr<const BitmapFont> font_;
  std::string text_;
  TextHAlignment alignment_ = TextHAlignment::Left;
  float maxLineWidth_ = 0;
  float spaceWidth_ = 20;
  std::vector<PlacedGlyph> glyphs_;
};

}  // namespace platform
