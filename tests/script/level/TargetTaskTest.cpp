/*
 * Drives a running level scene to check what counts toward its targets, when colour-bomb coins
 * accrue and when a gingerbread is made. Tests that need their own targets or cells rewrite
 * levels[1] before entering the level, then call the task, timing or removal object directly
 * instead of playing whole turns. Results are read from the remaining count, from the hud slots,
 * and from the cell record together with its view, which have to agree.
 */
#include "LevelSceneFixture.h"

using TargetTaskScene = LevelSceneTest;

// Where the counted units take off: the middle of the screen.
constexpr platform::Vec2 kBoardMiddle{270, 480};

TEST_F(TargetTaskScene, AUnitCountsAtOnceAndTheLabelFollowsOnArrival)
{
    levels[1].target = R"({"starscore":[100,200,300],"coinParameters":[1,2,3],"drop1":{"id":6104,"count":2}})";
    LevelViewer& scene = enterLevel();
    context->sounds.clear();
    scene.tasks->countUnit(6104, kBoardMiddle);
    EXPECT_EQ(scene.tasks->targetCount(6104), 1);
    EXPECT_EQ(scene.features.hud.slots().at(6104)->label().getString().value_or(""), "2");
    // The remaining count is already 1 here, but the label keeps showing 2 for the flight time;
    // the extra 0.05 gets past the arrival, where the label and the sound follow.
    run(scene.tuning.play.board.chessFlyTime + 0.05);
    EXPECT_EQ(scene.features.hud.slots().at(6104)->label().getString().value_or(""), "1");
    EXPECT_EQ(countSound(SOUND_COLLECT), 1);
}

TEST_F(TargetTaskScene, AMetTargetOrANonTargetCountsNothing)
{
    levels[1].target = R"({"starscore":[100,200,300],"coinParameters":[1,2,3],"drop1":{"id":6104,"count":1}})";
    LevelViewer& scene = enterLevel();
    scene.tasks->countUnit(6104, kBoardMiddle);
    // The first unit has used up the target of 1, so its sound is cleared. The second 6104 must
    // not take the count below 0, and 6103 has no target at all.
    context->sounds.clear();
    scene.tasks->countUnit(6104, kBoardMiddle);
    scene.tasks->countUnit(6103, kBoardMiddle);
    EXPECT_EQ(scene.tasks->targetCount(6104), 0);
    EXPECT_TRUE(context->sounds.empty());
}

TEST_F(TargetTaskScene, TwoSlotsOfOneIdShowBothButOnlyTheLaterCounts)
{
    levels[1].target = R"({"starscore":[100,200,300],"coinParameters":[1,2,3],
        "drop1":{"id":6104,"count":3},"drop2":{"id":6104,"count":7}})";
    LevelViewer& scene = enterLevel();
    EXPECT_TRUE(scene.layoutObject("DropItemContainer1")->isVisible());
    EXPECT_TRUE(scene.layoutObject("DropItemContainer2")->isVisible());
    // Slots are keyed by unit id, so two drops of 6104 share one entry. It points at container(1)
    // and the count is 7, neither the first drop's 3 nor the sum 10.
    ASSERT_EQ(scene.features.hud.slots().size(), 1u);
    EXPECT_EQ(scene.features.hud.slots().at(6104), &scene.features.hud.container(1));
    EXPECT_EQ(scene.tasks->targetCount(6104), 7);
}

TEST_F(TargetTaskScene, ColourBombCoinsStartAtTheTunedLevel)
{
    LevelViewer& scene = enterLevel();
    // The session's level is set by hand to test both sides of the boundary: one below the tuned
    // level adds no coin, the tuned level itself adds one.
    scene.session.level = scene.tuning.coinFromJewelLevel - 1;
    scene.addMatch5Count();
    EXPECT_EQ(scene.tasks->getMatch5CoinCount(), 0);
    scene.session.level = scene.tuning.coinFromJewelLevel;
    scene.addMatch5Count();
    EXPECT_EQ(scene.tasks->getMatch5CoinCount(), 1);
    scene.session.level = 1;
    LevelViewer::play();
    EXPECT_EQ(scene.tasks->getMatch5CoinCount(), 0) << "every start of play begins without coins";
}

// Counts in the table: a number, or one of these two marks for the tuned "GenerateGingerSteps".
constexpr int kSteps = -1;
// Both marks are negative, so they cannot be mistaken for a real count such as 0. They are
// replaced inside the test because the tuned value is read from a scene, which does not exist yet
// when the table is built.
constexpr int kStepsLessOne = -2;

// `made` is checked twice: as the result of the spawn call and as the gingerbread flag of the
// generator cell.
struct GingerCase {
    const char* name;
    int onBoard;  // gingerbread pieces already standing
    int before;   // gingerbreadMoves before the spawn
    bool made;
    int after;
};

class GingerSpawn : public LevelSceneTest, public ::testing::WithParamInterface<GingerCase> {};

