/*
 * Turns UTF-8 into code points in one left-to-right pass.
 */
#include "platform/render/Utf8.h"

namespace platform {

std::vector<std::uint32_t> Utf8::decode(std::string_view text) {
  std::vector<std::uint32_t> codes;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    // A sequence cut off by the end of the text is caught before its tail is read.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
      codes.push_back(0xFFFD);
      ++i;
      continue;
    }
    // The mask keeps the lead's payload bits: for 0xC3 0xA9, 0xC3 & 0x1F is 3, and (3 << 6) | 0x29
    // gives 0xE9.
    std::uint32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    bool valid = true;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) valid = false;
      code = (code << 6) | (next & 0x3F);
    }
    codes.push_back(valid ? code : 0xFFFD);
    // Only the lead of a bad sequence is skipped, so 0xC3 followed by 'A' still yields the 'A'.
    i += valid ? static_cast<std::size_t>(extra) + 1 : 1;
  }
  return codes;
}

}  // namespace platform
