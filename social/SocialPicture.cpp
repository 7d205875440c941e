/*
 * Turns Base64 text into a texture through checks that run from cheap to costly: text length,
 * Base64, the width and height in the image header, then the pixels.
 */
#include "social/SocialPicture.h"

#include "platform/render/ImageHeader.h"
#include "platform/services/Crypto.h"

platform::TexturePtr SocialPicture::decode(const std::string& base64) {
    if (base64.empty() || base64.size() > MAX_TEXT_BYTES) return nullptr;
    const auto bytes = platform::Crypto::base64Decode(base64);
    if (!bytes) return nullptr;
    const auto header = platform::ImageHeader::read(*bytes);
    if (!header || header->width > MAX_SIDE || header->height > MAX_SIDE) return nullptr;
    return platform::Texture::fromEncoded(*bytes);
}
