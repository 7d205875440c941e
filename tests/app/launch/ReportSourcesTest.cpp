#include "app/launch/GameLaunch.h"
#include "tests/script/level/LevelSceneFixture.h"
#include "tests/script/meta/MapSceneFixture.h"

#include "engine/HostSettings.h"
#include "script/meta/PlayDialog.h"
#include "script/online/UserReport.h"

namespace {

// The reports of a game started by the launch, on the real map and level scenes, offline: they
// stay in the save's report cache, where the test reads them.
class ReportSources : public MapSceneTest {
protected:
    void SetUp() override
    {
        MapSceneTest::SetUp();
        saved = HostSettings::instance();
        HostSettings::instance().networkConnected = false;
        UserReport::setSources(GameLaunch::reportSources());
    }
    void TearDown() override
    {
        UserReport::setSources({});
        UserReport::reset();
        HostSettings::instance() = saved;
        LevelViewer::setLevelReader([](const std::string& file) { return platform::FileUtils::instance().getDataFromFile(file); });
        MapSceneTest::TearDown();
    }

    static nlohmann::json lastReport(const std::string& event)
    {
        const nlohmann::json cached = DataHelper::getCachedLog();
        for (auto report = cached.rbegin(); report != cached.rend(); ++report) {
            if (report->value("event", "") == event)
                return *report;
        }
        return nullptr;
    }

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
    LevelViewer::setLevelReader([level](const std::string& file) -> std::optional<std::string> {
        if (file == LevelFile::fileName(2))
            return levelJson(level);
        if (file == LevelTarget::fileName(2))
            return level.target;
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
    LevelViewer& scene = *LevelViewer::instance();
    const auto playing = [&scene] { return scene.session.canTouch && scene.session.state == GameState::GAMESTATE_GAMING; };
    ASSERT_TRUE(runUntil(playing, 10));
    UserReport::levelFailed(2, "NoMoves");
    nlohmann::json failed = lastReport("gameover");
    EXPECT_EQ(failed["item_1001_remain"], 20) << failed;
    EXPECT_EQ(failed["item_6104_remain"], 5) << failed;

    const auto cellPoint = [&scene](int index) {
        return scene.convertToWorldSpace({static_cast<float>(GridUtil::getPosX(index)), static_cast<float>(GridUtil::getPosY(index))});
    };
    touches().touchBegan(cellPoint(12));
    touches().touchMoved(cellPoint(21));
    touches().touchEnded(cellPoint(21));
    run(0.1);
    ASSERT_TRUE(runUntil(playing, 10));
    UserReport::levelFailed(2, "NoMoves");
    failed = lastReport("gameover");
    ASSERT_TRUE(failed["item_1001_remain"].is_number_integer()) << failed;
    EXPECT_LE(failed["item_1001_remain"].get<int>(), 17) << "the swap collected three or more";
    EXPECT_GE(failed["item_1001_remain"].get<int>(), 0);
    EXPECT_EQ(failed["item_6104_remain"], 5) << failed;
}

}  // namespace
