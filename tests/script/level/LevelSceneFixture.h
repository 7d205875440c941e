#pragma once

#include "script/level/LevelViewer.h"

#include "engine/ui/XBatchAnimationLoader.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/services/FileUtils.h"

#include "tests/support/BoardText.h"
#include "tests/support/GameTestContext.h"

#include "engine/EventCenter.h"
#include "platform/core/Director.h"
#include "script/board/GridModel.h"
#include "script/board/GridUtil.h"
#include "script/board/LevelFile.h"
#include "script/board/LevelTarget.h"
#include "script/shell/Helper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

// A level as the board reads it: compiled level-file rows, row 0 the spawn row.
struct LevelText {
    std::vector<std::string> rows;
    int moves = 20;
    int colours = 4;
    // A lock target on a board without locks: never met, so play goes on.
    std::string target = R"({"starscore":[100,200,300],"coinParameters":[10.4,20.5,31],
        "drop1":{"id":6104,"count":5}})";
};

// 9 x 10 in the board notation of tests/support/BoardText.h, with no match on the board: rows
// alternate a b c d ... and c d a b ..., except row 1, which starts a a c so that swapping cells
// 12 and 21 lines up three a.
inline std::vector<std::string> plainRows()
{
    return {"S S S S S S S S S", "a a c d a b c d a", "c d a b c d a b c", "a b c d a b c d a",
            "c d a b c d a b c", "a b c d a b c d a", "c d a b c d a b c", "a b c d a b c d a",
            "c d a b c d a b c", "a b c d a b c d a"};
}

// The rows with one cell's token replaced (row0 from 0, col from 1).
inline std::vector<std::string> withCell(std::vector<std::string> rows, int row0, int col, const std::string& token)
{
    std::istringstream in(rows.at(static_cast<std::size_t>(row0)));
    std::vector<std::string> tokens{std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
    tokens.at(static_cast<std::size_t>(col - 1)) = token;
    std::string row;
    for (const std::string& one : tokens)
        row += (row.empty() ? "" : " ") + one;
    rows[static_cast<std::size_t>(row0)] = row;
    return rows;
}

inline LevelText boardLevel(const std::vector<std::string>& rows)
{
    LevelText level;
    level.rows = BoardText::levelRows(rows);
    return level;
}

inline LevelText plainLevel()
{
    return boardLevel(plainRows());
}

inline std::string levelJson(const LevelText& level)
{
    std::string json = "{\"bubbletypes\":" + std::to_string(level.colours) + ",\"moves\":"
                     + std::to_string(level.moves) + ",\"chessbordmovetype\":1,\"level\":[";
    for (std::size_t i = 0; i < level.rows.size(); ++i)
        json += (i ? ",\"" : "\"") + level.rows[i] + "\"";
    return json + "]}";
}

// The real level scene on the simulated clock with the packaged game's art, a fresh save store,
// level files from memory, sounds recorded instead of played.
class LevelSceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const GameTestContext::Setup setup = assets();
        context.emplace(setup);
        if (setup.resourceRoot != GameTestContext::Setup::packagedGame().resourceRoot)
            loadInterfaceSheets();
        Helper::cacheResource();
        Helper::cacheMapResources();
        levels[1] = plainLevel();
        LevelViewer::setLevelReader([this](const std::string& file) -> std::optional<std::string> {
            for (const auto& [number, level] : levels) {
                if (file == LevelFile::fileName(number))
                    return levelJson(level);
                if (file == LevelTarget::fileName(number))
                    return level.target;
            }
            return std::nullopt;
        });
        LevelViewer::resetInstance();
        LevelViewer::setLevelJumpEnabled(false);
    }

    void TearDown() override
    {
        LevelViewer::resetInstance();
        context.reset();
    }

    // The packaged game's pictures, animations and particles, as the player sees them.
    virtual GameTestContext::Setup assets() const { return GameTestContext::Setup::packagedGame(); }

    // Without the board's art the level screen still has its own pictures: the interface's sheets
    // come from the build, everything else from the setup's folders.
    static void loadInterfaceSheets()
    {
        platform::FileUtils& files = platform::FileUtils::instance();
        const std::string root = files.getResourceRoot();
        const std::vector<std::string> paths = files.getSearchPaths();
        files.setResourceRoot(VEMKO_ASSET_DIR);
        files.setSearchPaths({"hd"});
        Helper::cacheResource();
        platform::SpriteFrameCache::instance().addSpriteFramesWithFile("scene1.plist");
        for (const char* mascot : {"cartoonNormal", "cartoonRemoveSuccess", "cartoonComplete", "cartoonFail",
                                   "cartoonComplete_End", "cartoonFail_End"})
            XBatchAnimationLoader::instance().load(std::string(mascot) + ".json");
        files.setResourceRoot(root);
        files.setSearchPaths(paths);
    }

    // Builds the scene, enters level `number` and runs until its first resolver pass opened input.
    LevelViewer& enterLevel(int number = 1)
    {
        platform::ScenePtr scene = LevelViewer::sceneForLevel(number);
        platform::Director::instance().runWithScene(scene);
        runUntilPlayable();
        return *LevelViewer::instance();
    }

    bool runUntilPlayable(double limit = 10)
    {
        LevelViewer& scene = *LevelViewer::instance();
        return platform::Director::instance().runUntil(
            [&scene] { return scene.session.canTouch && scene.session.state == GameState::GAMESTATE_GAMING; }, limit);
    }

    const LevelTuning& tuning() const { return LevelViewer::instance()->tuning; }

    void restartStore() { context->restartStore(); }
    void run(double seconds) { context->run(seconds); }

    // The screen point of a cell's centre.
    platform::Vec2 screenPoint(int index) const
    {
        const LevelViewer& scene = *LevelViewer::instance();
        return scene.convertToWorldSpace(platform::Vec2{static_cast<float>(GridUtil::getPosX(index)),
                                                        static_cast<float>(GridUtil::getPosY(index))});
    }

    platform::TouchDispatcher& touches() { return platform::Director::instance().getTouchDispatcher(); }

    void drag(int from, int to)
    {
        touches().touchBegan(screenPoint(from));
        touches().touchMoved(screenPoint(to));
        touches().touchEnded(screenPoint(to));
    }

    long countSound(std::string_view effect) const { return context->countSound(effect); }

    // A finger's tap on a node's centre, then the frames its callback waits for.
    void tap(const platform::Node& node)
    {
        const platform::Size size = node.getContentSize();
        const platform::Vec2 centre = node.convertToWorldSpace({size.width / 2, size.height / 2});
        touches().touchBegan(centre);
        touches().touchEnded(centre);
        run(0.05);
    }

    // Through the failed end animation to the failed dialog.
    bool runUntilGameOver(double limit = 15)
    {
        LevelViewer& scene = *LevelViewer::instance();
        return context->runUntil([&scene] { return scene.features.dialogs.gameOver->isShow(); }, limit);
    }

    std::optional<GameTestContext> context;
    std::map<int, LevelText> levels;
};
