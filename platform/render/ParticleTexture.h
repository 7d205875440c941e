#pragma once

#include "platform/render/ParticleDefinition.h"
#include "platform/render/Texture.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Where a particle system's picture comes from.
class ParticleTexture {
 public:
  // The embedded image (Base64 of gzip'd or plain image bytes) when the definition has one, else
  // the named file beside the definition; nullptr when neither gives a picture.
  static TexturePtr load(const ParticleDefinition& definition, const std::string& plistFile);
  // A soft white disc, for definitions without a picture.
  static TexturePtr defaultDisc();
  // gzip or zlib data inflated, capped at `limit` bytes; nullopt when it is not such data or too big.
  static std::optional<std::string> inflate(std::string_view compressed, std::size_t limit = 16 * 1024 * 1024);
};

}  // namespace platform
