#include "platform/render/PngDecoder.h"

#include <libdeflate.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

namespace {

constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);

struct Header {
  int width = 0;
  int height = 0;
  int channels = 0;
};

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

std::optional<Header> readHeader(std::string_view data) {
  const std::uint32_t width = bigEndian(data, 0), height = bigEndian(data, 4);
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(data[at]); };
  const int depth = byte(8), colourType = byte(9);
  if (width == 0 || height == 0 || width > PngDecoder::kMaxSide || height > PngDecoder::kMaxSide || depth != 8 ||
      (colourType != 6 && colourType != 2) || byte(10) != 0 || byte(11) != 0 || byte(12) != 0)
    return std::nullopt;
  return Header{static_cast<int>(width), static_cast<int>(height), colourType == 6 ? 4 : 3};
}

// The header, and the compressed pixels of every IDAT chunk joined.
std::optional<Header> readChunks(std::string_view bytes, std::string& compressed) {
  if (bytes.substr(0, kSignature.size()) != kSignature) return std::nullopt;
  std::optional<Header> header;
  for (std::size_t at = kSignature.size(); at + 12 <= bytes.size();) {
    const std::uint32_t length = bigEndian(bytes, at);
    if (length > bytes.size() - at - 12) return std::nullopt;
    const std::string_view type = bytes.substr(at + 4, 4);
    const std::string_view data = bytes.substr(at + 8, length);
    if (!header) {
      if (type != "IHDR" || length != 13 || !(header = readHeader(data))) return std::nullopt;
    } else if (type == "IDAT") {
      compressed.append(data);
    } else if (type == "tRNS") {
      return std::nullopt;  // a transparent colour: left to the general decoder
    } else if (type == "IEND") {
      break;
    }
    at += 12 + length;
  }
  if (!header || compressed.empty()) return std::nullopt;
  return header;
}

int paeth(int left, int above, int aboveLeft) {
  const int toLeft = std::abs(above - aboveLeft);
  const int toAbove = std::abs(left - aboveLeft);
  const int toAboveLeft = std::abs(left + above - 2 * aboveLeft);
  if (toLeft <= toAbove && toLeft <= toAboveLeft) return left;
  return toAbove <= toAboveLeft ? above : aboveLeft;
}

bool allZero(const unsigned char* bytes, int count) {
  for (int i = 0; i < count; ++i)
    if (bytes[i]) return false;
  return true;
}

#if defined(__SSE2__)
// Four-byte pixels are undone a pixel at a time, their channels side by side in 16-bit lanes: the
// filters that depend on the pixel to the left cannot go faster than a pixel a step.
__m128i widened(const unsigned char* bytes) {
  int value = 0;
  std::memcpy(&value, bytes, 4);
  return _mm_unpacklo_epi8(_mm_cvtsi32_si128(value), _mm_setzero_si128());
}

void narrowed(__m128i lanes, unsigned char* bytes) {
  const int value = _mm_cvtsi128_si32(_mm_packus_epi16(lanes, _mm_setzero_si128()));
  std::memcpy(bytes, &value, 4);
}

__m128i absolute(__m128i lanes) { return _mm_max_epi16(lanes, _mm_sub_epi16(_mm_setzero_si128(), lanes)); }

__m128i choose(__m128i mask, __m128i yes, __m128i no) {
  return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}

// The pixel to the left and the one above it count as zero for the first pixel.
template <typename Predict>
void unfilterPixels(const unsigned char* in, const unsigned char* above, unsigned char* out, std::size_t size,
                    Predict predict) {
  const __m128i low = _mm_set1_epi16(0xff);
  __m128i left = _mm_setzero_si128();
  __m128i aboveLeft = _mm_setzero_si128();
  for (std::size_t i = 0; i < size; i += 4) {
    const __m128i up = widened(above + i);
    left = _mm_and_si128(_mm_add_epi16(widened(in + i), predict(left, up, aboveLeft)), low);
    narrowed(left, out + i);
    aboveLeft = up;
  }
}

bool unfilterFourByteRow(unsigned char type, const unsigned char* in, const unsigned char* above, unsigned char* out,
                         std::size_t size) {
  switch (type) {
    case 1:
      unfilterPixels(in, above, out, size, [](__m128i left, __m128i, __m128i) { return left; });
      return true;
    case 3:
      unfilterPixels(in, above, out, size,
                     [](__m128i left, __m128i up, __m128i) { return _mm_srli_epi16(_mm_add_epi16(left, up), 1); });
      return true;
    case 4:
      unfilterPixels(in, above, out, size, [](__m128i left, __m128i up, __m128i aboveLeft) {
        const __m128i toUp = _mm_sub_epi16(up, aboveLeft);
        const __m128i toLeft = _mm_sub_epi16(left, aboveLeft);
        const __m128i fromLeft = absolute(toUp);
        const __m128i fromUp = absolute(toLeft);
        const __m128i fromAboveLeft = absolute(_mm_add_epi16(toUp, toLeft));
        const __m128i nearest = _mm_min_epi16(fromAboveLeft, _mm_min_epi16(fromLeft, fromUp));
        // Ties go to the left, then to the one above.
        return choose(_mm_cmpeq_epi16(nearest, fromLeft), left,
                      choose(_mm_cmpeq_epi16(nearest, fromUp), up, aboveLeft));
      });
      return true;
    default:
      return false;
  }
}
#endif

