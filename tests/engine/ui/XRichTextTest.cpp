/*
 * Checks how rich text made of JSON tags is broken into lines, placed and measured. Pictures of a
 * stated size stand in for words, so the expected positions do not depend on any font. Each test
 * gives 100 as the room for a line.
 */
#include "engine/ui/XRichText.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/UiLayoutParser.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/Texture.h"

namespace {

// Builds one tag; tags are simply written one after another, with no list around them.
std::string sprite(int width, int height)
{
    return "{\"type\":\"sprite\",\"value\":\"rt.png\",\"width\":" + std::to_string(width) +
           ",\"height\":" + std::to_string(height) + "}";
}

class XRichTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UiLayoutParser::MinScale = 1;
        platform::SpriteFrameCache::instance().addSpriteFrame(
            platform::SpriteFrame::create(platform::Texture::createBlank(10, 10), {0, 0, 10, 10}), "rt.png");
    }
    void TearDown() override { platform::SpriteFrameCache::instance().removeSpriteFrameByName("rt.png"); }
};

TEST_F(XRichTextTest, LinesStackFromTheTopAndTheSizeFollowsThem)
{
    XRichTextPtr rich = XRichText::create(100, 50, "arial.ttf", 30);
    rich->setString(sprite(60, 10) + sprite(60, 20) + "{\"type\":\"newline\"}" + sprite(30, 5));
    const auto& lines = rich->getLines();
    ASSERT_EQ(lines.size(), 3u) << "the second picture does not fit and starts a line";
    struct Where { std::size_t line; float y; };
    // The line heights 10, 20 and 5 add up to 35, and each line's y is its lower edge: 35 - 10 =
    // 25, 25 - 20 = 5, 5 - 5 = 0. The content is as wide as the widest line, 60, and its height is
    // the sum, not the 50 passed to create.
    for (const Where w : {Where{0, 25}, Where{1, 5}, Where{2, 0}}) {
        ASSERT_EQ(lines[w.line].size(), 1u);
        EXPECT_EQ(lines[w.line][0]->getPosition(), platform::Vec2(0, w.y)) << w.line;
    }
    EXPECT_EQ(rich->getContentSize(), platform::Size(60, 35));
}

TEST_F(XRichTextTest, PicturesOnOneLineStandSideBySide)
{
    XRichTextPtr rich = XRichText::create(100, 50, "arial.ttf", 30);
    rich->setString(sprite(40, 10) + sprite(60, 10));
    ASSERT_EQ(rich->getLines().size(), 1u) << "exactly as wide as the room left";
    EXPECT_EQ(rich->getLines()[0][1]->getPositionX(), 40);
}

TEST_F(XRichTextTest, ABadTagLeavesTheShownTextAlone)
{
    XRichTextPtr rich = XRichText::create(100, 50, "arial.ttf", 30);
    rich->setString(sprite(40, 10));
    // This tag lacks width and height. The one child left afterwards is the earlier picture, so a
    // failed setString must not clear what is shown.
    EXPECT_THROW(rich->setString("{\"type\":\"sprite\",\"value\":\"rt.png\"}"), std::invalid_argument);
    EXPECT_EQ(rich->getChildrenCount(), 1u);
    EXPECT_TRUE(XRichText::isAllSpace("   "));
    EXPECT_TRUE(XRichText::isAllSpace(""));
    EXPECT_FALSE(XRichText::isAllSpace(" a "));
}

}  // namespace
