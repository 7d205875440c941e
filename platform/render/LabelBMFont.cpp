/*
 * Lays out text from a bitmap font and draws it as one batch of quads per font page. Changes to
 * the font, text, alignment or widths run the whole layout again, which breaks lines, measures
 * them, places the glyphs and sets the content size. Draw uses only that stored result, so it does
 * no measuring of its own. The placed glyphs point into the current font and have to be rebuilt
 * whenever it is replaced.
 */
#include "platform/render/LabelBMFont.h"

#include "platform/render/QuadBuilder.h"
#include "platform/render/Utf8.h"

#include <algorithm>
#include <map>

namespace platform {

namespace {

struct Line {
  std::vector<std::uint32_t> codes;
};

}  // namespace

LabelBMFontPtr LabelBMFont::create() { return LabelBMFontPtr(new LabelBMFont()); }

LabelBMFontPtr LabelBMFont::create(const std::string& text, const std::string& fntFile) {
  LabelBMFontPtr label = create();
  if (!label->setFntFile(fntFile)) return nullptr;
  label->setString(text);
  return label;
}

bool LabelBMFont::setFntFile(const std::string& fntFile) {
  auto font = BitmapFont::load(fntFile);
  if (!font) return false;
  // The new font is in a local until here, so a failed load leaves the old one in use. The layout
  // must follow at once, because the old glyph pointers may no longer be valid.
  font_ = std::move(font);
  layout();
  return true;
}

void LabelBMFont::setString(const std::string& text) {
  text_ = text;
  layout();
}

void LabelBMFont::setAlignment(TextHAlignment alignment) {
  alignment_ = alignment;
  layout();
}

void LabelBMFont::setMaxLineWidth(float width) {
  maxLineWidth_ = std::max(width, 0.0f);
  layout();
}

void LabelBMFont::setSpaceWidth(float width) {
  spaceWidth_ = width;
  layout();
}

// A space glyph with an advance of zero counts as missing, so the configured width applies to it
// too.
float LabelBMFont::getSpaceWidth() const {
  const BitmapFont::Glyph* space = font_ ? font_->findGlyph(' ') : nullptr;
  return space && space->xAdvance > 0 ? static_cast<float>(space->xAdvance) : spaceWidth_;
}

// Needs a font. Kerning with the following code is added to the glyph's advance, except for
// spaces; a code without a glyph takes no room.
float LabelBMFont::advanceOf(std::uint32_t code, std::optional<std::uint32_t> next) const {
  if (code == ' ') return getSpaceWidth();
  const BitmapFont::Glyph* glyph = font_->findGlyph(code);
  if (!glyph) return 0;
  return static_cast<float>(glyph->xAdvance + (next ? font_->getKerning(code, *next) : 0));
}

void LabelBMFont::layout() {
  glyphs_.clear();
  if (!font_) {
    setContentSize(Size{});
    return;
  }
  // Break into lines: at '\n', and before a word (or glyph) that would pass the line width.
  std::vector<Line> lines(1);
  auto widthOf = [this](const std::vector<std::uint32_t>& codes) {
    float width = 0;
    for (std::size_t i = 0; i < codes.size(); ++i) {
      width += advanceOf(codes[i], i + 1 < codes.size() ? std::optional(codes[i + 1]) : std::nullopt);
    }
    return width;
  };
  for (std::uint32_t code : Utf8::decode(text_)) {
    if (code == '\n') {
      lines.emplace_back();
      continue;
    }
    std::vector<std::uint32_t>& current = lines.back().codes;
    current.push_back(code);
    // A space never starts a new line, so it may hang past the limit, and a lone glyph stays even
    // when it is too wide, since moving it would only leave an empty line.
    if (maxLineWidth_ <= 0 || code == ' ' || widthOf(current) <= maxLineWidth_ || current.size() == 1) continue;
    auto space = std::find(current.rbegin(), current.rend(), static_cast<std::uint32_t>(' '));
    Line next;
    // With every advance 10 and a limit of 40, "ab cd" passes the limit at d. The codes after the
    // space, "cd", move to the next line, the space is dropped and "ab" stays.
    if (space != current.rend()) {
      const auto cut = space.base();  // first code after the space
      // The tail must be copied before the erase below removes it.
      next.codes.assign(cut, current.end());
      current.erase(cut - 1, current.end());
    } else {
      next.codes.push_back(code);
      current.pop_back();
    }
    // Adding a line may move the vector's storage, so the reference to the current line must not
    // be used after this.
    lines.push_back(std::move(next));
  }
  float widest = 0;
  std::vector<float> widths;
  for (const Line& line : lines) {
    widths.push_back(widthOf(line.codes));
    widest = std::max(widest, widths.back());
  }
  // With a line width set, the box is at least that wide, which gives short lines room to align; a
  // line that still sticks out widens it.
  const float boxWidth = maxLineWidth_ > 0 ? std::max(maxLineWidth_, widest) : widest;
  const float shift = alignment_ == TextHAlignment::Center ? 0.5f : alignment_ == TextHAlignment::Right ? 1.0f : 0.0f;
  for (std::size_t row = 0; row < lines.size(); ++row) {
    const auto& codes = lines[row].codes;
    float pen = (boxWidth - widths[row]) * shift;
    for (std::size_t i = 0; i < codes.size(); ++i) {
      if (const BitmapFont::Glyph* glyph = font_->findGlyph(codes[i]); glyph && codes[i] != ' ') {
        glyphs_.push_back(PlacedGlyph{glyph, pen, static_cast<float>(row)});
      }
      pen += advanceOf(codes[i], i + 1 < codes.size() ? std::optional(codes[i + 1]) : std::nullopt);
    }
  }
  // There is at least one line, so empty text still has the height of one, and a trailing '\n'
  // adds another.
  setContentSize(Size{boxWidth, static_cast<float>(font_->getLineHeight()) * static_cast<float>(lines.size())});
}

void LabelBMFont::draw(DrawContext& context, const AffineTransform& nodeToWorld, std::uint8_t displayedOpacity) {
  if (!font_ || glyphs_.empty()) return;
  const Color4B color(getColor(), displayedOpacity);
  const float height = getContentSize().height;
  const float lineHeight = static_cast<float>(font_->getLineHeight());
  // A submitted batch uses a single texture, so glyphs are gathered by page first.
  std::map<int, QuadBuilder> pages;
  for (const PlacedGlyph& placed : glyphs_) {
    const BitmapFont::Glyph& glyph = *placed.glyph;
    const float top = height - placed.line * lineHeight - static_cast<float>(glyph.yOffset);
    const Rect local{placed.x + static_cast<float>(glyph.xOffset), top - static_cast<float>(glyph.height),
                     static_cast<float>(glyph.width), static_cast<float>(glyph.height)};
    const Rect pixels{static_cast<float>(glyph.x), static_cast<float>(glyph.y), static_cast<float>(glyph.width),
                      static_cast<float>(glyph.height)};
    pages[glyph.page].addQuad(nodeToWorld, local, *font_->getPageTexture(glyph.page), pixels, false, color);
  }
  for (const auto& [page, quads] : pages) quads.submit(context, font_->getPageTexture(page).get(), BlendFunc::Normal);
}

}  // namespace platform
