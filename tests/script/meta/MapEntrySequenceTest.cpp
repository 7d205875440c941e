#include "MapSceneFixture.h"

#include "engine/EventCenter.h"
#include "script/meta/CloudDialog.h"
#include "script/meta/CloudLock.h"
#include "script/shell/GameConfig.h"
#include "script/shell/ShieldLayer.h"

#include <functional>
#include <map>
#include <optional>

namespace {

class MapEntrySequenceTest : public MapSceneTest {
protected:
    void SetUp() override
    {
        MapSceneTest::SetUp();
        EventCenter::instance().registerListener(Map::TUTORIAL_ENTER_MAP, this, "probe", [this](const EventCenter::Args& args) {
            tutorialAt = sinceEntry();
            tutorialLevel = std::any_cast<int>(args.at(0));
        });
    }

    // The map built once and left for the title, as when the player went into a level.
    void leaveBuiltMap(int highest)
    {
        openLevels(highest);
        enterMap();
        Helper::enterStartScene();
        run(0.05);
    }

    // What the complete dialog and the level scene do with a win of `level`, and its next button.
    static void winAndNext(int level, bool highest)
    {
        MapHost& map = *MapHost::installed();
        map.checkCloudButtonLevel(level);
        map.setOpenNextLevelState(level);
        map.playNextLevel(level + 1, false);
        if (highest)
            UserDefault::setKeyValue(MapHost::FORCE_QUIT_MARK, level + 1);
        DataHelper::setLevelStar(level, 3);
        if (DataHelper::getLevelStar(level + 1) < 0)
            DataHelper::setLevelStar(level + 1, 0);
        DataHelper::flush();
        map.playNextLevel(level + 1, true);
        UserDefault::setKeyValue(MapHost::FORCE_QUIT_MARK, false);
    }

    // Enters the map and records, frame by frame for `seconds`, when each of the watched things
    // first held (seconds after the entry).
    void enterAndWatch(double seconds)
    {
        Helper::enterMapScene();
        run(1.0 / 60);
        entered = platform::Director::instance().now();
        const int before = MapScene::instance()->level;
        const std::map<std::string, std::function<bool()>> watched{
            {"shield up", [] { return ShieldLayer::isUp(); }},
            {"dialog", [before] { return MapScene::instance()->level != before; }},
            {"arrived", [this] { return LevelButton::getButtonSelfIconLevel() == revealing; }},
            {"column placed", [this] { return map().isBackKeyEnable(); }},
        };
        std::map<std::string, bool> was;
        for (const auto& [name, holds] : watched)
            was[name] = holds();
        while (sinceEntry() < seconds) {
            run(1.0 / 120);
            for (const auto& [name, holds] : watched) {
                const bool now = holds();
                if (now != was[name])
                    changes[name].push_back(sinceEntry());
                was[name] = now;
            }
        }
    }

    double sinceEntry() const { return platform::Director::instance().now() - entered; }
    std::optional<double> first(const std::string& name) const
    {
        const auto found = changes.find(name);
        return found == changes.end() || found->second.empty() ? std::nullopt : std::optional(found->second.front());
    }

