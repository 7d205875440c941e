#pragma once

#include "script/level/LevelViewer.h"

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
#include <map>
#include <optional>
#include <string>
#include <vector>

// A level as the board reads it: rows of cells "kind-...-piece-code-link", row 0 the spawn row.
struct LevelText {
    std::vector<std::string> rows;
    int moves = 20;
    int colours = 4;
    // A lock target on a board without locks: never met, so play goes on.
    std::string target = R"({"starscore":[100,200,300],"coinParameters":[10.4,20.5,31],
        "drop1":{"id":6104,"count":5}})";
};

inline std::string cellText(int piece, const std::string& extra = "")
{
    // kind 0 (playable), no maker, no transporter, no hole, no chocolate, no block, no grass,
    // no lock, no ice, the piece, no special code, no link; `extra` replaces from field 13 on.
    return "0-0-0-0-0-0-0-0-0-" + std::to_string(piece) + "-0-0" + extra;
}

// 9 x 10 with no match on the board: rows alternate A B C D ... and C D A B ..., except row 1,
// which starts A A C so that swapping cells 12 and 21 lines up three A.
inline LevelText plainLevel()
{
    LevelText level;
    std::string spawn;
    for (int col = 1; col <= 9; ++col)
        spawn += (col > 1 ? "|" : "") + std::string("11-0-0-0-0-0-0-0-0-0-0-0");
    level.rows.push_back(spawn);
    for (int row0 = 1; row0 <= 9; ++row0) {
        std::string row;
        for (int col = 1; col <= 9; ++col) {
            int colour = (row0 % 2 == 1) ? (col - 1) % 4 : (col + 1) % 4;
            if (row0 == 1 && col == 2)
                colour = 0;
            if (row0 == 1 && col == 3)
                colour = 2;
            row += (col > 1 ? "|" : "") + cellText(1001 + colour);
        }
        level.rows.push_back(row);
    }
    return level;
}

inline std::string levelJson(const LevelText& level)
{
    std::string json = "{\"bubbletypes\":" + std::to_string(level.colours) + ",\"moves\":"
                     + std::to_string(level.moves) + ",\"chessbordmovetype\":1,\"level\":[";
    for (std::size_t i = 0; i < level.rows.size(); ++i)
        json += (i ? ",\"" : "\"") + level.rows[i] + "\"";
    return json + "]}";
}

// The real level scene on the simulated clock, a fresh save store, level files from memory,
// sounds recorded instead of played.
class LevelSceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        context.emplace();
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
            [&scene] { return scene.canTouch && scene.state == GameState::GAMESTATE_GAMING; }, limit);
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

    std::optional<GameTestContext> context;
    std::map<int, LevelText> levels;
};
