#include "BoosterSceneFixture.h"

#include "script/features/GameOverDialog.h"

namespace {

// Cell indices of the two kinds of special piece, in rising order as the board scan meets them.
struct Specials {
    std::vector<int> colourBombs;
    std::vector<int> areas;
};

Specials specialsOn(const Board& board)
{
    Specials found;
    // Cells are numbered from 1, so the last index is cellCount itself.
    for (int index = 1; index <= board.cellCount(); ++index) {
        const Grid& cell = *board.at(index);
        if (cell.bubble == COMBINE_MATCH5)
            found.colourBombs.push_back(index);
        // Tested apart from the bubble, so a cell that carried both marks would appear in both
        // lists. That is why a test below compares the two cells.
        if (cell.isMatchL)
            found.areas.push_back(index);
    }
    return found;
}

} // namespace

class PreLevelBoosters : public BoosterSceneTest {
protected:
    // Enters the level with the boosters chosen in the start dialog's place, and waits until the
    // moves' icon has landed.
    LevelViewer& enterWith(const std::vector<std::string>& names, int level = 9)
    {
        // The choice has to be made before the level is entered, because opening play is what
        // consumes it.
        for (const std::string& name : names)
            UseBooster::standInStartChoice().select(name);
        LevelViewer& scene = enterLevel(level);
        // The shield is up while the icon flies. Without a flight the condition is already met;
        // otherwise the wait ends after 5 seconds at most.
        context->runUntil([] { return !ShieldLayer::isUp(); }, 5);
        return scene;
    }
};

TEST_F(PreLevelBoosters, TheExtraMovesFlyOntoTheMoveLabelUnderTheShieldBeforeItCounts)
{
    UseBooster::standInStartChoice().select("addFiveMoves");
    LevelViewer& scene = enterLevel(9);
    ASSERT_TRUE(ShieldLayer::isUp());
    platform::Node* flying = scene.layoutObject("addFiveMovesFlyIcon");
    ASSERT_NE(flying, nullptr);
    EXPECT_NE(flying->getParent(), nullptr);
    // The session has the five extra moves at once, 20 + 5, while the label still shows 20 until
    // the icon lands on it.
    EXPECT_EQ(scene.session.moveTimes, 25);
    EXPECT_EQ(scene.labelText("MoveTimesLabel"), "20");
    run(1.0);
    EXPECT_FALSE(ShieldLayer::isUp());
    EXPECT_EQ(flying->getParent(), nullptr);
    EXPECT_EQ(scene.labelText("MoveTimesLabel"), "25");
}

TEST_F(PreLevelBoosters, TheThreeTakeEffectWhenPlayOpensAndEachCountsDownOnce)
{
    LevelViewer& scene = enterWith({"cake", "putRemoveNine", "addFiveMoves"});
    const Specials made = specialsOn(scene.leveldata());
    // Exactly one of each is asserted before the first elements are compared.
    ASSERT_EQ(made.colourBombs.size(), 1u);
    ASSERT_EQ(made.areas.size(), 1u);
    EXPECT_NE(made.colourBombs[0], made.areas[0]) << "the second special goes to another plain piece";
    EXPECT_EQ(scene.session.moveTimes, 25);
    EXPECT_EQ(scene.session.boosterAddMoveTimes, 5);
    EXPECT_EQ(scene.labelText("MoveTimesLabel"), "25");
    // One report for each booster, in the order in which they were chosen.
    EXPECT_EQ(reports, (std::vector<std::string>{"use cake 20", "use putRemoveNine 20", "use addFiveMoves 20"}));
    // The counts are read again after the store restarts, so they must have been saved: each went
    // from 3 to 2.
    restartStore();
    for (const char* name : {"cake", "putRemoveNine", "addFiveMoves"})
        EXPECT_EQ(DataHelper::getChartboosterCount(name), 2) << name;
    EXPECT_TRUE(UseBooster::standInStartChoice().selectedBoosters().empty());
}

