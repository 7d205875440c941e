/*
 * Plays from the map into a level and checks that the reports carry the level and the remaining
 * targets of the game at that moment. GameLaunch::connectReports joins the reports to the running
 * game; the tests then cause reports, by a direct call or by losing a level, and read the newest
 * one back from the cache. Both use a level 2 whose layout and targets come from a replaced level
 * reader. The reader, the report sources and the host settings are shared by the whole process, so
 * TearDown puts them back.
 */
#include "app/launch/GameLaunch.h"
#include "tests/script/level/LevelSceneFixture.h"
#include "tests/script/meta/MapSceneFixture.h"

#include "engine/HostSettings.h"
#include "engine/ui/Button.h"
#include "script/features/FeatureReports.h"
#include "script/meta/PlayDialog.h"
#include "script/online/UserReport.h"

#include <algorithm>

namespace {

// The reports of a game started by the launch, on the real map and level scenes, offline: they
// stay in the save's report cache, where the test reads them.
class ReportSources : public MapSceneTest {
protected:
    void SetUp() override
    {
        MapSceneTest::SetUp();
        // The copy is taken before the network is switched off, so that TearDown can restore the
        // settings as they were.
        saved = HostSettings::instance();
        HostSettings::instance().networkConnected = false;
        GameLaunch::connectReports();
    }
    void TearDown() override
    {
        UserReport::setSources({});
        FeatureReports::install(nullptr);
        UserReport::reset();
        HostSettings::instance() = saved;
        // The tests replace this reader for the whole process. Without this line, later tests
        // would still get the made-up level 2.
        LevelViewer::setLevelReader([](const std::string& file) { return platform::FileUtils::instance().getDataFromFile(file); });
        MapSceneTest::TearDown();
    }

    // Searches from the newest report back, so an older one of the same event does not hide it.
    // With no match the result is a JSON null; indexing that gives null again, so a comparison
    // fails instead of throwing.
    static nlohmann::json lastReport(const std::string& event)
    {
        const nlohmann::json cached = DataHelper::getCachedLog();
        for (auto report = cached.rbegin(); report != cached.rend(); ++report) {
            if (report->value("event", "") == event)
                return *report;
        }
        return nullptr;
    }

    // Half the content size is the centre in the node's own coordinates, (50, 25) for a node of
    // 100 x 50; the conversion then takes the node's place on the screen into account.
    static platform::Vec2 centre(const platform::Node& node)
    {
        return node.convertToWorldSpace({node.getContentSize().width / 2, node.getContentSize().height / 2});
    }

    HostSettings saved;
};

TEST_F(ReportSources, NameTheMapsOpenedLevelAndTheTargetsStillMissing)
{
    LevelText level = plainLevel();
    // Swapping cells 12 and 21 collects piece 1001; the board has no lock (6104) to break.
    level.target = R"({"starscore":[10,20,30],"coinParameters":[1,2,3],
        "drop1":{"id":1001,"count":20},"drop2":{"id":6104,"count":5}})";
    // The level is captured by value, because the reader stays installed after this test's locals
    // are gone, until TearDown. The copy is made here, so the target has to be set before this
    // statement.
    LevelViewer::setLevelReader([level](const std::string& file) -> std::optional<std::string> {
        if (file == LevelFile::fileName(2))
            return levelJson(level);
        if (file == LevelTarget::fileName(2))
            return level.target;
        // Files other than the two of level 2 are read as usual, so the map and the rest of the
        // game keep their data.
        return platform::FileUtils::instance().getDataFromFile(file);
    });
    openLevels(2);
    enterMap();
    UserReport::buyBooster("UseHammer", false);
    EXPECT_EQ(lastReport("buybooster")["level"], -1) << "no start dialog opened yet";

    tap(buttonPoint(2));
    ASSERT_TRUE(runUntil([] { return PlayDialog::isShow(); }, 1));
    UserReport::buyBooster("UseHammer", false);
    EXPECT_EQ(lastReport("buybooster")["level"], 2);
    EXPECT_EQ(lastReport("buybooster")["scenename"], "MapScene");

    run(0.5);
    tap(centre(*PlayDialog::instance()->playButton()));
    ASSERT_TRUE(runUntil([] { return Helper::runningSceneKind() == Helper::SceneKind::Game; }, 3));
    // Taken after the wait for the game scene, because the instance is dereferenced at once.
    LevelViewer& scene = *LevelViewer::instance();
    // Both parts are needed: the level must be in play and also ready for a touch, or the drag
    // below could be lost.
    const auto playing = [&scene] { return scene.session.canTouch && scene.session.state == GameState::GAMESTATE_GAMING; };
    ASSERT_TRUE(runUntil(playing, 10));
    UserReport::levelFailed(2, "NoMoves");
    nlohmann::json failed = lastReport("gameover");
    // No piece has been collected, so the remaining numbers are the full counts. The key is built
    // from the target's id.
    EXPECT_EQ(failed["item_1001_remain"], 20) << failed;
    EXPECT_EQ(failed["item_6104_remain"], 5) << failed;

    // GridUtil gives a cell's place within the scene, while the touch calls take world points.
    const auto cellPoint = [&scene](int index) {
        return scene.convertToWorldSpace({static_cast<float>(GridUtil::getPosX(index)), static_cast<float>(GridUtil::getPosY(index))});
    };
    touches().touchBegan(cellPoint(12));
    touches().touchMoved(cellPoint(21));
    touches().touchEnded(cellPoint(21));
    // Gives the swap time to start. Without it, the wait below could be met at once by the state
    // from before the swap.
    run(0.1);
    ASSERT_TRUE(runUntil(playing, 10));
    UserReport::levelFailed(2, "NoMoves");
    failed = lastReport("gameover");
    // Reading an int from a JSON null throws, so the type is checked first and a missing field
    // fails with the report printed.
    ASSERT_TRUE(failed["item_1001_remain"].is_number_integer()) << failed;
    // A match takes at least three pieces, and 20 - 3 = 17. Falling pieces may match again and
    // collect more, so a range is checked and not one number.
    EXPECT_LE(failed["item_1001_remain"].get<int>(), 17) << "the swap collected three or more";
    EXPECT_GE(failed["item_1001_remain"].get<int>(), 0);
    EXPECT_EQ(failed["item_6104_remain"], 5) << failed;
}

