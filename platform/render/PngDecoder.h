#pragma once

#include <SDL.h>

#include <string_view>

namespace platform {

// The kind of PNG the game ships (8-bit RGBA or RGB, not interlaced), decoded into an RGBA32
// surface in a third of the time the general decoder takes: sheets are decoded while a player
// waits for a screen. nullptr for any other kind of PNG and for bytes that do not hold a whole
// one; the caller then falls back to the general decoder, which takes every kind.
class PngDecoder {
public:
  static constexpr int kMaxSide = 16384;

  static SDL_Surface* decode(std::string_view bytes);
};

}  // namespace platform
