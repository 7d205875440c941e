/*
 * Drives the whole level scene through the LevelSceneTest fixture, from building the shared
 * LevelViewer to dropping it. A test edits the level texts first, then enters the level and moves
 * time on with run or runUntilPlayable before it looks at state that changes over frames. The
 * session, the piece boxes and the labels are read from the one static instance, so the tests see
 * what the running scene itself uses. The jump tests repeat one body over a table of buttons and
 * start levels.
 */
#include "LevelSceneFixture.h"

#include "platform/core/Scene.h"

#include <cmath>

using LevelStart = LevelSceneTest;

TEST_F(LevelStart, SceneIsBuiltOnceAndReused)
{
    platform::ScenePtr first = LevelViewer::getScene();
    platform::NodePtr root = LevelViewer::create();
    EXPECT_EQ(LevelViewer::getScene(), first);
    EXPECT_EQ(LevelViewer::create(), root);
    EXPECT_EQ(root, LevelViewer::UILayer);
    EXPECT_EQ(first->getChildByTag(Helper::TAG_ROOTLAYER), root);
    // Without a level entered the scene holds the tuning's start level.
    EXPECT_EQ(LevelViewer::instance()->session.level, 1);
    // The pool's cursor is expected at one and a half boards of pieces: 9 x 10 x 1.5 = 135.
    EXPECT_EQ(LevelViewer::instance()->pieces->chessPool->cursor(), static_cast<int>(std::ceil(9 * 10 * 1.5)));
}

TEST_F(LevelStart, BoardCellsFitBetweenHeadPanelAndBoosterBar)
{
    LevelViewer::getScene();
    const GridModel& model = GridModel::instance();
    EXPECT_EQ(model.Column, 9);
    EXPECT_EQ(model.Row, 10);
    // Layout scale 0.5: min(540 - 75 x 0.5, 960 x 0.55) = 502.5 fits the 729.5 gap, so cells are square.
    EXPECT_EQ(model.GridWidth, 55);
    // 502.5 over 9 columns is 55.8, and the fraction is dropped to give 55; ten rows then need
    // 550, which is less than 729.5.
    EXPECT_EQ(model.GridHeight, 55);
    EXPECT_EQ(LevelViewer::instance()->getContentSize().width, 55 * 9);
    EXPECT_EQ(LevelViewer::instance()->getContentSize().height, 55 * 10);
}

TEST_F(LevelStart, PlayResetsAndWaitsTwoSecondsBeforePlay)
{
    LevelViewer::sceneForLevel(1);
    platform::Director::instance().runWithScene(LevelViewer::getScene());
    LevelViewer& scene = *LevelViewer::instance();
    EXPECT_EQ(scene.session.state, GameState::GAMESTATE_READYING);
    EXPECT_FALSE(scene.session.canTouch);
    EXPECT_EQ(scene.session.moveTimes, 20);
    EXPECT_EQ(scene.labelText("MoveTimesLabel"), "20");
    EXPECT_EQ(scene.labelText("LevelLabel"), "Level 1");
    EXPECT_EQ(scene.labelText("gameSceneLevel"), "1");
    EXPECT_EQ(countSound(SOUND_STARTGAME), 1);
    // 81 is nine rows of nine: the spawn row, cells 1 to 9, holds no piece yet at this point.
    EXPECT_EQ(scene.pieces->ChessBox.size(), 81u);
    // Stops just short of the two seconds, so an early start of play would show here.
    run(1.9);
    EXPECT_EQ(scene.session.state, GameState::GAMESTATE_READYING);
    ASSERT_TRUE(runUntilPlayable());
    // The first pass fills the spawn row and opens input with no swap made.
    EXPECT_FALSE(scene.session.chessMoved);
    EXPECT_EQ(scene.session.moveTimes, 20);
    // Cells are numbered from 1 along the rows, so 10 to 90 are the nine rows below the spawn row.
    for (int index = 10; index <= 90; ++index)
        EXPECT_TRUE(scene.pieces->ChessBox.contains(index)) << index;
}

TEST_F(LevelStart, TargetSlotsFollowTheTargetFile)
{
    levels[1].target = R"({"starscore":[100,200,300],"coinParameters":[1,2,3],
        "drop1":{"id":1001,"count":5},"drop3":{"id":11041,"count":2,"type":"drop"}})";
    LevelViewer& scene = enterLevel();
    // Two slots, because drop2 is absent from the target text. The assertion stops the test before
    // the at calls below could throw on a missing id.
    ASSERT_EQ(scene.features.hud.slots().size(), 2u);
    EXPECT_EQ(scene.features.hud.slots().at(1001)->count, 5);
    EXPECT_FALSE(scene.features.hud.slots().at(1001)->isDrop);
    EXPECT_TRUE(scene.features.hud.slots().at(11041)->isDrop);
    EXPECT_TRUE(scene.layoutObject("DropItemContainer1")->isVisible());
    EXPECT_FALSE(scene.layoutObject("DropItemContainer2")->isVisible());
    EXPECT_TRUE(scene.layoutObject("DropItemContainer3")->isVisible());
    // The jewel joins the colour list once per start.
    const auto& colours = scene.leveldata().chessList();
    EXPECT_EQ(std::count(colours.begin(), colours.end(), JEWEL_CHESS), 1);
}

