/*
 * Tries a definition's embedded picture first and falls back to image files by name. Embedded text
 * is stripped of whitespace, Base64 decoded, inflated if it can be and handed to the image
 * decoder; if no texture comes of it, the file name gets its turn. The fallback disc is computed
 * once, on the first request, and the same texture is handed out from then on.
 */
#include "platform/render/ParticleTexture.h"

#include "platform/render/TextureCache.h"
#include "platform/services/Crypto.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>

namespace platform {

std::optional<std::string> ParticleTexture::inflate(std::string_view compressed, std::size_t limit) {
  z_stream stream{};
  if (inflateInit2(&stream, 15 + 32) != Z_OK) return std::nullopt;  // 32: gzip or zlib header
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
  stream.avail_in = static_cast<uInt>(compressed.size());
  std::string out;
  char buffer[16384];
  int status = Z_OK;
  // Input that stops short ends the loop too: zlib can make no progress, answers Z_BUF_ERROR, and
  // the missing Z_STREAM_END turns the result into nullopt.
  while (status == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    status = ::inflate(&stream, Z_NO_FLUSH);
    out.append(buffer, sizeof buffer - stream.avail_out);
    // Tested after the append, so `out` may pass the limit by up to one buffer before the loop
    // stops. This also overrides Z_STREAM_END, so a complete but oversized stream is refused.
    if (out.size() > limit) status = Z_MEM_ERROR;
  }
  inflateEnd(&stream);
  if (status != Z_STREAM_END) return std::nullopt;
  return out;
}

TexturePtr ParticleTexture::load(const ParticleDefinition& definition, const std::string& plistFile) {
  if (!definition.textureImageData.empty()) {
    std::string base64 = definition.textureImageData;
    std::erase_if(base64, [](char c) { return c == '\n' || c == '\r' || c == ' ' || c == '\t'; });
    if (std::optional<std::string> bytes = Crypto::base64Decode(base64)) {
      std::optional<std::string> image = inflate(*bytes);
      // Bytes that do not inflate are taken to be a plain image already.
      if (TexturePtr texture = Texture::fromEncoded(image ? *image : *bytes)) return texture;
    }
  }
  if (definition.textureFileName.empty()) return nullptr;
  const auto slash = plistFile.find_last_of('/');
  // The slash stays: "fx/fire.plist" gives "fx/".
  const std::string folder = slash == std::string::npos ? "" : plistFile.substr(0, slash + 1);
  if (TexturePtr texture = TextureCache::instance().addImage(folder + definition.textureFileName)) return texture;
  return TextureCache::instance().addImage(definition.textureFileName);
}

TexturePtr ParticleTexture::defaultDisc() {
  static TexturePtr disc = [] {
    constexpr int kSize = 32;
    TexturePtr texture = Texture::createBlank(kSize, kSize);
    SDL_Surface* surface = texture->getSurface();
    for (int y = 0; y < kSize; ++y) {
      auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
      for (int x = 0; x < kSize; ++x) {
        // Measured from pixel centres, so the disc is symmetric: column 0 gives -0.96875 and
        // column 31 gives 0.96875.
        const float dx = (x + 0.5f - kSize / 2.0f) / (kSize / 2.0f), dy = (y + 0.5f - kSize / 2.0f) / (kSize / 2.0f);
        const float alpha = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
        Uint8* pixel = row + x * 4;
        pixel[0] = pixel[1] = pixel[2] = 255;
        pixel[3] = static_cast<Uint8>(alpha * 255);
      }
    }
    texture->markDirty();
    return texture;
  }();
  return disc;
}

}  // namespace platform
