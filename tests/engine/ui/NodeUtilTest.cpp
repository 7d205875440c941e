/*
 * Checks which properties NodeUtil carries over to a copy and which it starts afresh, for a plain
 * sprite, a nine-slice and a button with a child. All sources use one 20 x 10 frame, registered
 * before each test and removed after it. The layout scale is a static value shared with other
 * tests, so SetUp sets it to 1 and a test that needs another value changes it before creating its
 * nodes.
 */
#include "engine/ui/NodeUtil.h"

#include <gtest/gtest.h>

#include "engine/UiLayoutParser.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutMarks.h"
#include "engine/ui/ObjectCreator.h"
#include "engine/ui/Scale9Frame.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/Texture.h"

namespace {

class NodeUtilTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UiLayoutParser::MinScale = 1;
        ObjectCreator::instance().reset();
        platform::SpriteFrameCache::instance().addSpriteFrame(
            platform::SpriteFrame::create(platform::Texture::createBlank(20, 10), {0, 0, 20, 10}), "copy.png");
    }
    void TearDown() override { platform::SpriteFrameCache::instance().removeSpriteFrameByName("copy.png"); }
};

TEST_F(NodeUtilTest, ASpriteCopyShowsAtTheSourceSizeWithANewAnchor)
{
    platform::SpritePtr source = platform::Sprite::createWithSpriteFrameName("copy.png");
    source->setScale(2);
    source->setAnchorPoint({0, 1});
    source->setPosition(30, 40);
    // Set apart from the live scale of 2, so the check below can tell which of the two the copy
    // takes as its base.
    LayoutMarks::of(*source).originalX = 0.5;
    platform::SpritePtr copy = NodeUtil::cloneSprite(*source);
    EXPECT_EQ(copy->getScaleX(), 2);
    EXPECT_EQ(LayoutMarks::of(*copy).originalX, 2) << "the source's scale now, not its base scale";
    EXPECT_EQ(copy->getPosition(), platform::Vec2(30, 40));
    // The source's anchor {0, 1} is not carried over: the copy has whatever anchor a new sprite
    // has.
    EXPECT_EQ(copy->getAnchorPoint(), platform::Sprite::create()->getAnchorPoint());
    EXPECT_EQ(copy->getParent(), nullptr);
}

// The size is kept as content size, 200 x 80, and the scale of 0.5 shows it at 100 x 40.
TEST_F(NodeUtilTest, ANineSliceCopyKeepsItsSizeAtTheLayoutScale)
{
    UiLayoutParser::MinScale = 0.5;
    platform::NodePtr source = createScale9Sprite("copy.png");
    source->setContentSize({200, 80});
    platform::NodePtr copy = NodeUtil::cloneScale9Sprite(*source);
    EXPECT_EQ(copy->getScaleX(), 0.5);
    EXPECT_EQ(copy->getContentSize(), platform::Size(200, 80));
    EXPECT_TRUE(LayoutMarks::of(*copy).isScale9Sprite);
    // A plain node is refused with an exception and not with an empty result.
    EXPECT_THROW(NodeUtil::cloneScale9Sprite(*platform::Node::create()), std::invalid_argument);
}

TEST_F(NodeUtilTest, ARecursiveCopyOfAButtonCopiesItsOwnChildren)
{
    ButtonPtr button = Button::create(std::nullopt, "copy.png", std::nullopt, true, nullptr, std::string("buy"));
    platform::SpritePtr badge = platform::Sprite::createWithSpriteFrameName("copy.png");
    // This sprite comes from no layout entry, so its type and name marks are filled in by hand.
    LayoutMarks::of(*badge).type = "Sprite";
    LayoutMarks::of(*badge).name = "badge";
    button->addChild(badge, 3);
    auto [copy, names] = NodeUtil::recursiveClone(*button);
    ASSERT_TRUE(copy);
    auto copiedButton = std::dynamic_pointer_cast<Button>(copy);
    ASSERT_TRUE(copiedButton);
    // One child only: the parts the button makes for itself are not counted as copied children.
    ASSERT_EQ(copiedButton->getChildrenWithoutCompment().size(), 1u);
    EXPECT_EQ(copiedButton->getChildrenWithoutCompment()[0]->getLocalZOrder(), 3);
    // The button and its badge. Counted before the lookups below, since operator[] on a standard
    // map adds a key that is missing.
    EXPECT_EQ(names.size(), 2u);
    EXPECT_EQ(names["buy"], copy);
    EXPECT_EQ(names["badge"], copiedButton->getChildrenWithoutCompment()[0]);
}

}  // namespace