TEST_F(LevelStart, AFileThatCannotLoadKeepsTheBoardAndTellsThePlayer)
{
    platform::ScenePtr map = platform::Scene::create();
    // The failed load leaves for the map, so a map scene has to be registered before play is
    // called. Both callbacks return the same scene, which lets the last check compare pointers.
    Helper::setSceneModule(Helper::SceneKind::Map, {[map] { return map; }, [map] { return map; }, {}, {}});
    LevelViewer& scene = enterLevel();
    // Both values are taken before the failing load, as it must leave them untouched.
    const std::size_t pieces = scene.pieces->ChessBox.size();
    const int moves = scene.session.moveTimes;
    scene.session.level = 5;  // no such files
    LevelViewer::play();
    ASSERT_EQ(scene.features.services.messages.size(), 1u);
    EXPECT_NE(scene.features.services.messages[0].find("Level 5"), std::string::npos);
    EXPECT_EQ(scene.pieces->ChessBox.size(), pieces);
    EXPECT_EQ(scene.session.moveTimes, moves);
    // The change of scene shows only after the director has advanced, hence the short run before
    // asking for the running scene.
    run(0.05);
    EXPECT_EQ(platform::Director::instance().getRunningScene(), map);
}

TEST_F(LevelStart, LevelJumpButtonsExistOnlyWhenSwitchedOn)
{
    LevelViewer& scene = enterLevel();
    EXPECT_FALSE(scene.clickLevelJump("NextButton"));
    EXPECT_EQ(scene.session.level, 1);
}

// One button press: the level it starts from and the level the session must hold afterwards. At
// either end of the range the two are equal, as in Next from 60 giving 60.
struct JumpCase {
    const char* button;
    int from;
    int expected;
};

class LevelJump : public LevelSceneTest, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(LevelJump, ButtonsMoveWithinTheRealLevels)
{
    // Set before the scene is entered, because without the switch the buttons do not exist and a
    // click returns false.
    LevelViewer::setLevelJumpEnabled(true);
    // Just the levels that the cases start from or land on need a text; FastPrevious from 7 lands
    // on 1, and FastNext from 59 stops at 60.
    for (int number : {1, 7, 59, 60})
        levels[number] = plainLevel();
    LevelViewer& scene = enterLevel(GetParam().from);
    EXPECT_EQ(scene.session.level, GetParam().from);
    ASSERT_TRUE(scene.clickLevelJump(GetParam().button));
    EXPECT_EQ(scene.session.level, GetParam().expected);
    EXPECT_EQ(scene.session.state, GameState::GAMESTATE_READYING);
}

INSTANTIATE_TEST_SUITE_P(Buttons, LevelJump,
                         ::testing::Values(JumpCase{"PreviousButton", 1, 1}, JumpCase{"FastPreviousButton", 7, 1},
                                           JumpCase{"LoadButton", 7, 7}, JumpCase{"NextButton", 60, 60},
                                           JumpCase{"FastNextButton", 59, 60}),
                         [](const auto& info) { return std::string(info.param.button) + std::to_string(info.param.from); });

// The scene's dialogs and panels know the screen that owns the scene; a dropped scene is freed all
// the same, so nothing of it goes on answering the board's events.
TEST_F(LevelStart, ADroppedSceneIsFreedWithItsDialogsAndPanels)
{
    LevelViewer& scene = enterLevel();
    // One dialog and one running cartoon are left open on purpose, so that the scene is dropped
    // while they are in use.
    scene.features.dialogs.buyMoves->show();
    scene.features.endCartoon->playFail({});
    run(0.5);
    // A weak pointer watches the scene without keeping it alive; a shared one would make the last
    // check fail by itself.
    const std::weak_ptr<LevelViewer> dropped = LevelViewer::instance();
    platform::Director::instance().replaceScene(platform::Scene::create());
    run(0.1);
    // The static instance is an owner too, so the scene can go only after this call. The reference
    // taken above must not be used from here on.
    LevelViewer::resetInstance();
    EXPECT_TRUE(dropped.expired());
}
