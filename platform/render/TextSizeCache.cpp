#include "platform/render/TextSizeCache.h"

namespace platform {

TextSizeCache& TextSizeCache::instance() {
  static TextSizeCache cache;
  return cache;
}

std::optional<Size> TextSizeCache::size(TTF_Font* font, const std::string& text, Uint32 wrap, int alignment) {
  auto key = std::make_tuple(font, wrap, alignment, text);
  if (auto found = sizes_.find(key); found != sizes_.end()) return found->second;
  if (sizes_.size() >= kMaxEntries) sizes_.clear();
  const std::optional<Size> measured = measure(font, text, wrap, alignment);
  sizes_.emplace(std::move(key), measured);
  return measured;
}

// One line: the line's own size is the picture's, with no surface made at all. Several lines are
// sized by SDL_ttf's cheapest rendering of them (one byte a pixel, nothing blended), which lays
// them out as the blended rendering does.
std::optional<Size> TextSizeCache::measure(TTF_Font* font, const std::string& text, Uint32 wrap, int alignment) {
  if (wrap == 0 && text.find('\n') == std::string::npos) {
    int width = 0, height = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0 || width <= 0) return std::nullopt;
    return Size{static_cast<float>(width), static_cast<float>(height)};
  }
  TTF_SetFontWrappedAlign(font, alignment);
  SDL_Surface* lines = TTF_RenderUTF8_Solid_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, wrap);
  if (!lines) return std::nullopt;
  const Size size{static_cast<float>(lines->w), static_cast<float>(lines->h)};
  SDL_FreeSurface(lines);
  return size;
}

}  // namespace platform
