/*
 * Builds PNG files byte by byte and checks PngDecoder against SDL_image, the general decoder. A
 * Picture is filtered row by row, compressed and framed into chunks by png(); the result is
 * decoded both ways and compared. The same helpers make damaged files, unsupported kinds and
 * headers that announce more than their stream holds, which must be refused. The last tests go
 * through Texture::fromEncoded and watch SDL's allocations, to show that a refusal comes before
 * the pixels are reserved.
 */
#include "platform/render/PngDecoder.h"
#include "platform/render/Texture.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

using platform::PngDecoder;

namespace {

// Most significant byte first, as PNG stores its numbers: 13 becomes 00 00 00 0d.
void putBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift & 0xff));
}

// The length counts the data alone, while the CRC covers the type and the data. It is computed
// here for whatever is passed in, so damage made to the data beforehand still arrives in a chunk
// with a valid CRC.
void putChunk(std::string& out, const std::string& type, const std::string& data) {
  putBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::string body = type + data;
  out += body;
  putBigEndian(out, static_cast<std::uint32_t>(
                        crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

// Makes the zlib stream that IDAT carries. compressBound gives the worst-case size; compress2 then
// replaces it with the real one, to which the string is cut.
std::string compress(const std::string& raw) {
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::string out(size, '\0');
  compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
            static_cast<uLong>(raw.size()), 9);
  out.resize(size);
  return out;
}

// A picture and how to write it: each row with its own filter, so every filter is undone.
struct Picture {
  int width = 0;
  int height = 0;
  int channels = 4;
  std::vector<unsigned char> pixels;  // rows of width * channels bytes

  // Neighbours left of or above the picture count as 0, as PNG's filters require. The right and
  // bottom edges are not checked: x and y must stay below width and height.
  int byteAt(int x, int y, int k) const {
    return x < 0 || y < 0 ? 0 : pixels[static_cast<std::size_t>((y * width + x) * channels + k)];
  }

  // The filtered rows; row y uses filter filters[y % filters.size()].
  std::string filtered(const std::vector<int>& filters) const {
    std::string raw;
    for (int y = 0; y < height; ++y) {
      // The list repeats down the picture and must not be empty: {4, 1} gives rows 0, 2, 4 filter
      // 4 and rows 1, 3, 5 filter 1. The filter's number goes in front of its row, so a row takes
      // width * channels + 1 bytes.
      const int filter = filters[static_cast<std::size_t>(y) % filters.size()];
      raw.push_back(static_cast<char>(filter));
      for (int x = 0; x < width; ++x) {
        for (int k = 0; k < channels; ++k) {
          // Predictions use the original bytes, not the filtered ones, because a decoder has
          // restored those neighbours by the time it needs them.
          const int value = byteAt(x, y, k), left = byteAt(x - 1, y, k), above = byteAt(x, y - 1, k),
                    aboveLeft = byteAt(x - 1, y - 1, k);
          int predicted = 0;
          if (filter == 1) predicted = left;
          if (filter == 2) predicted = above;
          if (filter == 3) predicted = (left + above) / 2;
          // The Paeth predictor takes the neighbour closest to left + above - aboveLeft. With 10,
          // 20 and 15 the estimate is 15, so aboveLeft wins. Ties go to left, then above; another
          // order would give rows that a decoder restores wrongly.
          if (filter == 4) {
            const int p = left + above - aboveLeft;
            const int pa = std::abs(p - left), pb = std::abs(p - above), pc = std::abs(p - aboveLeft);
            predicted = pa <= pb && pa <= pc ? left : pb <= pc ? above : aboveLeft;
          }
          // Differences wrap at 256: 3 predicted as 5 is stored as 254, and a decoder gets 5 + 254
          // = 259, which is 3 again.
          raw.push_back(static_cast<char>((value - predicted) & 0xff));
        }
      }
    }
    return raw;
  }
};

// What IHDR will announce, kept apart from the pixels so that a test can pair a stream with a size
// or kind that does not match it. The defaults describe 8-bit RGBA without interlacing.
struct Header {
  std::uint32_t width;
  std::uint32_t height;
  int depth = 8;
  int colourType = 6;
  int interlace = 0;
};

// IHDR's 13 bytes: two sizes of 4 bytes, then depth, colour type, compression method, filter
// method and interlace. The two methods are 0, the one value PNG defines for them.
std::string headerData(const Header& header) {
  std::string data;
  putBigEndian(data, header.width);
  putBigEndian(data, header.height);
  data += {static_cast<char>(header.depth), static_cast<char>(header.colourType), 0, 0,
           static_cast<char>(header.interlace)};
  return data;
}

std::string png(const Header& header, const std::string& compressed, const std::string& extraChunk = {}) {
  std::string out("\x89PNG\r\n\x1a\n", 8);
  putChunk(out, "IHDR", headerData(header));
  // The extra chunk sits between header and pixels, where PNG wants both PLTE and tRNS.
  if (!extraChunk.empty()) putChunk(out, extraChunk, "\0\0\0\0\0\0");
  // Split in two IDAT chunks, as encoders do for large pictures.
  const std::size_t half = compressed.size() / 2;
  putChunk(out, "IDAT", compressed.substr(0, half));
  putChunk(out, "IDAT", compressed.substr(half));
  putChunk(out, "IEND", "");
  return out;
}

// The matching pair of header and stream: four channels are colour type 6, otherwise the picture
// is taken as RGB, type 2.
std::string png(const Picture& picture, const std::vector<int>& filters) {
  const Header header{static_cast<std::uint32_t>(picture.width), static_cast<std::uint32_t>(picture.height), 8,
                      picture.channels == 4 ? 6 : 2, 0};
  return png(header, compress(picture.filtered(filters)));
}

// Mostly clear, like a sheet: a few blocks of noise and soft edges.
Picture sheetLike(int width, int height, int channels, unsigned seed) {
  std::mt19937 random(seed);
  Picture picture{width, height, channels, std::vector<unsigned char>(static_cast<std::size_t>(width * height * channels), 0)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Blocks are 5 pixels wide and 3 high, one in four filled. In rows 0 to 2 that is x 0 to 4,
      // then 20 to 24; three rows further down the pattern shifts left by one block. Alpha gets
      // noise too, so filled blocks are partly transparent.
      const bool inside = (x / 5 + y / 3) % 4 == 0;
      for (int k = 0; k < channels; ++k)
        picture.pixels[static_cast<std::size_t>((y * width + x) * channels + k)] =
            inside ? static_cast<unsigned char>(random()) : 0;
    }
  }
  return picture;
}

// The reference result, brought to RGBA byte order so it can be compared directly. The final 1
// lets SDL_image close the stream; the returned surface belongs to the caller.
SDL_Surface* generalDecode(const std::string& bytes) {
  SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  if (!decoded) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(decoded);
  return rgba;
}

// Both decoders give the same pixels, row by row.
void expectSameAsGeneral(const std::string& bytes, const std::string& what) {
  SDL_Surface* fast = PngDecoder::decode(bytes);
  SDL_Surface* general = generalDecode(bytes);
  ASSERT_NE(fast, nullptr) << what;
  ASSERT_NE(general, nullptr) << what;
  EXPECT_EQ(fast->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32)) << what;
  ASSERT_EQ(fast->w, general->w) << what;
  ASSERT_EQ(fast->h, general->h) << what;
  // Compared by row, since the two surfaces may have different pitches and the padding after a row
  // means nothing. For RGB pictures this also demands an alpha of 255, which the conversion gives
  // the general surface.
  for (int y = 0; y < fast->h; ++y) {
    const auto* a = static_cast<const unsigned char*>(fast->pixels) + y * fast->pitch;
    const auto* b = static_cast<const unsigned char*>(general->pixels) + y * general->pitch;
    ASSERT_EQ(std::string(reinterpret_cast<const char*>(a), static_cast<std::size_t>(fast->w) * 4),
              std::string(reinterpret_cast<const char*>(b), static_cast<std::size_t>(general->w) * 4))
        << what << ", row " << y;
  }
  SDL_FreeSurface(fast);
  SDL_FreeSurface(general);
}

