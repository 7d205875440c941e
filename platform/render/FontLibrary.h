#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

namespace platform {

// Opened TrueType fonts by file, size and outline. Font names without a ".ttf" file in the search
// paths ("arial" and the like) map to the system's DejaVu Sans.
class FontLibrary {
 public:
  static constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr std::uint64_t kMaxFontBytes = 32ull * 1024 * 1024;

  static FontLibrary& instance();
  ~FontLibrary();

  // nullptr when neither the named font nor the fallback opens. Each outline size is a font of its
  // own: changing a font's outline empties its glyph cache.
  TTF_Font* font(const std::string& name, int size, int outline = 0);
  std::string resolve(const std::string& name) const;

 private:
  FontLibrary();
  TTF_Font* open(const std::string& path, int size, int outline);

  // A font file is read once and kept: the fonts read their glyphs from memory, not through a
  // seek and a read on the file for every glyph.
  std::map<std::string, std::string> files_;
  std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;
  bool ready_;
};

}  // namespace platform
