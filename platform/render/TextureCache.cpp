/*
 * Maps names to textures and fills the map from files, encoded bytes or ready-made textures;
 * Base64 text is decoded first and then joins the encoded-bytes route. A load that fails stores
 * nothing, so the next addImage for that name tries the file again. Releasing pixels leaves the
 * map entries in place, while removal drops the entries themselves.
 */
#include "platform/render/TextureCache.h"

#include "platform/services/Crypto.h"
#include "platform/services/FileUtils.h"

#include <fstream>
#include <unordered_set>

namespace platform {

TextureCache& TextureCache::instance() {
  static TextureCache cache;
  return cache;
}

namespace {

// The first bytes of a file, which for a PNG give its size.
std::optional<std::string> headOf(const std::string& name) {
  const std::optional<std::string> path = FileUtils::instance().fullPathForFilename(name);
  if (!path) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  std::string head(Texture::kPngHeadSize, '\0');
  // A file shorter than the head fails the read and gives nullopt, so addImage moves on to reading
  // it whole.
  if (!in.read(head.data(), static_cast<std::streamsize>(head.size()))) return std::nullopt;
  return head;
}

}  // namespace

TexturePtr TextureCache::addImage(const std::string& name) {
  if (TexturePtr cached = getTextureForKey(name)) return cached;
  // A PNG is read when it is first drawn, so a screen that never draws a sheet never reads it.
  if (const std::optional<std::string> head = headOf(name)) {
    // The lambda captures the name by value because the texture keeps it for a read that comes
    // after this call has returned.
    TexturePtr texture =
        Texture::fromPngSource(*head, [name] { return FileUtils::instance().getDataFromFile(name); });
    if (texture) {
      textures_[name] = texture;
      return texture;
    }
  }
  // Reached when the head could not be read or gave no texture, as with other image formats.
  std::optional<std::string> bytes = FileUtils::instance().getDataFromFile(name);
  if (!bytes) return nullptr;
  TexturePtr texture = Texture::fromEncodedLazily(std::move(*bytes));
  if (texture) textures_[name] = texture;
  return texture;
}

TexturePtr TextureCache::addImageData(const std::string& key, std::string_view bytes) {
  // The view is copied into an owned string, so the caller's buffer need not outlive the call.
  TexturePtr texture = Texture::fromEncodedLazily(std::string(bytes));
  if (texture) textures_[key] = texture;
  return texture;
}

TexturePtr TextureCache::addBase64Image(const std::string& key, std::string_view base64) {
  std::optional<std::string> bytes = Crypto::base64Decode(base64);
  if (!bytes) return nullptr;
  return addImageData(key, *bytes);
}

void TextureCache::addTexture(const std::string& key, TexturePtr texture) {
  if (texture) textures_[key] = std::move(texture);
}

TexturePtr TextureCache::getTextureForKey(const std::string& key) const {
  auto found = textures_.find(key);
  return found == textures_.end() ? nullptr : found->second;
}

int TextureCache::releaseUnusedSince(std::uint64_t frame) {
  int released = 0;
  for (const auto& [name, texture] : textures_) {
    // The comparison is strict: with frame 10, a texture last used in frame 9 is a candidate and
    // one used in frame 10 stays.
    if (texture->getLastUse() < frame && texture->holdsPixels() && texture->release()) ++released;
  }
  return released;
}

void TextureCache::removeTextureForKey(const std::string& key) { textures_.erase(key); }

void TextureCache::removeAllTextures() { textures_.clear(); }

std::size_t TextureCache::heldPixels() const {
  std::unordered_set<const Texture*> counted;
  std::size_t pixels = 0;
  for (const auto& [key, texture] : textures_) {
    // One texture may sit under several keys; a 100 by 50 texture stored twice adds 5000, not
    // 10000.
    if (texture->holdsPixels() && counted.insert(texture.get()).second) {
      pixels += static_cast<std::size_t>(texture->getPixelsWide()) * static_cast<std::size_t>(texture->getPixelsHigh());
    }
  }
  return pixels;
}

}  // namespace platform
