#include "platform/render/PngDecoder.h"

#include <libdeflate.h>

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

// Undoes one row's filter. `above` is the row before, already undone (zeros for the first row).
template <int Bpp>
bool unfilterRow(unsigned char type, const unsigned char* in, const unsigned char* above, unsigned char* out,
                 std::size_t size) {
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

template <int Bpp>
bool unfilterRows(const unsigned char* raw, const Header& header, SDL_Surface* surface) {
  const std::size_t stride = static_cast<std::size_t>(header.width) * Bpp;
  const std::vector<unsigned char> zeros(stride, 0);
  std::vector<unsigned char> rows(Bpp == 4 ? 0 : 2 * stride);  // the row undone and the one before it
  const unsigned char* above = zeros.data();
  auto* pixels = static_cast<unsigned char*>(surface->pixels);
  for (int y = 0; y < header.height; ++y) {
    const unsigned char* in = raw + static_cast<std::size_t>(y) * (stride + 1);
    unsigned char* target = pixels + static_cast<std::size_t>(y) * surface->pitch;
    unsigned char* out = Bpp == 4 ? target : rows.data() + (y % 2) * stride;
    if (!unfilterRow<Bpp>(in[0], in + 1, above, out, stride)) return false;
    if constexpr (Bpp == 3) {
      for (int x = 0; x < header.width; ++x) {
        std::memcpy(target + 4 * x, out + 3 * x, 3);
        target[4 * x + 3] = 255;
      }
    }
    above = out;
  }
  return true;
}

}  // namespace

SDL_Surface* PngDecoder::decode(std::string_view bytes) {
  std::string compressed;
  const std::optional<Header> header = readChunks(bytes, compressed);
  if (!header) return nullptr;
  const std::size_t stride = static_cast<std::size_t>(header->width) * header->channels;
  const std::size_t rawSize = static_cast<std::size_t>(header->height) * (stride + 1);
  if (rawSize / PngDecoder::kMaxInflateRatio > compressed.size()) return nullptr;
  const std::unique_ptr<unsigned char[]> raw(new unsigned char[rawSize]);  // left unset: the inflater fills it
  const std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> inflater(
      libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
  // Exactly the filtered rows, and a whole stream whose checksum holds.
  if (!inflater || libdeflate_zlib_decompress(inflater.get(), compressed.data(), compressed.size(), raw.get(),
                                              rawSize, nullptr) != LIBDEFLATE_SUCCESS)
    return nullptr;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, header->width, header->height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  const bool undone = header->channels == 4 ? unfilterRows<4>(raw.get(), *header, surface)
                                            : unfilterRows<3>(raw.get(), *header, surface);
  if (!undone) {
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return surface;
}

}  // namespace platform