// The loss report comes from the real end of a level: moves spent, the extra moves declined, and
// the failed dialog shown.
TEST_F(ReportSources, ALostLevelSendsItsReasonAndWhatEachTargetStillMissed)
{
    LevelText level = plainLevel();
    level.target = R"({"starscore":[10,20,30],"coinParameters":[1,2,3],
        "drop1":{"id":1001,"count":20},"drop2":{"id":6104,"count":5}})";
    LevelViewer::setLevelReader([level](const std::string& file) -> std::optional<std::string> {
        if (file == LevelFile::fileName(2))
            return levelJson(level);
        if (file == LevelTarget::fileName(2))
            return level.target;
        return platform::FileUtils::instance().getDataFromFile(file);
    });
    openLevels(2);
    enterMap();
    tap(buttonPoint(2));
    ASSERT_TRUE(runUntil([] { return PlayDialog::isShow(); }, 1));
    run(0.5);
    tap(centre(*PlayDialog::instance()->playButton()));
    ASSERT_TRUE(runUntil([] { return Helper::runningSceneKind() == Helper::SceneKind::Game; }, 3));
    LevelViewer& scene = *LevelViewer::instance();
    ASSERT_TRUE(runUntil([&scene] { return scene.session.canTouch && scene.session.state == GameState::GAMESTATE_GAMING; }, 10));
    // No loss has been reported so far, so the report found at the end must come from this level's
    // own end.
    EXPECT_TRUE(lastReport("gameover").is_null());

    // The last move collects some of piece 1001.
    scene.session.moveTimes = 1;
    const auto cellPoint = [&scene](int index) {
        return scene.convertToWorldSpace({static_cast<float>(GridUtil::getPosX(index)), static_cast<float>(GridUtil::getPosY(index))});
    };
    touches().touchBegan(cellPoint(12));
    touches().touchMoved(cellPoint(21));
    touches().touchEnded(cellPoint(21));
    // With the one move spent and both targets still open, the game offers extra moves before it
    // ends the level.
    ASSERT_TRUE(runUntil([&scene] { return scene.features.dialogs.buyMoves->isShow(); }, 10));
    run(0.5);
    const Button& decline = scene.features.dialogs.buyMoves->closeButton();
    tap(centre(decline));
    ASSERT_TRUE(runUntil([&scene] { return scene.features.dialogs.gameOver->isShow(); }, 15));

    const nlohmann::json cached = DataHelper::getCachedLog();
    // Exactly one report: neither the offer of moves nor the failed dialog may add a second one
    // for the same loss.
    EXPECT_EQ(std::count_if(cached.begin(), cached.end(), [](const nlohmann::json& r) { return r.value("event", "") == "gameover"; }), 1);
    const nlohmann::json failed = lastReport("gameover");
    EXPECT_EQ(failed["level"], 2) << failed;
    EXPECT_EQ(failed["reason"], "NoMoves") << failed;
    // Unlike in the test above, the numbers here were gathered by the game itself as the level
    // ended, so they show that the targets could still be read at that point.
    ASSERT_TRUE(failed["item_1001_remain"].is_number_integer()) << failed;
    EXPECT_LE(failed["item_1001_remain"].get<int>(), 17) << "the last swap collected three or more";
    EXPECT_GE(failed["item_1001_remain"].get<int>(), 0);
    EXPECT_EQ(failed["item_6104_remain"], 5) << failed;
}

}  // namespace