struct FilterCase {
  int width, height, channels;
  std::vector<int> filters;
};
// Several lists open with filter 3 or 4, so the first row is predicted with nothing above it. The
// 1x5 case goes through all five filters at a width where no pixel has a left neighbour.
const FilterCase kFilterCases[] = {
    {1, 1, 4, {0}},          {1, 5, 4, {4, 3, 2, 1, 0}}, {7, 3, 4, {1}},     {7, 3, 4, {3}},
    {33, 17, 4, {4}},        {33, 17, 4, {0, 1, 2, 3, 4}}, {40, 30, 4, {2, 4}}, {5, 9, 3, {0, 1, 2, 3, 4}},
    {31, 12, 3, {4}},        {2, 2, 3, {3, 1}},
};

TEST(PngDecoder, GivesTheGeneralDecodersPixelsForEveryFilterAndSize) {
  unsigned seed = 1;
  for (const FilterCase& c : kFilterCases) {
    const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height) + " with " +
                             std::to_string(c.channels) + " channels, filter " + std::to_string(c.filters[0]);
    expectSameAsGeneral(png(sheetLike(c.width, c.height, c.channels, seed++), c.filters), what + ", sheet");
    // Taken for its size and channels alone: the loop below overwrites all its bytes, so that no
    // clear areas are left.
    Picture noise = sheetLike(c.width, c.height, c.channels, seed++);
    std::mt19937 random(seed);
    for (unsigned char& byte : noise.pixels) byte = static_cast<unsigned char>(random());
    expectSameAsGeneral(png(noise, c.filters), what + ", noise");
  }
}

