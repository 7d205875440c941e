/*
 * Checks the placement, sizing, draw order and coordinate helpers of Common against hand-worked
 * numbers. Two parameter tables cover placing a node beside a sibling and inside a parent box;
 * each row carries a function pointer, the inputs and the expected value of the coordinate that
 * changes. Nodes mostly come from box(), and kinds such as sprite or background are given by
 * setting LayoutMarks flags before the sizing call. Tests that depend on the window size or the
 * running scene use ScreenFixture.
 */
#include "engine/ui/CommonPlacement.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/UiLayoutParser.h"
#include "engine/ui/LayoutMarks.h"
#include "platform/core/Director.h"
#include "platform/core/Scene.h"

namespace {

using platform::Node;
using platform::NodePtr;

// Builds a bare node with the given size, anchor and scale. With ignoreAnchor set, its position
// means the lower-left corner instead of the anchor point.
NodePtr box(float w, float h, float ax, float ay, float sx = 1, float sy = 1, bool ignoreAnchor = false)
{
    NodePtr node = Node::create();
    node->setContentSize({w, h});
    node->setAnchorPoint({ax, ay});
    node->setScale(sx, sy);
    node->setIgnoreAnchorPointForPosition(ignoreAnchor);
    return node;
}

struct SiblingCase {
    const char* name;
    void (*place)(Node&, const Node&, double);
    // Handed to place. The rows with a lambda drop it so that the helper's default gap applies,
    // which a plain function pointer cannot express.
    double gap;
    float anchor1, anchor2;
    float expected;  // the coordinate that changes
    bool vertical;
};

class SiblingPlacementTest : public ::testing::TestWithParam<SiblingCase> {};

// node2 stands at (100, 100), 40 x 50; node1 is 10 x 20.
TEST_P(SiblingPlacementTest, PlacesBesideTheSibling)
{
    const SiblingCase& c = GetParam();
    NodePtr node2 = box(40, 50, c.anchor2, c.anchor2);
    node2->setPosition(100, 100);
    NodePtr node1 = box(10, 20, c.anchor1, c.anchor1);
    node1->setPosition(7, 7);
    c.place(*node1, *node2, c.gap);
    EXPECT_FLOAT_EQ(c.vertical ? node1->getPositionY() : node1->getPositionX(), c.expected);
    EXPECT_FLOAT_EQ(c.vertical ? node1->getPositionX() : node1->getPositionY(), 7) << "only one coordinate moves";
}

// Worked from 100, node2's position. Below: 100 - 25 - 10 - 1 = 64. Above: 100 + 25 + 10 + 1 =
// 136, and a gap of 6 gives 138, so the vertical helpers apply half the gap. The horizontal ones
// apply all of it: 100 - 20 - 5 - 4 = 71 and 100 + 20 + 5 + 4 = 129. With anchors at 0 the left
// row is 100 - 4 = 96, since both widths are multiplied by their anchors.
INSTANTIATE_TEST_SUITE_P(
    Formulas, SiblingPlacementTest,
    ::testing::Values(
        // Default gap 2 leaves 1 point between the boxes whatever the anchors.
        SiblingCase{"bottomCentred", [](Node& a, const Node& b, double) { Common::bottomWithNode(a, b); }, 0, 0.5f, 0.5f, 64, true},
        SiblingCase{"bottomAnchorsZero", [](Node& a, const Node& b, double) { Common::bottomWithNode(a, b); }, 0, 0, 0, 79, true},
        SiblingCase{"bottomAnchorsOne", [](Node& a, const Node& b, double) { Common::bottomWithNode(a, b); }, 0, 1, 1, 49, true},
        SiblingCase{"topCentred", [](Node& a, const Node& b, double) { Common::topWithNode(a, b); }, 0, 0.5f, 0.5f, 136, true},
        // Not the mirror of bottomWithNode: node2's ay2 and node1's (1 - ay1).
        SiblingCase{"topAnchorsZero", [](Node& a, const Node& b, double) { Common::topWithNode(a, b); }, 0, 0, 0, 121, true},
        SiblingCase{"topGapSix", Common::topWithNode, 6, 0.5f, 0.5f, 138, true},
        SiblingCase{"leftGapFour", Common::LeftWithNode, 4, 0.5f, 0.5f, 71, false},
        SiblingCase{"leftAnchorsZero", Common::LeftWithNode, 4, 0, 0, 96, false},
        SiblingCase{"rightGapFour", Common::RightWithNode, 4, 0.5f, 0.5f, 129, false},
        SiblingCase{"rightAnchorsOne", Common::RightWithNode, 4, 1, 1, 114, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct InsideCase {
    const char* name;
    void (*place)(Node&, const Node&, double);
    bool ignoreAnchor;
    float expected;
    bool vertical;
};

class InsidePlacementTest : public ::testing::TestWithParam<InsideCase> {};

// node2 is 200 x 300 at scale 3 (never applied); node1 is 20 x 10 at scale 2, anchor (0.5, 0.25), gap 5.
TEST_P(InsidePlacementTest, PlacesInsideTheParentBox)
{
    const InsideCase& c = GetParam();
    NodePtr node2 = box(200, 300, 0.5f, 0.5f, 3, 3);
    NodePtr node1 = box(20, 10, 0.5f, 0.25f, 2, 2, c.ignoreAnchor);
    c.place(*node1, *node2, 5);
    EXPECT_FLOAT_EQ(c.vertical ? node1->getPositionY() : node1->getPositionX(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Formulas, InsidePlacementTest,
    ::testing::Values(InsideCase{"alignLeft", Common::alignLeftWithNode, false, 185, false},
                      InsideCase{"alignLeftIgnoringAnchor", Common::alignLeftWithNode, true, 165, false},
                      InsideCase{"alignRight", Common::alignRightWithNode, false, 25, false},
                      InsideCase{"alignRightIgnoringAnchor", Common::alignRightWithNode, true, 5, false},
                      InsideCase{"alignTop", Common::alignTopWithNode, false, 280, true},
                      InsideCase{"alignTopIgnoringAnchor", Common::alignTopWithNode, true, 280, true},
                      InsideCase{"alignBottom", Common::alignBottomWithNode, false, 10, true},
                      InsideCase{"alignBottomIgnoringAnchor", Common::alignBottomWithNode, true, 10, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CentringTest, TheVariantsDifferInWhereScaleApplies)
{
    // alignCenterWithNode takes the outer box unscaled: x is 200 / 2 = 100, y is 150 - 20 / 2 =
    // 140. The single-axis pair scales it, giving 300 / 2 = 150 and 450 / 2 - 10 = 215, but not
    // when the anchor is ignored: then x is 100 - 40 / 2 = 80 and y is 150 - 10 / 2 = 145, where y
    // leaves out the inner scale as well.
    struct Case { bool ignoreAnchor; platform::Vec2 centre, centreXY; };
    // centreXY: (x from alignCenterXWithNode, y from alignCenterYWithNode)
    const Case cases[] = {{false, {100, 140}, {150, 215}}, {true, {80, 140}, {80, 145}}};
    for (const Case& c : cases) {
        NodePtr outer = box(200, 300, 0.5f, 0.5f, 1.5f, 1.5f);
        NodePtr inner = box(20, 10, 0.5f, 0.0f, 2, 2, c.ignoreAnchor);
        Common::alignCenterWithNode(*inner, *outer);
        EXPECT_EQ(inner->getPosition(), c.centre) << c.ignoreAnchor;
        Common::alignCenterXWithNode(*inner, *outer);
        Common::alignCenterYWithNode(*inner, *outer);
        EXPECT_EQ(inner->getPosition(), c.centreXY) << c.ignoreAnchor;
    }
}

TEST(DrawOrderKeyTest, SumsDigitsPerLevelAndPadsToNineDigits)
{
    // zUpward runs from the node up to the scene. Each z counts as z + 1 and the scene's digit
    // leads: {2, 0, 0} gives 1, 1, 3, padded to 113000000. The digits are added by place value, so
    // {9, 0, 0, 0} is 1110 + 10 = 1120, and a z of -1 leaves a 0.
    struct Case { std::vector<int> zUpward; std::int64_t key; };
    const Case cases[] = {
        {{0, 0}, 110000000},                 // a scene's direct child
        {{2, 0, 0}, 113000000},
        {{0, 0, 0, 0}, 111100000},
        {{2, 0, 0, 0}, 111300000},
        {{0, 0, 0, 0, 0}, 111110000},
        {{9, 0, 0, 0}, 112000000},           // 9 carries into the level above
        {{-1, 0}, 100000000},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1111111111},  // ten digits stay as they are
    };
    for (const Case& c : cases)
        EXPECT_EQ(Common::inherientZorderKey(c.zUpward), c.key) << ::testing::PrintToString(c.zUpward);
}

TEST(DrawOrderKeyTest, EverythingUnderAHigherSiblingComesLater)
{
    NodePtr scene = Node::create();
    NodePtr low = Node::create();
    NodePtr high = Node::create();
    scene->addChild(low, 1);
    scene->addChild(high, 2);
    NodePtr deepLow = Node::create();
    NodePtr deeper = Node::create();
    // 8 is the largest z whose digit, 9, does not carry. The deepest node thus reaches 1299,
    // padded to 129900000, and stays below the 130000000 of the higher sibling.
    low->addChild(deepLow, 8);
    deepLow->addChild(deeper, 8);
    NodePtr shallowHigh = Node::create();
    high->addChild(shallowHigh, -1);
    for (const NodePtr& under1 : {low, deepLow, deeper})
        for (const NodePtr& under2 : {high, shallowHigh})
            EXPECT_LT(Common::getInherientZorder(*under1), Common::getInherientZorder(*under2));
}

// Gives each test a window taller than the 1080 x 1920 that TearDown puts back, so that later
// tests do not inherit the tall one.
class ScreenFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Director::instance().reset();
        platform::Director::instance().setWinSize({1080, 2400});
        UiLayoutParser::MinScale = 1;
    }
    void TearDown() override
    {
        platform::Director::instance().reset();
        platform::Director::instance().setWinSize({1080, 1920});
    }
};

TEST_F(ScreenFixture, BackgroundCoversTheScreen)
{
    // The height needs a factor of 2400 / 1920 = 1.25 and the width needs 1. The larger one goes
    // to both axes, so the picture keeps its shape and overhangs at the sides.
    NodePtr background = box(1080, 1920, 0.5f, 0.5f);
    LayoutMarks::of(*background).isSprite = true;
    LayoutMarks::of(*background).isBackground = true;
    Common::setSize(*background, 1080, 1920);
    EXPECT_FLOAT_EQ(background->getScaleX(), 2400.0f / 1920);
    EXPECT_FLOAT_EQ(background->getScaleY(), 2400.0f / 1920);
}

TEST_F(ScreenFixture, SizingByKind)
{
    UiLayoutParser::MinScale = 0.5;
    NodePtr sprite = box(50, 20, 0.5f, 0.5f);
    LayoutMarks::of(*sprite).isSprite = true;
    // A sprite is sized through its scale, 200 * 0.5 / 50 = 2 and 40 * 0.5 / 20 = 1. The unmarked
    // node below gets the halved size as its content size instead.
    Common::setSize(*sprite, 200, 40);
    EXPECT_EQ(sprite->getScaleX(), 2);
    EXPECT_EQ(sprite->getScaleY(), 1);

    NodePtr plain = box(50, 20, 0.5f, 0.5f);
    Common::setSize(*plain, 200, 40);
    EXPECT_EQ(plain->getContentSize(), platform::Size(100, 20));

    NodePtr nineSlice = box(50, 20, 0.5f, 0.5f);
    LayoutMarks::of(*nineSlice).isScale9Sprite = true;
    LayoutMarks::of(*nineSlice).isFitParentWidth = true;
    Common::setSize(*nineSlice, 200, 40);
    EXPECT_EQ(nineSlice->getContentSize(), platform::Size(200, 40)) << "no layout scale, no fit flags";

    NodePtr parent = box(300, 600, 0, 0);
    NodePtr fitted = box(50, 20, 0.5f, 0.5f);
    parent->addChild(fitted);
    LayoutMarks::of(*fitted).isFitParentWidth = true;
    LayoutMarks::of(*fitted).isSameScale = true;
    // The height grows by the parent's 300 over the requested 100, so 40 becomes 120, while the
    // width ends up at the window's 1080.
    Common::setSize(*fitted, 100, 40);
    EXPECT_EQ(fitted->getContentSize(), platform::Size(1080, 120));
}

TEST(SpriteSizingTest, SingleSideSizingRecordsTheBaseScale)
{
    NodePtr node = box(10, 20, 0.5f, 0.5f, 3, 1);
    Common::setSpriteHeight(*node, 40, false);
    EXPECT_EQ(node->getScaleX(), 3);
    EXPECT_EQ(node->getScaleY(), 2);
    EXPECT_EQ(LayoutMarks::of(*node).originalX, 3);
    EXPECT_EQ(LayoutMarks::of(*node).originalY, 2);
    Common::setSpriteWidth(*node, 50, true);
    EXPECT_EQ(node->getScaleX(), 5);
    EXPECT_EQ(node->getScaleY(), 5);
    EXPECT_EQ(LayoutMarks::of(*node).originalY, 5);
    // After a quarter turn the node's height runs along the horizontal, so the requested 40 goes
    // to the height and the 10 to the width.
    Common::setRoateTextureSize(*node, 40, 10, true);
    EXPECT_EQ(node->getRotation(), -90);
    EXPECT_EQ(Common::getSpriteSize(*node), platform::Size(10, 40)) << "height and width exchanged";
}

// Visibility needs an unbroken chain of visible nodes up to the running scene, so hiding the layer
// hides the leaf without touching the leaf itself.
TEST_F(ScreenFixture, VisibleOnlyUpToTheRunningScene)
{
    platform::ScenePtr scene = platform::Scene::create();
    NodePtr layer = Node::create();
    NodePtr leaf = Node::create();
    layer->addChild(leaf);
    EXPECT_FALSE(Common::inherientVisible(*leaf)) << "not attached";
    scene->addChild(layer);
    platform::Director::instance().runWithScene(scene);
    EXPECT_TRUE(Common::inherientVisible(*leaf));
    EXPECT_TRUE(Common::inherientVisible(*scene));
    layer->setVisible(false);
    EXPECT_FALSE(Common::inherientVisible(*leaf));
}

TEST(NodeSpaceTest, ConvertsThroughWorldSpaceAndNeedsAParent)
{
    NodePtr root = box(0, 0, 0, 0);
    NodePtr a = box(0, 0, 0, 0);
    NodePtr b = box(0, 0, 0, 0);
    root->addChild(a);
    root->addChild(b);
    a->setPosition(100, 50);
    b->setPosition(30, 20);
    NodePtr child = box(0, 0, 0, 0);
    a->addChild(child);
    child->setPosition(5, 5);
    // Through world space, 5 + 100 - 30 = 75 and 5 + 50 - 20 = 35. This form reads the child's
    // position, which is measured in its parent, hence the need for a parent.
    EXPECT_EQ(Common::NodeSpaceToNodeSpace(*child, *b), platform::Vec2(75, 35));
    EXPECT_EQ(Common::NodePositionToNodeSpace(5, 5, *a, *b), platform::Vec2(75, 35));
    try {
        Common::NodeSpaceToNodeSpace(*root, *b);
        ADD_FAILURE() << "no parent must fail";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Common.NodeSpaceToNodeSpace: Node1 must has parent!");
    }
}

TEST(TouchTestTest, EdgesCountAndScaleWidensTheBox)
{
    NodePtr node = box(100, 50, 0, 0);
    node->setPosition(10, 10);
    struct Case { double x, y, scale; bool hit; };
    // The box spans 10 to 110 by 10 to 60. At scale 2 it grows from its lower-left corner to 210
    // by 110, so (200, 100) hits and x = 211 misses.
    const Case cases[] = {{10, 10, 1, true}, {110, 60, 1, true}, {111, 30, 1, false},
                          {9, 30, 1, false}, {200, 100, 2, true}, {211, 30, 2, false}};
    for (const Case& c : cases)
        EXPECT_EQ(Common::isTouch(*node, c.x, c.y, c.scale), c.hit) << c.x << "," << c.y << " x" << c.scale;
}

TEST(NodeOperationsTest, ScalesATreeAndDrawsLines)
{
    NodePtr root = box(0, 0, 0, 0, 2, 1);
    root->setPosition(10, 10);
    NodePtr child = box(0, 0, 0, 0);
    child->setPosition(4, 6);
    root->addChild(child);
    Common::scaleNodeRecursively(*root, 0.5, 2);
    EXPECT_EQ(root->getScaleX(), 1);
    EXPECT_EQ(root->getPosition(), platform::Vec2(5, 20));
    EXPECT_EQ(child->getPosition(), platform::Vec2(2, 12));

    NodePtr line = box(10, 4, 0, 0.5f);
    Common::drawLine2(*line, {0, 0}, {0, 30});
    EXPECT_EQ(line->getContentSize(), platform::Size(30, 2));
    EXPECT_NEAR(line->getRotation(), -90, 0.1) << "pointing up is a quarter turn anticlockwise";
    // Stretches by scale and depends on the call above, which left a content size of 30 x 2: 60 /
    // 30 and 4 / 2 both give 2.
    Common::drawLine(*line, {0, 0}, {60, 0}, 4);
    EXPECT_EQ(line->getScaleX(), 2);
    EXPECT_EQ(line->getScaleY(), 2);
}

}  // namespace