// Undoes one row's filter. `above` is the row before, already undone (zeros for the first row).
template <int Bpp>
bool unfilterRow(unsigned char type, const unsigned char* in, const unsigned char* above, unsigned char* out,
                 std::size_t size) {
#if defined(__SSE2__)
  if (Bpp == 4 && unfilterFourByteRow(type, in, above, out, size)) return true;
#endif
  switch (type) {
    case 0:
      std::memcpy(out, in, size);
      return true;
    case 1:
      std::memcpy(out, in, Bpp);
      for (std::size_t i = Bpp; i < size; ++i) out[i] = static_cast<unsigned char>(in[i] + out[i - Bpp]);
      return true;
    case 2:
      for (std::size_t i = 0; i < size; ++i) out[i] = static_cast<unsigned char>(in[i] + above[i]);
      return true;
    case 3:
      for (std::size_t i = 0; i < Bpp; ++i) out[i] = static_cast<unsigned char>(in[i] + (above[i] >> 1));
      for (std::size_t i = Bpp; i < size; ++i)
        out[i] = static_cast<unsigned char>(in[i] + ((out[i - Bpp] + above[i]) >> 1));
      return true;
    case 4:
      for (std::size_t i = 0; i < Bpp; ++i) out[i] = static_cast<unsigned char>(in[i] + above[i]);
      for (std::size_t i = Bpp; i < size; i += Bpp) {
        // Sheets are mostly clear: where everything around is zero, so is the pixel.
        if (allZero(in + i, Bpp) && allZero(above + i - Bpp, 2 * Bpp) && allZero(out + i - Bpp, Bpp)) {
          std::memset(out + i, 0, Bpp);
          continue;
        }
        for (std::size_t k = i; k < i + Bpp; ++k)
          out[k] = static_cast<unsigned char>(in[k] + paeth(out[k - Bpp], above[k], above[k - Bpp]));
      }
      return true;
    default:
      return false;
  }
}

// The filtered rows lie at the end of `pixels`, which is large enough for them and for the
// picture; each row is undone into its place at the front. A row's place ends before the next
// filtered row starts, so no row is overwritten before it is read.
template <int Bpp>
bool unfilterInPlace(unsigned char* pixels, std::size_t size, const Header& header) {
  const std::size_t stride = static_cast<std::size_t>(header.width) * Bpp;
  const std::size_t target = static_cast<std::size_t>(header.width) * 4;
  const unsigned char* raw = pixels + size - static_cast<std::size_t>(header.height) * (stride + 1);
  std::vector<unsigned char> row(stride + 1);   // the filtered row, out of the way of the pixels
  std::vector<unsigned char> rows(Bpp == 4 ? 0 : 2 * stride);  // RGB: the row undone and the one before
  const std::vector<unsigned char> zeros(stride, 0);
  const unsigned char* above = zeros.data();
  for (int y = 0; y < header.height; ++y) {
    std::memcpy(row.data(), raw + static_cast<std::size_t>(y) * (stride + 1), stride + 1);
    unsigned char* into = pixels + static_cast<std::size_t>(y) * target;
    unsigned char* out = Bpp == 4 ? into : rows.data() + (y % 2) * stride;
    if (!unfilterRow<Bpp>(row[0], row.data() + 1, above, out, stride)) return false;
    if constexpr (Bpp == 3) {
      for (int x = 0; x < header.width; ++x) {
        std::memcpy(into + 4 * x, out + 3 * x, 3);
        into[4 * x + 3] = 255;
      }
    }
    above = out;
  }
  return true;
}

// A surface over pixels from SDL_SIMDAlloc, which it then owns: SDL frees them with it.
SDL_Surface* surfaceOwning(unsigned char* pixels, const Header& header) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, header.width, header.height, 32,
                                                            header.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    SDL_SIMDFree(pixels);
    return nullptr;
  }
  surface->flags = (surface->flags & ~SDL_PREALLOC) | SDL_SIMD_ALIGNED;
  return surface;
}

