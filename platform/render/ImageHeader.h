#pragma once

#include <optional>
#include <string_view>

namespace platform {

// What an encoded PNG or JPEG image declares in its header, read without decoding the image, so a
// picture from outside can be refused for its size before any pixel memory is taken.
struct ImageHeader {
  enum class Format { Png, Jpeg };

  Format format;
  int width;
  int height;

  // Nothing for other formats and for headers that do not parse.
  static std::optional<ImageHeader> read(std::string_view bytes);

  // Whether every chunk of a PNG ends inside the bytes, up to and with the end chunk. The system's
  // loader ignores short reads: on a cut file it goes on over stale bytes and may never stop.
  static bool pngChunksFit(std::string_view bytes);
};

}  // namespace platform
