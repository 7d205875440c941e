#pragma once

#include <SDL.h>

#include <cstddef>
#include <memory>
#include <optional>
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

  // A PNG of that kind with its rows inflated and their filters not yet undone: the slow half of
  // decoding, which needs no place for the pixels yet. The block leaves room to undo the rows in
  // place.
  struct Inflated {
    int width = 0;
    int height = 0;
    int channels = 0;
    std::size_t size = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> block{nullptr, SDL_SIMDFree};
  };

  static SDL_Surface* decode(std::string_view bytes);
  static std::optional<Inflated> inflate(std::string_view bytes);
  // The rows undone into an RGBA32 surface, which takes the block; nullptr for a damaged row.
  static SDL_Surface* toSurface(Inflated picture);
  // The rows undone straight into ARGB8888 pixels, `pitch` bytes a row, as a software renderer's
  // texture holds them: whether every pixel is opaque, or nullopt for a damaged row.
  static std::optional<bool> undoAsArgb(const Inflated& picture, void* pixels, int pitch);
};

}  // namespace platform
