/*
 * Builds small PNG and JPEG byte strings by hand and checks what can be learned from them without
 * decoding a picture. One test reads format and size from the header and expects no value for cut,
 * foreign or sizeless data. The other checks that PNG chunks stay within the data up to the end
 * chunk. The builders let a case break one part, such as a chunk type or a claimed length, while
 * the rest stays well formed.
 */
#include "platform/render/ImageHeader.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace platform::testing {
namespace {

// Appending one char at a time keeps zero bytes, at which a plain string literal would end.
std::string bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += static_cast<char>(v);
  return out;
}

// Width and height are written with the high byte first: 40000 becomes 0, 0, 156, 64. Signature,
// length and type take 16 bytes, so the case cut at 20 bytes still has its width but loses its
// height.
std::string png(int width, int height, const char* chunk = "IHDR") {
  return "\x89PNG\r\n\x1a\n" + bytes({0, 0, 0, 13}) + chunk +
         bytes({width >> 24, (width >> 16) & 255, (width >> 8) & 255, width & 255, height >> 24, (height >> 16) & 255,
                (height >> 8) & 255, height & 255, 8, 6, 0, 0, 0});
}

// Start of image, an application segment, a quantisation segment, then the frame.
std::string jpeg(int frameMarker, int width, int height) {
  // A segment's length counts its own two bytes: 6 is 2 plus the four letters. The doubled 0xFF
  // before the second segment is a fill byte that a reader has to skip. The frame stores height
  // before width, and the case cut at 22 bytes ends between the two height bytes.
  return bytes({0xFF, 0xD8, 0xFF, 0xE0, 0, 6, 'J', 'F', 'I', 'F', 0xFF, 0xFF, 0xDB, 0, 3, 0, 0xFF, frameMarker, 0, 11, 8,
                height >> 8, height & 255, width >> 8, width & 255, 1, 1, 0x11, 0});
}

TEST(ImageHeaderTest, ReadsTheDeclaredSizeWithoutDecoding) {
  struct Case {
    const char* what;
    std::string data;
    std::optional<ImageHeader::Format> format;
    int width, height;
  };
  const Case cases[] = {
      {"png", png(96, 64), ImageHeader::Format::Png, 96, 64},
      {"huge png", png(40000, 30000), ImageHeader::Format::Png, 40000, 30000},
      {"baseline jpeg", jpeg(0xC0, 640, 480), ImageHeader::Format::Jpeg, 640, 480},
      {"progressive jpeg", jpeg(0xC2, 120, 2000), ImageHeader::Format::Jpeg, 120, 2000},
      {"png without its header chunk", png(10, 10, "IDAT"), std::nullopt, 0, 0},
      {"png of no width", png(0, 10), std::nullopt, 0, 0},
      {"cut png", png(10, 10).substr(0, 20), std::nullopt, 0, 0},
      {"jpeg whose first marker is a table of codes only", jpeg(0xC4, 10, 10), std::nullopt, 0, 0},
      {"cut jpeg", jpeg(0xC0, 10, 10).substr(0, 22), std::nullopt, 0, 0},
      {"jpeg data before any frame", bytes({0xFF, 0xD8, 0xFF, 0xDA, 0, 2}), std::nullopt, 0, 0},
      {"gif", "GIF89a\x10\x00\x10\x00", std::nullopt, 0, 0},
      {"nothing", "", std::nullopt, 0, 0},
  };
  for (const Case& c : cases) {
    const auto header = ImageHeader::read(c.data);
    ASSERT_EQ(header.has_value(), c.format.has_value()) << c.what;
    // Both sides agree that there is no header, so there is no size to compare.
    if (!header) continue;
    EXPECT_EQ(header->format, *c.format) << c.what;
    EXPECT_EQ(header->width, c.width) << c.what;
    EXPECT_EQ(header->height, c.height) << c.what;
  }
}

// The claimed length and the real number of data bytes are separate so that a chunk can lie about
// its size. Four more zero bytes stand where the checksum goes; the "whole" case passes with them,
// so the checksum value is not tested.
std::string chunk(std::uint32_t length, const char* type, std::size_t dataBytes) {
  return bytes({int(length >> 24), int((length >> 16) & 255), int((length >> 8) & 255), int(length & 255)}) + type +
         std::string(dataBytes + 4, '\0');
}

TEST(ImageHeaderTest, PngChunksMustEndInsideTheBytesUpToTheEndChunk) {
  const std::string signature = "\x89PNG\r\n\x1a\n";
  const std::string header = chunk(13, "IHDR", 13);
  const std::string end = chunk(0, "IEND", 0);
  struct Case {
    const char* what;
    std::string data;
    bool fits;
  };
  // The header chunk takes 4 + 4 + 13 + 4 = 25 bytes, so the cut at 8 + 25 + 8 removes just the
  // end chunk's checksum. With the largest length, adding the 12 bytes around the data would wrap
  // to 11 in 32 bits and seem to fit.
  const Case cases[] = {
      {"whole", signature + header + chunk(5, "IDAT", 5) + end, true},
      {"bytes after the end chunk", signature + header + end + "junk", true},
      {"no end chunk", signature + header + chunk(5, "IDAT", 5), false},
      {"a chunk claiming more than there is", signature + header + chunk(0x02000012, "tRNS", 18) + end, false},
      {"the largest length", signature + header + chunk(0xFFFFFFFF, "tRNS", 18) + end, false},
      {"cut inside the end chunk", (signature + header + end).substr(0, 8 + 25 + 8), false},
      {"signature only", signature, false},
      {"not a png", "GIF89a" + header + end, false},
  };
  for (const Case& c : cases) EXPECT_EQ(ImageHeader::pngChunksFit(c.data), c.fits) << c.what;
}

}  // namespace
}  // namespace platform::testing
