/*
 * Finds the pixel size of a PNG or JPEG by walking its leading bytes, and checks that a PNG's
 * chunks are complete. The signature selects the reader: PNG has its size at fixed offsets, while
 * JPEG segments are skipped one by one until a frame header turns up. Lengths are compared with
 * the bytes left before they are followed.
 */
#include "platform/render/ImageHeader.h"

#include <cstddef>
#include <cstdint>

namespace platform {

namespace {

// The caller must have checked that the range lies inside the bytes. The cast to unsigned char
// stops bytes from 0x80 up from being sign-extended into the result; 0x01 0x2C gives 300.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < count; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

std::optional<ImageHeader> readPng(std::string_view bytes) {
  // Signature, then the first chunk, which must be the 13-byte header chunk.
  if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  const std::uint32_t width = bigEndian(bytes, 16, 4);
  const std::uint32_t height = bigEndian(bytes, 20, 4);
  // Larger values would not fit the int fields of the result.
  if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) return std::nullopt;
  return ImageHeader{ImageHeader::Format::Png, static_cast<int>(width), static_cast<int>(height)};
}

bool isFrameMarker(unsigned char marker) {
  // Start-of-frame markers; C4, C8 and CC share the range but mean other things.
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<ImageHeader> readJpeg(std::string_view bytes) {
  // Skips the two-byte start marker that read has already matched.
  std::size_t at = 2;
  while (at + 1 < bytes.size()) {
    if (static_cast<unsigned char>(bytes[at]) != 0xFF) return std::nullopt;
    const auto marker = static_cast<unsigned char>(bytes[at + 1]);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    at += 2;
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
    if (marker == 0xD9 || marker == 0xDA || at + 2 > bytes.size()) return std::nullopt;  // no frame before the data
    const std::uint32_t length = bigEndian(bytes, at, 2);
    if (length < 2) return std::nullopt;
    if (isFrameMarker(marker)) {
      if (length < 7 || at + 7 > bytes.size()) return std::nullopt;
      // The segment starts with two length bytes and one precision byte, so height is at 3 and
      // width at 5, seven bytes in all.
      const std::uint32_t height = bigEndian(bytes, at + 3, 2);
      const std::uint32_t width = bigEndian(bytes, at + 5, 2);
      if (width == 0 || height == 0) return std::nullopt;
      return ImageHeader{ImageHeader::Format::Jpeg, static_cast<int>(width), static_cast<int>(height)};
    }
    // The length counts its own two bytes but not the marker, so this lands on the next marker. A
    // length below 2 was refused above.
    at += length;
  }
  return std::nullopt;
}

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);

}  // namespace

std::optional<ImageHeader> ImageHeader::read(std::string_view bytes) {
  if (bytes.starts_with(kPngSignature)) return readPng(bytes);
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xD8) {
    return readJpeg(bytes);
  }
  return std::nullopt;
}

bool ImageHeader::pngChunksFit(std::string_view bytes) {
  if (!bytes.starts_with(kPngSignature)) return false;
  // Each chunk: length, type, data, check sum.
  std::size_t at = kPngSignature.size();
  while (bytes.size() - at >= 12) {
    const std::uint32_t length = bigEndian(bytes, at, 4);
    // The loop condition guarantees that 12 can be subtracted, and comparing with the remainder
    // avoids a sum that could overflow. It also keeps the position from passing the end, on which
    // the loop condition relies.
    if (length > bytes.size() - at - 12) return false;
    const bool last = bytes.substr(at + 4, 4) == "IEND";
    at += 12 + length;
    if (last) return true;
  }
  return false;
}

}  // namespace platform
