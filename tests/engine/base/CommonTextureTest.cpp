/*
 * Checks that base64 image text becomes a texture, that unusable text raises ScriptError, and that
 * format names translate to pixel formats only in their exact spelling.
 */
#include "engine/CommonTexture.h"
#include "engine/ScriptError.h"

#include <gtest/gtest.h>

namespace {

// A 1x1 PNG.
constexpr const char* ONE_PIXEL_PNG =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==";

TEST(TextureFromData, DecodesBase64Images) {
    const auto texture = Common::createTextureFromData(ONE_PIXEL_PNG);
    ASSERT_NE(texture, nullptr);
}

TEST(TextureFromData, EmptyOrBadDataIsAnError) {
    EXPECT_THROW(Common::createTextureFromData(""), ScriptError);
    EXPECT_THROW(Common::createTextureFromData("not base64!"), ScriptError);
    // Well-formed base64, unlike the line above, so the refusal has to come from the decoded bytes
    // not being an image.
    EXPECT_THROW(Common::createTextureFromData("aGVsbG8="), ScriptError);
}

TEST(TextureFormats, NamesMapToTheEngineFormats) {
    EXPECT_EQ(Common::toTextureFormat("RGBA4444"), platform::PixelFormat::RGBA4444);
    EXPECT_EQ(Common::toTextureFormat("RGB888"), platform::PixelFormat::RGB888);
    // An unknown name and a known one in the wrong case both give nullopt, not some default
    // format.
    EXPECT_EQ(Common::toTextureFormat("PVRTC4"), std::nullopt);
    EXPECT_EQ(Common::toTextureFormat("rgba4444"), std::nullopt);
    EXPECT_EQ(Common::getSpriteFrameByName("no-such-frame.png"), nullptr);
}

} // namespace
