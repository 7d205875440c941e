/*
 * Builds the loading screen from the packaged assets and checks it against its own layout file.
 * The fixture reads the layout as JSON, and the tests walk its entries with forEachEntry and
 * compare them with the nodes, frames and fonts that the engine finds; the last test builds the
 * real loading scene instead. The engine is reached through singletons, so SetUp resets several of
 * them, and TearDown resets the director and puts the log settings and search path back.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/UiLayoutParser.h"
#include "engine/XLog.h"
#include "engine/ui/ActionOperator.h"
#include "engine/ui/LayoutMarks.h"
#include "engine/ui/LayoutParser.h"
#include "engine/ui/NamedObjects.h"
#include "engine/ui/ObjectCreator.h"
#include "engine/ui/StrokeTTFFont.h"
#include "engine/ui/UiLayoutFile.h"
#include "platform/core/Director.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/services/FileUtils.h"
#include "script/shell/Helper.h"
#include "script/shell/LoadingScene.h"

namespace {

using Json = nlohmann::json;
using platform::NodePtr;

// Visits an entry before its children, at any depth. An entry without a children array is a leaf.
void forEachEntry(const Json& entry, const std::function<void(const Json&)>& visit)
{
    visit(entry);
    if (auto children = entry.find("children"); children != entry.end() && children->is_array()) {
        for (const Json& child : *children)
            forEachEntry(child, visit);
    }
}

// A missing key and a value that is not a string both come back as empty text, so callers have
// just one case to test for.
std::string textOf(const Json& entry, const char* key)
{
    auto it = entry.find(key);
    return (it != entry.end() && it->is_string()) ? it->get<std::string>() : std::string();
}

// The root layer is left out even when it has a name, and the name "unknown" counts as none.
bool isNamed(const Json& entry)
{
    const std::string name = textOf(entry, "name");
    return !name.empty() && name != "unknown" && !entry.value("isRootLayer", false);
}

// The font file a label entry makes the engine open.
std::string fontFileOf(const Json& entry)
{
    const std::string type = textOf(entry, "type");
    // A stroke label without converToBMP falls through to the last return, so its fontfile is not
    // looked at. An empty result tells the caller that there is no font to check.
    if (type == "StrokeTTFFont" && entry.value("converToBMP", false))
        return StrokeTTFFont::bitmapFontFile(textOf(entry, "fontfile"));
    if (type == "LabelBMFont")
        return textOf(entry, "fontfile");
    return textOf(entry, "BtnLabelFont");
}

// Builds the loading screen from the build's asset folder the way the game finds it: the game's
// search folders, the loading sheet, the layout scale of the screen size; every warning is kept.
class LoadingScreenLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::FileUtils::instance().setResourceRoot(VEMKO_ASSET_DIR);
        Helper::addSearchPath("", false);
        platform::Director::instance().reset();
        ObjectCreator::instance().reset();
        ActionOperator::instance().reset();
        // Saved ahead of the assertions below, because gtest calls TearDown even when SetUp fails,
        // and TearDown writes this value back.
        savedLevel = XLog::level;
        XLog::level = XLog::WARN;
        // The sink holds a pointer to this fixture, so TearDown must take it out again; a line
        // logged later would otherwise go to a destroyed object.
        XLog::setSink([this](const std::string& line) { warnings.push_back(line); });
        // The picture test looks its frames up in this cache, so the sheet has to be in it before
        // a test body starts.
        ASSERT_TRUE(platform::SpriteFrameCache::instance().addSpriteFramesWithFile(LoadingScene::SHEET_FILE));
        const LayoutDocument document = LayoutParser::loadDocument(LoadingScene::LAYOUT_FILE);
        ASSERT_TRUE(document) << LoadingScene::LAYOUT_FILE << " is not a readable layout in the search folders";
        layout = *document;
    }

    void TearDown() override
    {
        XLog::setSink(nullptr);
        XLog::level = savedLevel;
        platform::Director::instance().reset();
        Helper::removeSearchPath("");
    }

    // Sets the window and layout scale first, then parses. At 540 by 960 the screen is half the
    // 1080 by 1920 design on both axes; at 800 by 1000 the ratios are about 0.74 and 0.52. A
    // failed parse returns null, so callers assert on the result.
    NodePtr build(float width, float height)
    {
        platform::Director::instance().setWinSize({width, height});
        UiLayoutParser::setDesignResolutionSize(1080, 1920, UiLayoutParser::EXACT_FIT, width, height);
        // The scene is a member so that the built tree outlives this call. A second build replaces
        // it and lets go of the one before.
        scene = platform::Scene::create();
        NodePtr root = UiLayoutParser::parse(LoadingScene::LAYOUT_FILE);
        if (root)
            scene->addChild(root);
        return root;
    }

    Json layout;
    platform::ScenePtr scene;
    std::vector<std::string> warnings;
    int savedLevel = XLog::DEBUG;
};

TEST_F(LoadingScreenLayoutTest, EveryNamedEntryBuildsItsNodeInsideTheScreen)
{
    NodePtr root = build(540, 960);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->getContentSize().width, 540);
    EXPECT_EQ(root->getContentSize().height, 960);
    int named = 0;
    forEachEntry(layout, [&](const Json& entry) {
        if (!isNamed(entry))
            return;
        ++named;
        const std::string name = textOf(entry, "name");
        NodePtr node = NamedObjects::instance().getObjectByName(name);
        // A fatal assertion in a lambda returns from the lambda only, so the walk goes on and the
        // remaining entries are still checked.
        ASSERT_TRUE(node) << name;
        EXPECT_EQ(LayoutMarks::of(*node).type, textOf(entry, "type")) << name;
        bool underRoot = false;
        // Climbs the parents to show that the node found by name belongs to the tree just built,
        // and not merely that some node has that name.
        for (const platform::Node* at = node.get(); at; at = at->getParent())
            underRoot = underRoot || at == root.get();
        EXPECT_TRUE(underRoot) << name << " is not in the screen's tree";
    });
    EXPECT_GE(named, 3) << "background, bar and label at least";
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(LoadingScreenLayoutTest, EveryPictureAndFontItNamesResolves)
{
    // Only these keys are searched for pictures, so a layout key that is new to the engine has to
    // be added here to be covered.
    const char* frameKeys[] = {"img", "BtnBackground", "BackgroundPic", "IconPic",
                               "MaskProBarBgPic", "MaskProgressPic", "MaskProBarMaskPic"};
    int pictures = 0;
    forEachEntry(layout, [&](const Json& entry) {
        for (const char* key : frameKeys) {
            const std::string frame = textOf(entry, key);
            if (frame.empty())
                continue;
            ++pictures;
            // A RepeatSprite names a picture file of its own, while other types name a frame in a
            // loaded sheet, so the lookup differs.
            const bool tiled = textOf(entry, "type") == "RepeatSprite";
            const bool found = tiled ? platform::FileUtils::instance().isFileExist(frame)
                                     : platform::SpriteFrameCache::instance().getSpriteFrameByName(frame) != nullptr;
            EXPECT_TRUE(found) << textOf(entry, "id") << " names the missing picture " << frame;
        }
        const std::string font = fontFileOf(entry);
        if (!font.empty()) {
            EXPECT_TRUE(platform::FileUtils::instance().fullPathForFilename(font)) << "missing font " << font;
        }
    });
    EXPECT_GE(pictures, 3);
    // The screen is built after the lookups so that the warnings checked next include those from
    // parsing.
    ASSERT_TRUE(build(540, 960));
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

// Portrait screens of the design's shape and of taller and wider phones.
TEST_F(LoadingScreenLayoutTest, BarAndTextStayOnScreenAtEveryPortraitShape)
{
    struct Screen { float width, height; };
    // Width over height is 0.5625 for the first two, the design's own shape at two sizes, about
    // 0.46 for the taller screen and 0.8 for the wider one.
    const Screen screens[] = {{540, 960}, {1080, 1920}, {720, 1560}, {800, 1000}};
    for (const Screen& screen : screens) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        ObjectCreator::instance().reset();
        ASSERT_TRUE(build(screen.width, screen.height));
        const platform::Rect shown{{0, 0}, {screen.width, screen.height}};
        forEachEntry(layout, [&](const Json& entry) {
            // Background entries are exempt and may reach past the screen edges.
            if (!isNamed(entry) || entry.value("isBackground", false))
                return;
            NodePtr node = NamedObjects::instance().getObjectByName(textOf(entry, "name"));
            ASSERT_TRUE(node && node->getParent());
            // The bounding box is given in the parent's coordinates, so it takes the parent's
            // transform to bring it to the screen. The node's own transform would apply its
            // position twice.
            const platform::Rect box = node->getParent()->getNodeToWorldTransform().apply(node->getBoundingBox());
            // A collapsed box could lie within all four edges, so its width is checked first.
            EXPECT_GT(box.size.width, 0) << textOf(entry, "name");
            EXPECT_GE(box.getMinX(), shown.getMinX()) << textOf(entry, "name");
            EXPECT_LE(box.getMaxX(), shown.getMaxX()) << textOf(entry, "name");
            EXPECT_GE(box.getMinY(), shown.getMinY()) << textOf(entry, "name");
            EXPECT_LE(box.getMaxY(), shown.getMaxY()) << textOf(entry, "name");
        });
    }
}

// The loading scene places its built screen by the screen's centre, whatever node the layout's
// root is: the screen covers the window exactly.
TEST_F(LoadingScreenLayoutTest, LoadingSceneCoversTheWindow)
{
    // The same window and scale as build(540, 960), but the tree comes from LoadingScene itself,
    // so its own placement is what gets tested.
    platform::Director::instance().setWinSize({540, 960});
    UiLayoutParser::setDesignResolutionSize(1080, 1920, UiLayoutParser::EXACT_FIT, 540, 960);
    platform::ScenePtr loading = LoadingScene::getScene();
    NodePtr bar = NamedObjects::instance().getObjectByName("loadingBar");
    ASSERT_TRUE(bar);
    NodePtr root = bar;
    // Climbs from the bar until the grandparent is the scene, so root ends as the child of a
    // direct child of the scene. In a chain of scene, layer, screen, panel and bar it stops at the
    // screen. getParent() gives a plain pointer, hence shared_from_this().
    while (root->getParent() && root->getParent()->getParent() && root->getParent()->getParent() != loading.get())
        root = root->getParent()->shared_from_this();
    const platform::Rect box = root->getParent()->getNodeToWorldTransform().apply(root->getBoundingBox());
    // The four edges together pin both size and position: a screen of the right size but off
    // centre fails too.
    EXPECT_FLOAT_EQ(box.getMinX(), 0);
    EXPECT_FLOAT_EQ(box.getMinY(), 0);
    EXPECT_FLOAT_EQ(box.getMaxX(), 540);
    EXPECT_FLOAT_EQ(box.getMaxY(), 960);
}

}  // namespace
