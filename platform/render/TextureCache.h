#pragma once

#include "platform/render/Texture.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

// Textures by name, loaded once through the search paths. ".cat" files are PNG bytes and
// decode like any other image (the decoder goes by content, not by extension).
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
  void removeTextureForKey(const std::string& key);
  void removeAllTextures();

 private:
  std::unordered_map<std::string, TexturePtr> textures_;
};

}  // namespace platform
