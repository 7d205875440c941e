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
};

}  // namespace platform
