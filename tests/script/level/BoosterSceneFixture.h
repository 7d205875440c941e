#pragma once

#include "LevelSceneFixture.h"

#include "script/board/BoardEvents.h"

#include "script/features/BoosterActionNode.h"
#include "script/features/BoosterBar.h"
#include "script/features/BoosterReport.h"
#include "script/features/BoosterTouchController.h"
#include "script/features/BuyBoosterDialog.h"
#include "script/features/ChartBoosterUtil.h"
#include "script/features/GameBooster.h"
#include "script/features/ToolBar.h"
#include "script/features/UseBooster.h"
#include "platform/render/Renderer.h"
#include "script/shell/DataHelper.h"
#include "script/shell/ShieldLayer.h"

#include <cstdlib>
#include <string>
#include <vector>

inline constexpr int kColumns = 9;

// Replaces the level file's text of one cell (row 0 is the spawn row).
inline void setCell(LevelText& level, int index, const std::string& text)
{
    const int row0 = (index - 1) / kColumns;
    const int col = (index - 1) % kColumns;
    std::string& row = level.rows[static_cast<std::size_t>(row0)];
    std::size_t start = 0;
    for (int k = 0; k < col; ++k)
        start = row.find('|', start) + 1;
    const std::size_t end = row.find('|', start);
    row.replace(start, end == std::string::npos ? std::string::npos : end - start, text);
}

// The level scene with its booster bar, banner and purchase dialog. Removal requests,
// "ClickButton" posts and the booster reports are recorded; touches go to the bar's buttons and
// the board as a finger's.
class BoosterSceneTest : public LevelSceneTest {
protected:
    struct Removal {
        std::vector<int> cells;
        int removalType = 0;
        bool byBooster = false;
    };

    void SetUp() override
    {
        LevelSceneTest::SetUp();
        ChartBoosterUtil::setReader(nullptr);
        BuyBoosterDialog::resetInstance();
        UseBooster::init();
        UseBooster::standInStartChoice().clearSelection();
        BoosterReport::setSink({[this](const std::string& name, int moves) {
                                    reports.push_back("use " + name + " " + std::to_string(moves));
                                },
                                [this](const std::string& name, bool ok) {
                                    reports.push_back("buy " + name + (ok ? " ok" : " short"));
                                },
                                [this](const std::string& event) { reports.push_back(event); }});
        EventCenter& events = EventCenter::instance();
        BoardEvents::listen<BoardEvents::MatchBegan>(events, this, "record", [this](const BoardEvents::MatchBegan& e) {
            removals.push_back({e.cells, e.removalType.value_or(0), e.byBooster});
        });
        events.registerListener("ClickButton", this, "record",
                                [this](const EventCenter::Args&) { ++clickButtonPosts; });
        for (int level : {1, 2, 3, 6, 9})
            levels[level] = plainLevel();
        // Frames are drawn only to be looked at: drawing every frame is slow.
        if (std::getenv("VEMKO_TEST_SHOTS")) {
            const platform::Size window = platform::Director::instance().getWinSize();
            renderer = platform::Renderer::createHeadless(static_cast<int>(window.width), static_cast<int>(window.height));
            ASSERT_TRUE(renderer);
            renderer->attachToDirector();
        }
    }

    void TearDown() override
    {
        BoosterReport::setSink({});
        LevelSceneTest::TearDown();
        BuyBoosterDialog::resetInstance();
        renderer.reset();
    }

    BoosterBar& bar() { return LevelViewer::instance()->features.boosters; }
    GameBooster& button(std::string_view name) { return *bar().toolbar().button(name); }
    BoosterTouchController& controller() { return bar().controller(); }

    static platform::Vec2 centreOf(const platform::Node& node)
    {
        const platform::Size size = node.getContentSize();
        return node.convertToWorldSpace(platform::Vec2{size.width / 2, size.height / 2});
    }

    // A finger down and up; a button runs its press a moment after the release.
    void tap(platform::Vec2 point)
    {
        touches().touchBegan(point);
        touches().touchEnded(point);
        run(0.05);
    }
    void tapButton(std::string_view name) { tap(centreOf(*button(name).button())); }
    void tapCell(int cell) { tap(screenPoint(cell)); }

    // Arms the booster from the bar and places it on the cell, then lets the board settle.
    void useBooster(std::string_view name, int cell)
    {
        tapButton(name);
        ASSERT_TRUE(bar().isHasBooster()) << name;
        tapCell(cell);
        ASSERT_TRUE(runUntilSettled()) << name;
    }

    bool runUntilSettled(double limit = 20)
    {
        LevelViewer& scene = *LevelViewer::instance();
        return context->runUntil(
            [&scene, this] {
                return scene.session.canTouch && !scene.session.specialTouch && !bar().isHasBooster() && !ShieldLayer::isUp();
            },
            limit);
    }

    // The removals the boosters asked for (the board's own matches are left out).
    std::vector<Removal> boosterRemovals() const
    {
        std::vector<Removal> byBooster;
        for (const Removal& removal : removals) {
            if (removal.byBooster)
                byBooster.push_back(removal);
        }
        return byBooster;
    }

    // With VEMKO_TEST_SHOTS set to a folder, draws a frame and saves it there to look at.
    void shot(const std::string& name)
    {
        if (const char* folder = std::getenv("VEMKO_TEST_SHOTS"); folder && renderer) {
            platform::Director::instance().drawFrame();
            renderer->saveFrame(std::string(folder) + "/" + name + ".png");
        }
    }

    std::vector<Removal> removals;
    std::vector<std::string> reports;
    int clickButtonPosts = 0;
    std::unique_ptr<platform::Renderer> renderer;
};
