#pragma once

#include "platform/render/PixelFormat.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/Texture.h"

#include <optional>
#include <string>

// Texture helpers of the utility hub.
namespace Common {

// A new texture from Base64-encoded image data (the decoder detects the format; the name is not
// used). Throws ScriptError for empty or undecodable data.
platform::TexturePtr createTextureFromData(const std::string& data, const std::string& name = "");

// The frame from the sprite-frame cache, or nothing.
platform::SpriteFramePtr getSpriteFrameByName(const std::string& frameName);

// The engine's pixel format of that name; nothing for a format the engine does not offer.
std::optional<platform::PixelFormat> toTextureFormat(const std::string& name);

} // namespace Common