// One undone row as ARGB8888 (blue, green, red, alpha in memory); the pixels' alphas anded.
template <int Bpp>
std::uint32_t writeArgbRow(const unsigned char* in, int width, unsigned char* out) {
  std::uint32_t alpha = 0xff000000u;
  for (int x = 0; x < width; ++x) {
    const unsigned char* pixel = in + static_cast<std::size_t>(x) * Bpp;
    std::uint32_t argb = 0;
    if constexpr (Bpp == 4) {
      std::uint32_t rgba = 0;
      std::memcpy(&rgba, pixel, 4);
      argb = (rgba & 0xff00ff00u) | ((rgba >> 16) & 0xffu) | ((rgba & 0xffu) << 16);
    } else {
      argb = 0xff000000u | std::uint32_t{pixel[0]} << 16 | std::uint32_t{pixel[1]} << 8 | pixel[2];
    }
    std::memcpy(out + static_cast<std::size_t>(x) * 4, &argb, 4);
    alpha &= argb;
  }
  return alpha;
}

// Each row undone into one of two small rows (the one before stays for the next row's filter),
// then written out in the target's order while it is still at hand.
template <int Bpp>
std::optional<bool> undoRowsAsArgb(const unsigned char* raw, const Header& header, unsigned char* pixels, int pitch) {
  const std::size_t stride = static_cast<std::size_t>(header.width) * Bpp;
  std::vector<unsigned char> rows(2 * stride);
  const std::vector<unsigned char> zeros(stride, 0);
  const unsigned char* above = zeros.data();
  std::uint32_t alpha = 0xff000000u;
  for (int y = 0; y < header.height; ++y) {
    const unsigned char* in = raw + static_cast<std::size_t>(y) * (stride + 1);
    unsigned char* out = rows.data() + (y % 2) * stride;
    if (!unfilterRow<Bpp>(in[0], in + 1, above, out, stride)) return std::nullopt;
    alpha &= writeArgbRow<Bpp>(out, header.width, pixels + static_cast<std::ptrdiff_t>(y) * pitch);
    above = out;
  }
  return alpha == 0xff000000u;
}

Header headerOf(const PngDecoder::Inflated& picture) {
  return Header{picture.width, picture.height, picture.channels};
}

std::size_t rawSizeOf(const Header& header) {
  return static_cast<std::size_t>(header.height) * (static_cast<std::size_t>(header.width) * header.channels + 1);
}

}  // namespace

std::optional<PngDecoder::Inflated> PngDecoder::inflate(std::string_view bytes) {
  std::string compressed;
  const std::optional<Header> header = readChunks(bytes, compressed);
  if (!header) return std::nullopt;
  const std::size_t rawSize = rawSizeOf(*header);
  if (rawSize / PngDecoder::kMaxInflateRatio > compressed.size()) return std::nullopt;
  // One block for the filtered rows and the pixels: they are undone in place, so no picture-sized
  // memory is reserved, cleared or given back beside the one the surface keeps.
  Inflated picture{header->width, header->height, header->channels,
                   std::max(rawSize, static_cast<std::size_t>(header->height) * header->width * 4)};
  picture.block.reset(static_cast<unsigned char*>(SDL_SIMDAlloc(picture.size)));
  if (!picture.block) return std::nullopt;
  const std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> inflater(
      libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
  // Exactly the filtered rows, and a whole stream whose checksum holds.
  const bool inflated = inflater && libdeflate_zlib_decompress(inflater.get(), compressed.data(), compressed.size(),
                                                               picture.block.get() + picture.size - rawSize, rawSize,
                                                               nullptr) == LIBDEFLATE_SUCCESS;
  if (!inflated) return std::nullopt;
  return picture;
}

SDL_Surface* PngDecoder::toSurface(Inflated picture) {
  const Header header = headerOf(picture);
  unsigned char* pixels = picture.block.get();
  const bool undone = header.channels == 4 ? unfilterInPlace<4>(pixels, picture.size, header)
                                           : unfilterInPlace<3>(pixels, picture.size, header);
  return undone ? surfaceOwning(picture.block.release(), header) : nullptr;
}

std::optional<bool> PngDecoder::undoAsArgb(const Inflated& picture, void* pixels, int pitch) {
  const Header header = headerOf(picture);
  const unsigned char* raw = picture.block.get() + picture.size - rawSizeOf(header);
  auto* target = static_cast<unsigned char*>(pixels);
  return header.channels == 4 ? undoRowsAsArgb<4>(raw, header, target, pitch)
                              : undoRowsAsArgb<3>(raw, header, target, pitch);
}

SDL_Surface* PngDecoder::decode(std::string_view bytes) {
  std::optional<Inflated> picture = inflate(bytes);
  return picture ? toSurface(std::move(*picture)) : nullptr;
}

}  // namespace platform
