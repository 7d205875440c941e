#pragma once

#include <SDL.h>

#include <cstddef>
#include <string_view>

namespace platform {

// The kind of PNG the game ships (8-bit RGBA or RGB, not interlaced), decoded into an RGBA32
// surface in a third of the time the general decoder takes: sheets are decoded while a player
// waits for a screen. nullptr for any other kind of PNG and for bytes that do not hold a whole
// one; the caller then falls back to the general decoder, which takes every kind.
class PngDecoder {
public:
  static constexpr int kMaxSide = 16384;
  // Deflate turns one byte into at most this many: a header that announces more pixels than its
  // stream can hold is refused before memory is reserved for them, or a few bytes could reserve a
  // gigabyte.
  static constexpr std::size_t kMaxInflateRatio = 1032;

  static SDL_Surface* decode(std::string_view bytes);
};

}  // namespace platform
