#pragma once

#include "platform/render/Texture.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

// A bitmap font in the text ".fnt" layout (info/common/page/char/kerning lines) with PNG pages.
class BitmapFont {
 public:
  struct Glyph {
    int x = 0, y = 0, width = 0, height = 0;
    int xOffset = 0, yOffset = 0, xAdvance = 0;
    int page = 0;
  };

  // Parses the text; nullopt when the common line is missing, a line is malformed or a glyph names
  // a page the font does not have.
  static std::optional<BitmapFont> parse(std::string_view text);
  // Reads the font and its pages through the search paths, once per name; nullptr on failure.
  static std::shared_ptr<const BitmapFont> load(const std::string& fntName);

  int getLineHeight() const { return lineHeight_; }
  int getBase() const { return base_; }
  const std::vector<std::string>& getPageFiles() const { return pageFiles_; }
  const Glyph* findGlyph(std::uint32_t code) const;
  int getKerning(std::uint32_t first, std::uint32_t second) const;
  const TexturePtr& getPageTexture(int page) const { return pages_.at(static_cast<std::size_t>(page)); }

 private:
  int lineHeight_ = 0;
  int base_ = 0;
  std::vector<std::string> pageFiles_;
  std::unordered_map<std::uint32_t, Glyph> glyphs_;
  std::map<std::pair<std::uint32_t, std::uint32_t>, int> kerning_;
  std::vector<TexturePtr> pages_;
};

}  // namespace platform