TEST_F(PreLevelBoosters, TheSelectionIsAppliedOnceAndAReplayDoesNotApplyItAgain)
{
    LevelViewer& scene = enterWith({"addFiveMoves"});
    EXPECT_EQ(scene.session.moveTimes, 25);
    LevelViewer::play();
    runUntilPlayable();
    // The replay starts from the plain 20 moves again, and the count stays at 2 because nothing
    // more was used.
    EXPECT_EQ(scene.session.moveTimes, 20);
    EXPECT_EQ(DataHelper::getChartboosterCount("addFiveMoves"), 2);
}

TEST_F(PreLevelBoosters, AStartDialogBoosterLockedAtTheLevelIsNotAppliedButTheFailedDialogsIs)
{
    // The colour bomb opens at level 4: at level 3 the start dialog's choice stays unused, while
    // the failed dialog's choice (a replay) is applied whatever the level.
    LevelViewer& scene = enterWith({"cake"}, 3);
    EXPECT_TRUE(specialsOn(scene.leveldata()).colourBombs.empty());
    EXPECT_EQ(DataHelper::getChartboosterCount("cake"), 3);
    // The unused choice is cleared as well, so it cannot take effect in the replay below.
    EXPECT_TRUE(UseBooster::standInStartChoice().selectedBoosters().empty());

    GameOverDialog& failed = *scene.features.dialogs.gameOver;
    failed.show(false);
    // Chosen while the failed dialog is showing; the replay then picks it up although the level is
    // still 3.
    failed.boosters().select("cake");
    failed.hide();
    LevelViewer::play();
    runUntilPlayable();
    EXPECT_EQ(specialsOn(scene.leveldata()).colourBombs.size(), 1u);
    EXPECT_EQ(DataHelper::getChartboosterCount("cake"), 2);
}

TEST_F(PreLevelBoosters, ABoosterThatChangesNothingKeepsItsCount)
{
    struct Case {
        const char* name;
        std::function<void(LevelText&)> level;
        // Cells given to setSpecialIndex as the place for the special. With an empty list the
        // booster has to find a plain piece by itself.
        std::vector<int> assigned;
    };
    const Case cases[] = {
        // The tutorial's cell already holds an area special: the board refuses to change it.
        {"assigned cell already special",
         [](LevelText& level) { setCell(level, 41, "0-0-0-0-0-0-0-0-0-1003-3-0"); },
         {41}},
        // A board of locked pieces has no plain piece to turn.
        {"no plain piece",
         [](LevelText& level) {
             // Starts at 1 to leave out the spawn row.
             for (std::size_t row = 1; row < level.rows.size(); ++row) {
                 std::string& text = level.rows[row];
                 // Each match is nine fields of two characters, 18 in all, and the replacement
                 // sets the eighth, the lock, to 1. The length stays the same, so stepping on by
                 // 18 continues just behind the changed text.
                 for (std::size_t at = 0; (at = text.find("0-0-0-0-0-0-0-0-0-", at)) != std::string::npos; at += 18)
                     text.replace(at, 18, "0-0-0-0-0-0-0-1-0-");
             }
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the level text is renewed before each change.
        levels[9] = plainLevel();
        c.level(levels[9]);
        UseBooster::setSpecialIndex(c.assigned);
        LevelViewer& scene = enterWith({"cake"});
        EXPECT_TRUE(specialsOn(scene.leveldata()).colourBombs.empty());
        EXPECT_EQ(DataHelper::getChartboosterCount("cake"), 3);
        EXPECT_TRUE(reports.empty());
        // The scene is replaced, given time to leave and then released, so the next case builds a
        // new one.
        platform::Director::instance().replaceScene(platform::Scene::create());
        run(0.1);
        LevelViewer::resetInstance();
    }
}

TEST_F(PreLevelBoosters, ABoosterWithNoneOwnedCannotBeChosen)
{
    DataHelper::setChartboosterCount("addFiveMoves", 0);
    EXPECT_FALSE(UseBooster::standInStartChoice().select("addFiveMoves"));
    LevelViewer& scene = enterWith({});
    EXPECT_EQ(scene.session.moveTimes, 20);
    // The count must stay at 0 and not fall below it.
    EXPECT_EQ(DataHelper::getChartboosterCount("addFiveMoves"), 0);
}
