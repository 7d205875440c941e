// The meta game's screens (title, story, and the map's parts they add) as the build packages them:
// every picture, font and sequence they name resolves, and each builds without a warning.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/UiLayoutParser.h"
#include "engine/XLog.h"
#include "engine/ui/ActionOperator.h"
#include "engine/ui/LayoutParser.h"
#include "engine/ui/ObjectCreator.h"
#include "engine/ui/StrokeTTFFont.h"
#include "engine/ui/UiLayoutFile.h"
#include "platform/core/Director.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/services/FileUtils.h"
#include "script/shell/Helper.h"

namespace {

using Json = nlohmann::json;

// Visits the entry itself before its children, depth first, so a parent is always seen ahead of
// what it contains. An entry whose "children" is absent or is not an array counts as a leaf and
// ends that branch.
void forEachEntry(const Json& entry, const std::function<void(const Json&)>& visit)
{
    visit(entry);
    if (auto children = entry.find("children"); children != entry.end() && children->is_array()) {
        for (const Json& child : *children)
            forEachEntry(child, visit);
    }
}

// A missing key and a value that is not a string both come back as an empty text, so callers can
// treat empty as "names nothing" and need no type check of their own.
std::string textOf(const Json& entry, const char* key)
{
    auto it = entry.find(key);
    return (it != entry.end() && it->is_string()) ? it->get<std::string>() : std::string();
}

// Each test parameter is the file name of one layout. SetUp prepares the screen, the search
// folders and the sprite sheets, then keeps the parsed document in `layout`, while everything
// logged from then on at the chosen level gathers in `warnings`.
class MetaScreens : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        platform::FileUtils::instance().setResourceRoot(VEMKO_ASSET_DIR);
        Helper::addSearchPath("", false);
        platform::Director::instance().reset();
        platform::Director::instance().setWinSize({540, 960});
        // The design size is exactly twice the window on both axes (1080 / 540 and 1920 / 960 are
        // both 2), so EXACT_FIT does not distort the layout here.
        UiLayoutParser::setDesignResolutionSize(1080, 1920, UiLayoutParser::EXACT_FIT, 540, 960);
        ObjectCreator::instance().reset();
        ActionOperator::instance().reset();
        // The level is global, so it has to be read before it is changed; TearDown puts this value
        // back for the tests that follow.
        savedLevel = XLog::level;
        XLog::level = XLog::WARN;
        // Installed before the sheets and the layout load, so a warning from those steps also
        // reaches the final check. The sink captures this fixture, which is why TearDown has to
        // remove it before the object goes away.
        XLog::setSink([this](const std::string& line) { warnings.push_back(line); });
        // The test looks pictures up by frame name in the shared cache, so these sheets must be in
        // it first. A failed assertion in SetUp skips the test body, but TearDown still runs.
        for (const char* sheet : {"ui_new1.plist", "ui_new2.plist", "ui1.plist", "ui2.plist", "mapElement1.plist",
                                  "mapElement2.plist", "title.plist"})
            ASSERT_TRUE(platform::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet)) << sheet;
        const LayoutDocument document = LayoutParser::loadDocument(GetParam());
        ASSERT_TRUE(document) << GetParam() << " is not a readable layout in the search folders";
        layout = *document;
    }

    void TearDown() override
    {
        XLog::setSink(nullptr);
        XLog::level = savedLevel;
        platform::Director::instance().reset();
        Helper::removeSearchPath("");
    }

    Json layout;
    std::vector<std::string> warnings;
    int savedLevel = XLog::DEBUG;
};

TEST_P(MetaScreens, EveryPictureFontAndSequenceItNamesResolvesAndItBuildsCleanly)
{
    const LayoutDocument actions = LayoutParser::loadDocument(ActionOperator::ACTION_FILE);
    ASSERT_TRUE(actions && actions->is_array());
    std::set<std::string> sequences;
    for (const Json& sequence : *actions)
        sequences.insert(textOf(sequence, "id"));
    // Counts the picture names found, so that a layout in which none are recognised cannot pass
    // merely because nothing was checked.
    int pictures = 0;
    forEachEntry(layout, [&](const Json& entry) {
        for (const char* key : {"img", "BtnBackground"}) {
            const std::string frame = textOf(entry, key);
            if (frame.empty())
                continue;
            ++pictures;
            EXPECT_TRUE(platform::SpriteFrameCache::instance().getSpriteFrameByName(frame))
                << textOf(entry, "id") << " names the missing picture " << frame;
        }
        if (entry.value("type", "") == "StrokeTTFFont") {
            const std::string font = textOf(entry, "fontfile");
            EXPECT_TRUE(platform::FileUtils::instance().fullPathForFilename(font)) << "missing font " << font;
        }
        const std::string action = textOf(entry, "ActionSequenceId");
        // Both an absent id and the word "none" mean that the entry plays nothing, so neither is
        // looked up among the known sequences.
        if (!action.empty() && action != "none") {
            EXPECT_TRUE(sequences.count(action)) << textOf(entry, "id") << " plays the missing sequence " << action;
        }
    });
    EXPECT_GE(pictures, 3);
    // Builds the screen for real, which can log further warnings; the list is therefore read only
    // after this call.
    EXPECT_TRUE(UiLayoutParser::parse(GetParam()));
    for (const std::string& warning : warnings)
        ADD_FAILURE() << warning;
}

INSTANTIATE_TEST_SUITE_P(Files, MetaScreens,
                         ::testing::Values("StartScene.json", "CartoonScene.json", "MapTopPanel.subjson",
                                           "PlayDialog.subjson", "BuyLifeDialog.subjson", "BuyCoinDialog.subjson"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // GoogleTest allows only letters, digits and underscores in a
                             // parameter's name, so the text is cut at the first dot:
                             // "MapTopPanel.subjson" becomes "MapTopPanel". Two files that differ
                             // only in their extension would collide.
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