// Undone straight into a texture's rows (ARGB8888, rows wider than the picture): the decoded
// pixels with red and blue swapped, nothing written past a row's end, and whether all are opaque.
TEST(PngDecoder, UndoesRowsStraightIntoATexturesOrder) {
  unsigned seed = 1;
  for (const FilterCase& c : kFilterCases) {
    for (const bool opaque : {false, true}) {
      SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " with " + std::to_string(c.channels) +
                   " channels, filter " + std::to_string(c.filters[0]) + (opaque ? ", opaque" : ""));
      Picture picture = sheetLike(c.width, c.height, c.channels, seed++);
      // Byte 3 of each RGBA pixel is its alpha. Three-channel pictures have none and need no
      // change.
      if (c.channels == 4 && opaque)
        for (std::size_t i = 3; i < picture.pixels.size(); i += 4) picture.pixels[i] = 255;
      const std::string bytes = png(picture, c.filters);
      SDL_Surface* decoded = PngDecoder::decode(bytes);
      std::optional<PngDecoder::Inflated> inflated = PngDecoder::inflate(bytes);
      ASSERT_NE(decoded, nullptr);
      ASSERT_TRUE(inflated);
      // Each row gets 12 bytes of padding, filled with 0xab as a marker: a picture 7 pixels wide
      // uses 28 bytes of a 40-byte row.
      const int pitch = c.width * 4 + 12;
      std::vector<unsigned char> texture(static_cast<std::size_t>(pitch * c.height), 0xab);
      const std::optional<bool> allOpaque = PngDecoder::undoAsArgb(*inflated, texture.data(), pitch);
      ASSERT_TRUE(allOpaque);
      // RGB has no alpha and so always counts as opaque. Sheets larger than one block hold clear
      // pixels; the 1x1 sheet is a single noise pixel, so its seed must give it an alpha below
      // 255.
      EXPECT_EQ(*allOpaque, c.channels == 3 || opaque);
      for (int y = 0; y < c.height; ++y) {
        const unsigned char* row = texture.data() + y * pitch;
        const auto* rgba = static_cast<const unsigned char*>(decoded->pixels) + y * decoded->pitch;
        for (int x = 0; x < c.width; ++x) {
          const unsigned char* argb = row + 4 * x;
          // On a little-endian machine ARGB8888 lies in memory as blue, green, red, alpha, hence
          // the swapped indexes 2 and 0.
          ASSERT_EQ((std::array<int, 4>{argb[0], argb[1], argb[2], argb[3]}),
                    (std::array<int, 4>{rgba[4 * x + 2], rgba[4 * x + 1], rgba[4 * x], rgba[4 * x + 3]}))
              << "row " << y << ", pixel " << x;
        }
        EXPECT_TRUE(std::all_of(row + c.width * 4, row + pitch, [](unsigned char b) { return b == 0xab; }));
      }
      SDL_FreeSurface(decoded);
    }
  }
  Picture picture = sheetLike(9, 6, 4, 3);
  std::string badFilter = picture.filtered({4, 1});
  // Byte 0 is the first row's filter, and PNG's filters end at 4.
  badFilter[0] = 5;
  const std::optional<PngDecoder::Inflated> damaged =
      PngDecoder::inflate(png(Header{9, 6}, compress(badFilter)));
  ASSERT_TRUE(damaged);  // its stream is whole: only the filter is unknown
  std::vector<unsigned char> texture(9 * 6 * 4);
  // An empty result means the rows could not be undone, which a caller must tell apart from false,
  // meaning that some pixel is not opaque.
  EXPECT_EQ(PngDecoder::undoAsArgb(*damaged, texture.data(), 9 * 4), std::nullopt);
}

