#pragma once

#include "platform/render/Texture.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

// Textures by name, loaded once through the search paths. ".cat" files are PNG bytes and
// decode like any other image (the decoder goes by content, not by extension). A PNG is only
// read here: it is decoded when something first draws it, and let go again by
// releaseUnusedSince once no screen draws it any more (it decodes anew when drawn again).
class TextureCache {
 public:
  static TextureCache& instance();

  // Loads the file on first use; nullptr when it is missing or does not decode.
  TexturePtr addImage(const std::string& name);
  // Decodes image bytes and caches them under the key (replacing an older entry).
  TexturePtr addImageData(const std::string& key, std::string_view bytes);
  // Base64-encoded image bytes, as servers and embedded data send them.
  TexturePtr addBase64Image(const std::string& key, std::string_view base64);
  void addTexture(const std::string& key, TexturePtr texture);

  TexturePtr getTextureForKey(const std::string& key) const;
  // Lets go of the pixels of every texture not drawn since the given frame (Texture::currentFrame)
  // that can decode them again; the number let go.
  int releaseUnusedSince(std::uint64_t frame);
  // How many pixels the cached textures hold decoded or uploaded now (each texture counted once).
  std::size_t heldPixels() const;
  void removeTextureForKey(const std::string& key);
  void removeAllTextures();

 private:
  std::unordered_map<std::string, TexturePtr> textures_;
};

}  // namespace platform
