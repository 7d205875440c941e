#pragma once

#include "platform/core/Geometry.h"

#include <SDL_ttf.h>

#include <map>
#include <optional>
#include <string>
#include <tuple>

namespace platform {

// The sizes of the pictures SDL_ttf renders for texts, by font, wrap width and alignment. Sizing
// shapes the whole text, and labels ask again and again for the same few (a new label's
// placeholder at each size, the same numbers): each is measured once.
class TextSizeCache {
 public:
  static TextSizeCache& instance();

  // nullopt when the text makes no picture (nothing to draw, or SDL_ttf refuses it).
  std::optional<Size> size(TTF_Font* font, const std::string& text, Uint32 wrap, int alignment);

 private:
  // Plenty for the game's labels; past it the cache starts again rather than grow without end.
  static constexpr std::size_t kMaxEntries = 4096;

  static std::optional<Size> measure(TTF_Font* font, const std::string& text, Uint32 wrap, int alignment);

  std::map<std::tuple<TTF_Font*, Uint32, int, std::string>, std::optional<Size>> sizes_;
};

}  // namespace platform