TEST(PngDecoder, ReadsWhatTheGeneralEncoderWrites) {
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, 61, 47, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(source, nullptr);
  std::mt19937 random(9);
  auto* pixels = static_cast<unsigned char*>(source->pixels);
  for (int y = 0; y < source->h; ++y)
    for (int x = 0; x < source->w * 4; ++x)
      pixels[y * source->pitch + x] = (x / 4 + y) % 7 < 3 ? static_cast<unsigned char>(random()) : 0;
  std::vector<char> buffer(1 << 20);
  SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
  // The 0 leaves the stream open, because its position, read next, is the number of bytes written.
  // The buffer of 1 MiB is ample for 61 * 47 * 4 = 11468 bytes of pixels.
  ASSERT_EQ(IMG_SavePNG_RW(source, out, 0), 0);
  const std::string bytes(buffer.data(), static_cast<std::size_t>(SDL_RWtell(out)));
  SDL_RWclose(out);
  SDL_FreeSurface(source);
  expectSameAsGeneral(bytes, "written by the general encoder");
}

// Whatever it does not take it leaves to the general decoder, and broken bytes never crash it.
TEST(PngDecoder, LeavesOtherKindsAndBrokenBytesAlone) {
  const Picture picture = sheetLike(9, 6, 4, 3);
  const std::string compressed = compress(picture.filtered({4, 1}));
  const Header good{9, 6};
  const std::string whole = png(good, compressed);
  // If this file did not decode, the refusals below would prove nothing, since they are made from
  // the same stream and header.
  SDL_Surface* fixture = PngDecoder::decode(whole);
  ASSERT_NE(fixture, nullptr);  // the fixture itself decodes
  SDL_FreeSurface(fixture);

  std::string badChecksum = compressed;
  // The last byte belongs to the zlib stream's Adler-32 checksum, so the pixels still inflate
  // correctly and the checksum alone is wrong.
  badChecksum.back() = static_cast<char>(badChecksum.back() ^ 1);
  std::string badFilter = picture.filtered({4, 1});
  badFilter[0] = 5;
  // A row here takes 9 * 4 + 1 = 37 bytes, so the stream holds 6 * 37 = 222. A height of 7 would
  // need 259 and a height of 5 just 185; both mismatches are refused. The later entries are kinds
  // the fast decoder declines by their header or by a tRNS chunk.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"no bytes", ""},
      {"not a PNG", "GIF89a and more bytes than a header needs"},
      {"cut in the middle of the pixels", whole.substr(0, whole.size() / 2)},
      {"cut after the signature", whole.substr(0, 8)},
      {"a taller header than the pixels", png(Header{9, 7}, compressed)},
      {"a shorter header than the pixels", png(Header{9, 5}, compressed)},
      {"a wrong checksum", png(good, badChecksum)},
      {"an unknown filter", png(good, compress(badFilter))},
      {"no width", png(Header{0, 6}, compressed)},
      {"a side past the largest", png(Header{PngDecoder::kMaxSide + 1, 1}, compressed)},
      {"a side past 2^31", png(Header{0x80000001u, 1}, compressed)},
      {"16 bits a channel", png(Header{9, 6, 16}, compressed)},
      {"a palette", png(Header{9, 6, 8, 3}, compressed)},
      {"grey", png(Header{9, 6, 8, 0}, compressed)},
      {"interlaced", png(Header{9, 6, 8, 6, 1}, compressed)},
      {"a transparent colour", png(Header{9, 6, 8, 2}, compress(sheetLike(9, 6, 3, 4).filtered({0})), "tRNS")},
  };
  for (const auto& c : cases) {
    SDL_Surface* surface = PngDecoder::decode(c.bytes);
    EXPECT_EQ(surface, nullptr) << c.what;
    // SDL accepts null here, so this matters just when the expectation above has failed.
    SDL_FreeSurface(surface);
  }
  // A chunk whose length runs past the end of the bytes.
  std::string overlong = whole;
  // 8 bytes of signature, then IHDR with 12 bytes of framing and 13 of data, put the next chunk at
  // 33. A top byte of 0x7f announces over two billion bytes.
  overlong[8 + 12 + 13] = '\x7f';  // the first IDAT's length, its highest byte
  EXPECT_EQ(PngDecoder::decode(overlong), nullptr);
}