    double entered = 0;
    int revealing = -1;
    std::optional<double> tutorialAt;
    std::optional<int> tutorialLevel;
    std::map<std::string, std::vector<double>> changes;
};

constexpr double kFrame = 1.0 / 60 + 1e-6;

// The next button after winning the highest opened level: the picture walks to the new level,
// which opens; the shield comes off and the start dialog opens 0.1 s after the rest, and the
// tutorial hears of the map 0.001 s after the rest, with the new highest level.
TEST_F(MapEntrySequenceTest, NextAfterWinningTheHighestLevelRevealsTheNewOne)
{
    leaveBuiltMap(5);
    winAndNext(5, true);
    revealing = 6;
    enterAndWatch(4);
    ASSERT_TRUE(first("arrived"));
    EXPECT_NEAR(*first("arrived"), Map::SELF_ICON_MOVE_TIME, kFrame);
    ASSERT_EQ(changes["shield up"].size(), 1u) << "up from the entry until it comes off";
    EXPECT_NEAR(changes["shield up"].front(), 2.7, kFrame);
    ASSERT_TRUE(first("dialog"));
    EXPECT_NEAR(*first("dialog"), 2.7, kFrame);
    EXPECT_EQ(MapScene::instance()->level, 6);
    ASSERT_TRUE(tutorialAt);
    EXPECT_NEAR(*tutorialAt, 2.601, kFrame);
    EXPECT_EQ(tutorialLevel, 6);
    EXPECT_FALSE(map().holder(6)->button->isLocked());
    EXPECT_EQ(map().hightlightlevel, 6);
    EXPECT_EQ(UserDefault::getKeyValue(MapHost::FORCE_QUIT_MARK, false), false);
}

// A win of a cloud boundary: the lock's unlock animation first, then the clouds fade 0.8 s and
// the column stands again above the next boundary 0.03 s before the fade ends; the reveal
// follows the fade.
TEST_F(MapEntrySequenceTest, BoundaryWinOpensTheCloudsBeforeTheReveal)
{
    leaveBuiltMap(16);
    winAndNext(16, true);
    revealing = 17;
    const double lock = CloudLock::getLockAnimationTime();
    enterAndWatch(lock + 4);
    // The back key rests from the start of the fade until the column stands again.
    ASSERT_EQ(changes["column placed"].size(), 2u);
    EXPECT_NEAR(changes["column placed"][0], lock, kFrame);
    EXPECT_NEAR(changes["column placed"][1], lock + 0.77, kFrame);
    EXPECT_NEAR(*first("arrived"), lock + 0.8 + 1.8, kFrame);
    EXPECT_NEAR(*first("dialog"), lock + 3.5, kFrame);
    EXPECT_NEAR(*tutorialAt, lock + 3.401, kFrame);
    EXPECT_EQ(UserDefault::getKeyValue(Map::CLOUD_LEVEL_KEY), 31);
    EXPECT_GT(map().cloudHolders.front().oriY, map().holder(31)->oriY);
}

// Next after winning a lower level opens the next level's dialog at once; any other entry only
// tells the tutorial. Neither moves the picture nor raises the shield.
TEST_F(MapEntrySequenceTest, OtherEntriesOpenAtMostTheDialog)
{
    leaveBuiltMap(6);
    winAndNext(3, false);
    enterAndWatch(1);
    EXPECT_NEAR(*first("dialog"), 0.1, kFrame);
    EXPECT_NEAR(*tutorialAt, 0.001, kFrame);
    EXPECT_FALSE(first("shield up"));
    EXPECT_EQ(MapScene::instance()->level, 4);

    Helper::enterStartScene();
    run(0.05);
    tutorialAt.reset();
    changes.clear();
    enterAndWatch(1);
    EXPECT_FALSE(first("dialog"));
    EXPECT_NEAR(*tutorialAt, 0.001, kFrame);
    EXPECT_EQ(MapScene::instance()->getNewLevel(), -1);
}

// A restart of the app right after a win of the highest level: the first map entry reveals the
// new level from the stored mark, opens no start dialog, and clears the mark.
TEST_F(MapEntrySequenceTest, RestartAfterAWinRevealsFromTheStoredMark)
{
    openLevels(7);
    DataHelper::setLevelStar(7, 2);
    DataHelper::setLevelStar(8, 0);
    UserDefault::setKeyValue(MapHost::FORCE_QUIT_MARK, 8);
    DataHelper::flush();
    context->restartStore();
    revealing = 8;
    enterAndWatch(4);
    EXPECT_NEAR(*first("arrived"), Map::SELF_ICON_MOVE_TIME, kFrame);
    EXPECT_FALSE(first("dialog"));
    EXPECT_FALSE(map().holder(8)->button->isLocked());
    EXPECT_EQ(UserDefault::getKeyValue(MapHost::FORCE_QUIT_MARK, false), false);
}

// After the last level there is nothing to reveal: the next button only returns to the map,
// which keeps the mark for its entry, scrolls nowhere new, reveals nothing and lets the back key
// work once the clouds are placed, although a new level is still marked as owed.
TEST_F(MapEntrySequenceTest, AfterTheLastLevelNothingIsRevealed)
{
    const int last = GameConfig::instance().getInt("TotalLevelCount");
    leaveBuiltMap(last);
    MapHost& host = *MapHost::installed();
    host.checkCloudButtonLevel(last);
    host.setOpenNextLevelState(last);
    host.playNextLevel(last + 1, false);
    UserDefault::setKeyValue(MapHost::FORCE_QUIT_MARK, last + 1);
    DataHelper::setLevelStar(last, 3);
    const double before = offsetY();
    enterAndWatch(2);
    EXPECT_FALSE(first("shield up"));
    EXPECT_FALSE(first("dialog"));
    EXPECT_NEAR(offsetY(), before, 1e-3) << "no holder to scroll to";
    EXPECT_EQ(map().hightlightlevel, last);
    EXPECT_FALSE(map().isNeedOpenNewLevel());
    touches().backKeyPressed();
    run(0.05);
    EXPECT_EQ(Helper::runningSceneKind(), Helper::SceneKind::Start);
}

// During a reveal the back key and touches on the map do nothing; afterwards the back key
// returns to the title.
TEST_F(MapEntrySequenceTest, BackKeyWaitsForTheRevealToEnd)
{
    leaveBuiltMap(5);
    winAndNext(5, true);
    MapScene::instance()->playNextLevel(6, false);
    Helper::enterMapScene();
    run(1);
    platform::TouchDispatcher& keys = touches();
    keys.backKeyPressed();
    tap(buttonPoint(5));
    run(0.1);
    EXPECT_EQ(Helper::runningSceneKind(), Helper::SceneKind::Map);
    run(2.5);
    keys.backKeyPressed();
    run(0.05);
    EXPECT_EQ(Helper::runningSceneKind(), Helper::SceneKind::Start);
    EXPECT_EQ(Helper::getCurrentSceneString(), "StartScene");
}

// Leaving the map closes its dialogs and puts back what they held: the shared mask's count,
// the top panel, and the player's sound switch, which is only muted for the moment.
TEST_F(MapEntrySequenceTest, LeavingTheMapKeepsTheMaskAndTheSoundSwitch)
{
    for (const bool dialogOpen : {false, true})
    for (const bool soundOn : {true, false}) {
        DataHelper::setSoundEnable(soundOn);
        openLevels(20);
        enterMap();
        run(0.5);
        const int masks = ModalLayer::shared()->getReferenceCounter();
        if (dialogOpen)
            CloudDialog::instance()->show();
        Helper::enterStartScene();
        run(0.05);
        EXPECT_EQ(ModalLayer::shared()->getReferenceCounter(), masks);
        EXPECT_EQ(DataHelper::getSoundEnable(), soundOn);
        EXPECT_TRUE(MapScene::instance()->lifeCoinPanel->node()->isVisible());
        EXPECT_EQ(Helper::isEffectEnable(), soundOn);
        CloudDialog::instance()->close();
        EXPECT_EQ(ModalLayer::shared()->getReferenceCounter(), masks) << "closed once only";
    }
}

}  // namespace
