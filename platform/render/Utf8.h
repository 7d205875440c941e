#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

// UTF-8 to code points; a malformed byte becomes U+FFFD and decoding goes on.
class Utf8 {
 public:
  static std::vector<std::uint32_t> decode(std::string_view text);
};

}  // namespace platform
