/*
 * Two tests share one path: level one is started through its dialog, brought to defeat by writing
 * to the session, and a booster is picked in the failed dialog. One then retries and checks moves
 * and stock, the other returns to the map and checks that nothing was spent. Order matters: lose()
 * needs a level that already accepts moves, and the booster row is read once the failed dialog is
 * up.
 */
#include "MapSceneFixture.h"

#include "script/features/GameOverDialog.h"
#include "script/meta/PlayDialog.h"
#include "script/shell/DataHelper.h"
#include "tests/script/level/LevelSceneFixture.h"

namespace {

// The failed dialog's row of pre-level boosters on the real map and level scenes: a level is
// started from the map and lost, a booster chosen in the row is applied when the level is tried
// again.
class FailedDialogBoosters : public MapSceneTest {
protected:
    // The middle is taken in the node's own coordinates, (50, 60) for a node of 100 by 120, then
    // converted, since the taps are given world points.
    static platform::Vec2 centre(const platform::Node& node)
    {
        return node.convertToWorldSpace({node.getContentSize().width / 2, node.getContentSize().height / 2});
    }

    // A node can be visible itself and still be hidden by a parent, so the walk goes up to the
    // root and fails at the first hidden one.
    static bool onScreen(const platform::Node& node)
    {
        if (!node.isRunning())
            return false;
        for (const platform::Node* n = &node; n; n = n->getParent()) {
            if (!n->isVisible())
                return false;
        }
        return true;
    }

    // The waits use EXPECT because ASSERT needs a void function and this one returns the scene; a
    // wait that times out is recorded and the steps go on.
    LevelViewer& playLevelOne()
    {
        openLevels(1);
        enterMap();
        tap(buttonPoint(1));
        EXPECT_TRUE(runUntil([] { return PlayDialog::isShow(); }, 1));
        run(0.5);
        tap(centre(*PlayDialog::instance()->playButton()));
        EXPECT_TRUE(runUntil([] { return Helper::runningSceneKind() == Helper::SceneKind::Game; }, 3));
        LevelViewer& scene = *LevelViewer::instance();
        EXPECT_TRUE(runUntil([&scene] { return playing(scene); }, 10));
        return scene;
    }

    static bool playing(const LevelViewer& scene)
    {
        return scene.session.canTouch && scene.session.state == GameState::GAMESTATE_GAMING;
    }

    // The moves run out after a move and the extra moves are declined.
    void lose(LevelViewer& scene)
    {
        // The session is set by hand to a last move just made, so that the offer of extra moves
        // comes up without playing the level out.
        scene.session.moveTimes = 0;
        scene.session.chessMoved = true;
        scene.session.isAlreadyReduceBoom = false;
        scene.resolver->doMatchComplete();
        ASSERT_TRUE(runUntil([&scene] { return scene.features.dialogs.buyMoves->isShow(); }, 5));
        run(0.5);
        tap(centre(scene.features.dialogs.buyMoves->closeButton()));
        ASSERT_TRUE(runUntil([&scene] { return scene.features.dialogs.gameOver->isShow(); }, 15));
        run(1);
    }
};

TEST_F(FailedDialogBoosters, ABoosterChosenAfterALossIsAppliedOnTheNextTry)
{
    DataHelper::setChartboosterCount("addFiveMoves", 2);
    LevelViewer& scene = playLevelOne();
    // Read before lose(), which sets the count to 0.
    const int levelMoves = scene.session.moveTimes;
    lose(scene);

    GameOverDialog& failed = *scene.features.dialogs.gameOver;
    std::vector<std::shared_ptr<Booster>> row;
    for (const char* name : {"cake", "putRemoveNine", "addFiveMoves"}) {
        std::shared_ptr<Booster> booster = failed.boosters().button(name);
        ASSERT_TRUE(booster) << name;
        EXPECT_TRUE(onScreen(*booster->button())) << name;
        row.push_back(booster);
    }
    EXPECT_FALSE(row[0]->isEnable()) << "cake opens at level 4";
    std::shared_ptr<Booster> five = row[2];
    ASSERT_TRUE(five->isEnable());
    tap(centre(*five->button()));
    EXPECT_TRUE(five->isSelect());
    EXPECT_TRUE(onScreen(*five->selector()));

    tap(centre(failed.tryAgainButton()));
    ASSERT_TRUE(runUntil([&scene] { return playing(scene); }, 10));
    // A level of 20 moves would have to start with 25 here.
    EXPECT_EQ(scene.session.moveTimes, levelMoves + 5);
    EXPECT_EQ(DataHelper::getChartboosterCount("addFiveMoves"), 1);
    EXPECT_FALSE(five->isSelect()) << "a choice serves one start";
}

// Leaving for the map drops the choice: the next start from the map plays without it.
TEST_F(FailedDialogBoosters, TheMapButtonDropsTheChoice)
{
    DataHelper::setChartboosterCount("addFiveMoves", 2);
    LevelViewer& scene = playLevelOne();
    lose(scene);
    GameOverDialog& failed = *scene.features.dialogs.gameOver;
    std::shared_ptr<Booster> five = failed.boosters().button("addFiveMoves");
    ASSERT_TRUE(five);
    tap(centre(*five->button()));
    ASSERT_TRUE(five->isSelect());
    tap(centre(failed.mapButton()));
    ASSERT_TRUE(runUntil([] { return Helper::runningSceneKind() == Helper::SceneKind::Map; }, 3));
    // The shared pointer keeps the booster readable after the level scene has been left.
    EXPECT_FALSE(five->isSelect());
    EXPECT_EQ(DataHelper::getChartboosterCount("addFiveMoves"), 2);
}

}  // namespace