TEST_P(GingerSpawn, FollowsTheCountAndTheCapOfTwo)
{
    const GingerCase& c = GetParam();
    LevelViewer& scene = enterLevel();
    const int steps = scene.tuning.play.generateGingerSteps;
    const auto count = [steps](int value) { return value == kSteps ? steps : value == kStepsLessOne ? steps - 1 : value; };
    scene.leveldata().at(14)->isGeneraterGinger = true;
    // Standing pieces go into both the record and the view; two of them take cells 60 and 61.
    for (int i = 0; i < c.onBoard; ++i) {
        scene.leveldata().at(60 + i)->isGingerbread = true;
        scene.pieces->ChessBox.at(60 + i)->setGingerbread(true);
    }
    scene.session.gingerbreadMoves = count(c.before);
    EXPECT_EQ(scene.timing->generateGingerMan(), c.made);
    EXPECT_EQ(scene.leveldata().at(14)->isGingerbread, c.made);
    EXPECT_EQ(scene.session.gingerbreadMoves, count(c.after));
}

// With none on the board, a count of 0 is set to steps - 1 and nothing spawns. A count at steps
// spawns and returns to 0. With two standing, the spawn is refused and the count stays at steps
// instead of starting over.
INSTANTIATE_TEST_SUITE_P(Cases, GingerSpawn,
                         ::testing::Values(GingerCase{"NoneYetSetsTheCountOneShort", 0, 0, false, kStepsLessOne},
                                           GingerCase{"CountReachedSpawns", 0, kSteps, true, 0},
                                           GingerCase{"TwoOnBoardBlockTheSpawn", 2, kSteps, false, kSteps}),
                         [](const auto& info) { return std::string(info.param.name); });

// Cell 41 holds colour c (1003) on the plain board.
TEST_F(TargetTaskScene, AGingerbreadOfTheLevelFileCountsItsOwnTargetNotItsColour)
{
    // Row 4, column 5 is cell 4 * 9 + 5 = 41.
    levels[1] = boardLevel(withCell(plainRows(), 4, 5, "cg"));
    levels[1].target = R"({"starscore":[100,200,300],"coinParameters":[1,2,3],
        "drop1":{"id":6112,"count":1},"drop2":{"id":1003,"count":9}})";
    LevelViewer& scene = enterLevel();
    const Chess& ginger = *scene.pieces->ChessBox.at(41);
    EXPECT_EQ(ginger.state(), Chess::GINGERBREAD);
    EXPECT_EQ(ginger.getCurAnimationName(), "1003-1");
    // The piece is drawn in colour 1003, yet its removal takes 6112 from 1 to 0 and leaves 1003 at
    // 9.
    scene.play_->removal().removeOneChess(41, REMOVETYPE_NORMAL, false);
    EXPECT_EQ(scene.tasks->targetCount(6112), 0);
    EXPECT_EQ(scene.tasks->targetCount(1003), 9);
}

// A gingerbread made on a generator cell during play is a plain gingerbread of a colour: it
// keeps no special, no bomb count and no colour-bomb look.
TEST_F(TargetTaskScene, AGingerbreadMadeDuringPlayDropsWhatTheCellHeld)
{
    struct Case {
        const char* name;
        std::function<void(LevelViewer&, int)> hold;
    };
    const Case cases[] = {
        {"rowSpecial", [](LevelViewer& scene, int cell) { scene.play_->specials().changeToSpecial(cell, SpecialKind::COMBINE_MATCH4H); }},
        {"bomb",
         [](LevelViewer& scene, int cell) {
             scene.leveldata().at(cell)->boomCount = 4;
             scene.pieces->ChessBox.at(cell)->setBoom(4);
         }},
        {"colourBomb", [](LevelViewer& scene, int cell) { scene.play_->specials().changeToSpecial(cell, SpecialKind::COMBINE_MATCH5); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        levels[1] = boardLevel(withCell(plainRows(), 4, 5, "cg"));
        LevelViewer& scene = enterLevel();
        // The level file already puts a gingerbread on cell 41. It is made a normal piece first,
        // so that the case can load the cell and the generator can fill it again.
        scene.play_->specials().changeToNormal(41);
        c.hold(scene, 41);
        // Puts the count at the spawn threshold without playing the moves.
        scene.session.gingerbreadMoves = scene.tuning.play.generateGingerSteps;
        ASSERT_TRUE(scene.timing->generateGingerMan());
        const Grid& cell = *scene.leveldata().at(41);
        const Chess& view = *scene.pieces->ChessBox.at(41);
        EXPECT_TRUE(cell.isGingerbread);
        EXPECT_FALSE(cell.isLineOrAreaSpecial());
        // In the record -1 marks a cell without a bomb; the view's own answer has to test false
        // instead.
        EXPECT_EQ(cell.boomCount, -1);
        // A colour bomb is kept in `bubble` itself, so the line-or-area check above does not cover
        // it.
        EXPECT_NE(cell.bubble, COMBINE_MATCH5);
        EXPECT_EQ(view.state(), Chess::GINGERBREAD);
        EXPECT_EQ(view.getCurAnimationName(), std::to_string(cell.bubble) + "-1");
        EXPECT_EQ(view.overlay()->getParent(), nullptr);
        EXPECT_FALSE(view.getBoomCount());
    }
}