// The largest single block SDL is asked for while it is installed: what a picture reserves.
class LargestBlock {
public:
  // The current functions must be saved before they are replaced, as the new ones call through
  // them. SDL takes plain function pointers, so the lambdas capture nothing and the state is
  // static. Hence one instance at a time: a second would save the first one's lambdas as the
  // originals, and they would then call themselves without end.
  LargestBlock() {
    SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
    largest_ = 0;
    SDL_SetMemoryFunctions(
        [](std::size_t size) { return malloc_(note(size)); },
        [](std::size_t count, std::size_t size) {
          note(count * size);
          return calloc_(count, size);
        },
        [](void* block, std::size_t size) { return realloc_(block, note(size)); }, free_);
  }
  // Blocks handed out meanwhile came from the saved functions, so they can still be freed after
  // this.
  ~LargestBlock() { SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_); }
  static std::size_t bytes() { return largest_; }

private:
  // Returns the size unchanged so that it can wrap an argument. It keeps the largest single
  // request, not a sum, so many small blocks don't add up to a large one.
  static std::size_t note(std::size_t size) {
    largest_ = std::max(largest_, size);
    return size;
  }
  static inline SDL_malloc_func malloc_;
  static inline SDL_calloc_func calloc_;
  static inline SDL_realloc_func realloc_;
  static inline SDL_free_func free_;
  static inline std::size_t largest_ = 0;
};

// Every PNG a texture is made from, of the fast kind or not, is refused before its pixels are reserved
// when its stream cannot hold what its header announces; honest ones of every kind still decode.
TEST(PngDecoder, PicturesAnnouncingMoreThanTheirStreamHoldsReserveNothing) {
  const std::string fewBytes = compress(std::string(64, '\0'));
  // 16384 x 16384 pixels of 4 bytes would be 1 GiB, against a stream that inflates to 64 bytes. In
  // the last entry the data is complete: 20000 one-bit pixels take 2500 bytes plus the filter
  // byte, 2501 for each row.
  const struct {
    const char* what;
    std::string bytes;
  } announced[] = {
      {"the fast kind", png(Header{16384, 16384}, fewBytes)},
      {"interlaced", png(Header{16384, 16384, 8, 6, 1}, fewBytes)},
      {"16 bits a channel", png(Header{16384, 16384, 16, 6}, fewBytes)},
      {"grey, one bit a pixel", png(Header{65536, 65536, 1, 0}, fewBytes)},
      {"a palette", png(Header{16384, 16384, 8, 3}, fewBytes, "PLTE")},
      // The stream holds every pixel, but no texture is that large.
      {"a side past the largest", png(Header{20000, 20000, 1, 0}, compress(std::string(20000 * 2501, '\0')))},
  };
  for (const auto& c : announced) {
    // Must live until the load is over; a new one each round also sets the maximum back to 0. It
    // sees just what is requested through SDL's allocator.
    const LargestBlock largest;
    EXPECT_EQ(platform::Texture::fromEncoded(c.bytes), nullptr) << c.what;
    EXPECT_LT(LargestBlock::bytes(), std::size_t{1} << 20) << c.what;
  }

  // Mostly zeros, so the stream is as small as deflate makes it.
  const struct {
    const char* what;
    Header header;
    std::size_t rawBytes;
  } honest[] = {
      {"grey, one bit a pixel", {4096, 4096, 1, 0}, 4096 * (512 + 1)},
      {"grey", {1000, 900, 8, 0}, 900 * (1000 + 1)},
      {"16 bits a channel", {300, 200, 16, 6}, 200 * (300 * 8 + 1)},
  };
  for (const auto& c : honest) {
    const platform::TexturePtr texture = platform::Texture::fromEncoded(png(c.header, compress(std::string(c.rawBytes, '\0'))));
    ASSERT_NE(texture, nullptr) << c.what;
    EXPECT_EQ(texture->getPixelsWide(), static_cast<int>(c.header.width)) << c.what;
    EXPECT_EQ(texture->getPixelsHigh(), static_cast<int>(c.header.height)) << c.what;
  }
}

