/*
 * Checks three developer aids: the text of the record printer, the log line of the timing wrapper
 * and the overlay box drawn over a node. The log sink and the sprite frame cache are shared state,
 * so the tests that change them put them back.
 */
#include "engine/ui/DebugHelper.h"
#include "engine/ui/DebugLayer.h"
#include "engine/ui/PrettyPrint.h"
#include "engine/ui/Profiler.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/XLog.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/Texture.h"

namespace {

TEST(PrettyPrintTest, SortsByKindThenKeyAndWritesPlainListsInline)
{
    // Kinds come in the order boolean, number, string, table before keys are compared, hence b
    // ahead of a. In the last row true moves ahead of 5 and so needs its index, [2], written out.
    struct Case { const char* record; const char* text; };
    const Case cases[] = {
        {R"({"list":[1,2,3],"name":"x"})", "return {\n\tname = \"x\";\n\tlist = {1, 2, 3};\n}"},
        {R"({"b":true,"a":2,"with space":"t","empty":{}})",
         "return {\n\tb = true;\n\ta = 2;\n\t[\"with space\"] = \"t\";\n\tempty = {};\n}"},
        {R"(["a","b",{"k":[1,{"x":1}]}])",
         "return {\n\t\"a\";\n\t\"b\";\n\t{\n\t\tk = {\n\t\t\t1;\n\t\t\t{\n\t\t\t\tx = 1;\n\t\t\t};\n\t\t};\n\t};\n}"},
        {R"([5, true])", "return {\n\t[2] = true;\n\t5;\n}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrettyPrint::format(nlohmann::json::parse(c.record)), c.text) << c.record;
}

TEST(ProfilerTest, LogsTheNameAndReturnsTheResult)
{
    std::vector<std::string> lines;
    XLog::setSink([&](const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(Profiler::time("sum", [](int a, int b) { return a + b; }, 2, 3), 5);
    // Cleared before the ASSERT, which may return early: the sink refers to the local lines.
    XLog::setSink({});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("sum\t, used:\t"), std::string::npos) << lines[0];
}

TEST(DebugHelperTest, CoversTheNodeWithAHalfTransparentBox)
{
    // Has to come before the frame is registered, since this checks the failed lookup.
    EXPECT_EQ(DebugHelper::showDebugNode(*platform::Node::create()), nullptr) << "no white.png loaded";
    platform::SpriteFrameCache::instance().addSpriteFrame(
        platform::SpriteFrame::create(platform::Texture::createBlank(4, 4), {0, 0, 4, 4}), DebugHelper::OVERLAY_FRAME);
    platform::NodePtr node = platform::Node::create();
    node->setContentSize({40, 20});
    platform::NodePtr box = DebugHelper::showDebugNode(*node, platform::Color3B{255, 0, 0});
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getOpacity(), 128);
    EXPECT_EQ(box->getColor(), (platform::Color3B{255, 0, 0}));
    // The 4-point frame is stretched to the node's width of 40 and centred at half the node's
    // size.
    EXPECT_EQ(box->getScaleX(), 10);
    EXPECT_EQ(box->getPosition(), platform::Vec2(20, 10));
    platform::SpriteFrameCache::instance().removeSpriteFrameByName(DebugHelper::OVERLAY_FRAME);
    EXPECT_EQ(DebugLayer::getInstance(), DebugLayer::getInstance());
}

}  // namespace
