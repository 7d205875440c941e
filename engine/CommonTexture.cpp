/*
 * Turns encoded image text into textures, looks up cached sprite frames and maps format names to
 * pixel formats. Failures differ by function: bad image data throws, whereas an unknown format
 * name is an ordinary empty result that the caller must check.
 */
#include "engine/CommonTexture.h"

#include "engine/ScriptError.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/services/Crypto.h"

#include <map>

namespace Common {

platform::TexturePtr createTextureFromData(const std::string& data, const std::string&) {
    if (data.empty()) {
        throw ScriptError("createTextureFromData: no data");
    }
    const auto bytes = platform::Crypto::base64Decode(data);
    // Text that is not Base64 and bytes that are not an image both end as a null texture, so they
    // share one error below.
    platform::TexturePtr texture = bytes ? platform::Texture::fromEncoded(*bytes) : nullptr;
    if (!texture) {
        throw ScriptError("createTextureFromData: not an image");
    }
    return texture;
}

platform::SpriteFramePtr getSpriteFrameByName(const std::string& frameName) {
    return platform::SpriteFrameCache::instance().getSpriteFrameByName(frameName);
}

std::optional<platform::PixelFormat> toTextureFormat(const std::string& name) {
    using platform::PixelFormat;
    // Built once, on the first call. Names must match exactly, including case.
    static const std::map<std::string, PixelFormat> formats = {
        {"RGBA8888", PixelFormat::RGBA8888}, {"RGB888", PixelFormat::RGB888}, {"RGB565", PixelFormat::RGB565},
        {"A8", PixelFormat::A8},             {"RGBA4444", PixelFormat::RGBA4444}, {"RGB5A1", PixelFormat::RGB5A1},
    };
    const auto found = formats.find(name);
    if (found == formats.end()) {
        return std::nullopt;
    }
    return found->second;
}

} // namespace Common