// Fills a one-colour RGB picture and writes it with the given function, which must return 0 on
// success and leave the stream open so its position can be read. Returns an empty string when
// saving fails, so callers check for that first.
std::string encodedBy(int (*save)(SDL_Surface*, SDL_RWops*, int), int width, int height)
{
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
  SDL_FillRect(source, nullptr, SDL_MapRGB(source->format, 20, 90, 200));
  std::vector<char> buffer(1 << 16);
  SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
  const int failed = save(source, out, 0);
  const std::string bytes(buffer.data(), failed ? 0 : static_cast<std::size_t>(SDL_RWtell(out)));
  SDL_RWclose(out);
  SDL_FreeSurface(source);
  return bytes;
}

// Pictures come as PNG or JPEG: other kinds never reach the general decoder's loaders, and a JPEG
// wider or taller than any texture is refused before its pixels are reserved.
TEST(PngDecoder, TheGeneralDecoderTakesOnlyPngAndJpegOfATexturesSize)
{
  // Fits the JPEG writer, which also wants a quality, to the three-argument form encodedBy takes.
  const auto jpeg = [](SDL_Surface* surface, SDL_RWops* out, int) { return IMG_SaveJPG_RW(surface, out, 0, 90); };
  const std::string small = encodedBy(jpeg, 16, 8);
  ASSERT_FALSE(small.empty());
  ASSERT_TRUE(platform::Texture::fromEncoded(small)) << "the fixture decodes";
  std::string huge = small;
  // FF C0 opens the baseline frame header: two bytes of marker, two of length, one of precision,
  // then height and width in two bytes each, so the sizes start at offset 5. Searching from 2
  // skips the marker that opens the file. 0x4E20 is 20000, and four bytes replace four, so nothing
  // else moves.
  const std::size_t frame = huge.find("\xFF\xC0", 2);
  ASSERT_NE(frame, std::string::npos);
  huge.replace(frame + 5, 4, std::string("\x4E\x20\x4E\x20", 4));  // 20000 x 20000
  const std::string bmp = encodedBy([](SDL_Surface* surface, SDL_RWops* out, int) { return SDL_SaveBMP_RW(surface, out, 0); }, 16, 8);
  ASSERT_FALSE(bmp.empty());

  const struct {
    const char* what;
    std::string bytes;
  } refused[] = {
      {"a JPEG past the largest side", huge},
      {"a bitmap", bmp},
      {"a drawing", "<svg></svg>"},
  };
  for (const auto& c : refused) {
    const LargestBlock largest;
    // The bitmap is a valid picture, so its refusal comes from its kind; the JPEG is refused for
    // its announced size, as the same file with its true size decoded above.
    EXPECT_EQ(platform::Texture::fromEncoded(c.bytes), nullptr) << c.what;
    EXPECT_LT(LargestBlock::bytes(), std::size_t{1} << 20) << c.what;
  }
}

}  // namespace
