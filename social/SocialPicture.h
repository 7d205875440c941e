#pragma once

#include "platform/render/Texture.h"
#include "social/SocialUserDefault.h"

#include <cstddef>
#include <string>

// A user's picture from outside (the host, the virtual players file): Base64 text of PNG or JPEG
// bytes, capped in text length and in pixel size before anything is decoded.
class SocialPicture {
public:
    static constexpr std::size_t MAX_TEXT_BYTES = SocialUserDefault::MAX_ICON_BYTES;
    static constexpr int MAX_SIDE = 1024;

    // The picture's texture; null for empty text, text beyond the cap, data that is not Base64,
    // not PNG or JPEG, larger than MAX_SIDE on a side, or that does not decode.
    static platform::TexturePtr decode(const std::string& base64);
};
