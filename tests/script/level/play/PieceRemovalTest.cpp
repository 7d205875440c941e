/*
 * Checks what goes when a piece is removed: the piece or its lock, the obstacles beside it, the
 * score and the special it carries. removeOneChess handles a single cell, removeChesses a group
 * with its popups and sound, and matchBegan also closes touch and arms the fall. The removal type
 * decides how far the damage reaches and whether scores are summed. Colour bombs finish later,
 * through effects the host holds in pendingEffects.
 */
#include "PlayFixture.h"

#include "script/board/GridModel.h"

namespace {

// type is optional because a piece can also be removed without a removal type. The four Gone flags
// are the damage expected around the removed piece.
struct NeighbourCase {
    const char* name;
    std::optional<int> type;
    bool booster;
    bool locked;
    bool grassGone, chocolateGone, blockGone, mouseGone;
};

class NeighbourDamage : public PlayFixture, public ::testing::WithParamInterface<NeighbourCase> {};

// The removed piece at (2,2) has grass above, chocolate left, a movable block right, a mouse below.
TEST_P(NeighbourDamage, FollowsTheRemovalType)
{
    build({"S S S S S", "o o% o o o", "o* a X o o", "o M o o o", "o o o o o", "o o o o o"});
    const NeighbourCase& c = GetParam();
    grid(2, 2).hasLock = c.locked;
    // Killing the mouse must reset this count to 0; in the other cases it has to stay above 0, so
    // it starts at 3.
    host->state.mouseMoves = 3;
    play->removal().removeOneChess(cell(2, 2), c.type, c.booster);

    EXPECT_EQ(!grid(1, 2).isGrass, c.grassGone);
    EXPECT_EQ(!grid(2, 1).isChocolate, c.chocolateGone);
    EXPECT_EQ(grid(2, 3).bubble == 0, c.blockGone);
    EXPECT_EQ(grid(3, 2).bubble == 0, c.mouseGone);
    EXPECT_EQ(host->state.mouseMoves == 0, c.mouseGone);
    // A locked piece only loses its lock.
    EXPECT_EQ(grid(2, 2).bubble == 1001, c.locked);
    EXPECT_FALSE(grid(2, 2).hasLock);
}

// A normal match reaches all four neighbours. A booster spares the mouse; a locked piece spares
// mouse and chocolate but still breaks grass and block; line, cross, sun and untyped removals
// reach just the chocolate, and an excluded one nothing.
INSTANTIATE_TEST_SUITE_P(
    Types, NeighbourDamage,
    ::testing::Values(NeighbourCase{"normal", REMOVETYPE_NORMAL, false, false, true, true, true, true},
                      NeighbourCase{"booster", REMOVETYPE_NORMAL, true, false, true, true, true, false},
                      NeighbourCase{"lockedNormal", REMOVETYPE_NORMAL, false, true, true, false, true, false},
                      NeighbourCase{"line", REMOVETYPE_LINE, false, false, false, true, false, false},
                      NeighbourCase{"cross", REMOVETYPE_CROSS, false, false, false, true, false, false},
                      NeighbourCase{"sun", REMOVETYPE_SUN, false, false, false, true, false, false},
                      NeighbourCase{"exclude", REMOVETYPE_EXCLUDE_TARGET, false, false, false, false, false, false},
                      NeighbourCase{"untyped", std::nullopt, false, false, false, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

using PieceRemoval_ = PlayFixture;

TEST_F(PieceRemoval_, TwoMatchedPiecesBesideTwoLayerGrassRemoveBothLayers)
{
    build({"S S S S S", "a a o o o", "a o%% o o o", "o o o o o"});
    ASSERT_EQ(grid(2, 2).grassId, 2);
    // Damage counts once for each adjacent piece: (2,1) and (1,2) touch the grass and take one
    // layer each, while (1,1) is diagonal and takes none.
    play->removal().removeChesses({cell(2, 1), cell(1, 1), cell(1, 2)}, REMOVETYPE_NORMAL, false);
    EXPECT_FALSE(grid(2, 2).isGrass);
    EXPECT_TRUE(host->called("placeGrass " + std::to_string(cell(2, 2))));
}

struct PopCase {
    const char* name;
    int type;
    int chain;
    std::vector<std::string> pops;
};

class ScorePopups : public PlayFixture, public ::testing::WithParamInterface<PopCase> {};

// Each piece scores 10 times the chain, so three pieces at chain 3 give 90. A normal match shows
// the sum once, at the last cell; a line removal shows 10 at each cell.
TEST_P(ScorePopups, AreSummedForPlainMatchesOnly)
{
    build({"S S S S S", "o o o o o", "a a a o o", "o o o o o"});
    host->chain = GetParam().chain;
    play->removal().removeChesses({cell(2, 1), cell(2, 2), cell(2, 3)}, GetParam().type, false);
    // Popups sit at cell centres, 100 units to a cell, with y counted from the bottom: on rows 0
    // to 3, row 2 column 3 gives x = 250 and y = 150.
    EXPECT_EQ(host->callsStartingWith("pop "), GetParam().pops);
    EXPECT_EQ(host->score, 30 * GetParam().chain);
    EXPECT_EQ(host->state.matchScore, 30 * GetParam().chain);
    EXPECT_EQ(host->called("comboSound"), GetParam().type == REMOVETYPE_NORMAL);
}

INSTANTIATE_TEST_SUITE_P(Types, ScorePopups,
                         ::testing::Values(PopCase{"normalSumsAtTheLastCell", REMOVETYPE_NORMAL, 1, {"pop 30 250 150"}},
                                           PopCase{"chainMultiplies", REMOVETYPE_NORMAL, 3, {"pop 90 250 150"}},
                                           PopCase{"lineEachAtOnce", REMOVETYPE_LINE, 1,
                                                   {"pop 10 50 150", "pop 10 150 150", "pop 10 250 150"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PieceRemoval_, RowSpecialSweepsItsRowAndSetsOffTheSpecialsInIt)
{
    build({"S S S S S", "b b b c o", "a- a b! c d", "c c c a o", "o o o o o"});
    play->removal().removeChesses({cell(2, 1)}, REMOVETYPE_NORMAL, false);
    for (int col = 1; col <= 5; ++col)
        EXPECT_EQ(grid(2, col).bubble, 0) << col;
    // The column special met in the row fires along its column.
    EXPECT_EQ(grid(1, 3).bubble, 0);
    EXPECT_EQ(grid(3, 3).bubble, 0);
    // (1,1) lies outside both the swept row and column 3, so it must stay.
    EXPECT_EQ(grid(1, 1).bubble, 1002);
    // The row's own cells pop one score each; the special scores as a special.
    EXPECT_TRUE(host->called("pop 30 50 250"));
    EXPECT_TRUE(host->called("pop 10 150 250"));
}

TEST_F(PieceRemoval_, ColourBombInASweptRowClearsTheMostFrequentColour)
{
    build({"S S S S S", "c c o c o", "a- a B o d", "c o c a o", "o o o o o"});
    play->removal().removeChesses({cell(2, 1)}, REMOVETYPE_NORMAL, false);
    // The colour is reserved in removingChess while the bomb's effect is pending and released once
    // the effect has run. c is chosen because five of them are on the board.
    ASSERT_EQ(host->pendingEffects.size(), 1u);
    EXPECT_EQ(host->state.removingChess, std::vector<int>{1003});
    host->runPendingEffects();
    EXPECT_TRUE(host->state.removingChess.empty());
    for (int index : {cell(1, 1), cell(1, 2), cell(1, 4), cell(3, 1), cell(3, 3)})
        EXPECT_EQ(host->board.at(index)->bubble, 0) << index;
    EXPECT_EQ(grid(3, 4).bubble, 1001);
}

TEST_F(PieceRemoval_, TwoColourBombsSweptByOneLineClearTwoColours)
{
    build({"S S S S S", "c c c d d", "a- B B o o", "o o o o o"});
    play->removal().removeChesses({cell(2, 1)}, REMOVETYPE_NORMAL, false);
    // The first bomb takes c, which has three pieces; with c reserved, the second one takes d,
    // which has two.
    EXPECT_EQ(host->state.removingChess, (std::vector<int>{1003, 1004}));
    EXPECT_EQ(host->pendingEffects.size(), 2u);
}

TEST_F(PieceRemoval_, LockedRowSpecialOnlyLosesItsLock)
{
    build({"S S S S S", "o o o o o", "a-@ b c d a", "o o o o o"});
    play->removal().removeChesses({cell(2, 1)}, REMOVETYPE_NORMAL, false);
    EXPECT_FALSE(grid(2, 1).hasLock);
    EXPECT_TRUE(grid(2, 1).isMatch4H);
    for (int col = 2; col <= 5; ++col)
        EXPECT_NE(grid(2, col).bubble, 0) << col;
    // 20 is the score of the lock alone; nothing is paid for the piece or its row.
    EXPECT_EQ(host->score, 20);
}

TEST_F(PieceRemoval_, BonusPhaseAreaSpecialLeavesSpecialsInItsSquareStanding)
{
    build({"S S S S S", "a b- c o o", "d a+ b o o", "c B a! o o", "o o o o o"});
    host->state.state = GameState::GAMESTATE_BOUNCETIME_BOUNCEMOVE;
    play->removal().removeChesses({cell(2, 2)}, REMOVETYPE_LINE, false);
    // The square around (2,2) covers rows 1 to 3 and columns 1 to 3. The plain a in its corner
    // goes, while the row special above and the column special at (3,3) neither vanish nor fire.
    EXPECT_TRUE(grid(1, 2).isMatch4H);
    EXPECT_TRUE(grid(3, 3).isMatch4V);
    EXPECT_EQ(grid(1, 1).bubble, 0);
    // Colour bombs in reach fire at once in the bonus phase.
    EXPECT_EQ(grid(3, 2).bubble, 0);
    EXPECT_EQ(host->pendingEffects.size(), 1u);
}

TEST_F(PieceRemoval_, AreaEffectIsSkippedOnceForAViewMarkedByTheAreaPair)
{
    build({"S S S S S", "o o o o o", "o a+ o b+ o", "o o o o o"});
    host->setMatchLxL(cell(2, 2), true);
    play->removal().removeOneChess(cell(2, 2), REMOVETYPE_NORMAL, false);
    play->removal().removeOneChess(cell(2, 4), REMOVETYPE_NORMAL, false);
    // Index 14 is (2,4). The marked view at index 12 stays silent and its mark is used up, so the
    // skip holds for one removal.
    EXPECT_EQ(host->callsStartingWith("matchLEffect"), std::vector<std::string>{"matchLEffect 14"});
    EXPECT_FALSE(host->isMatchLxL(cell(2, 2)));
}

TEST_F(PieceRemoval_, EmptyMatchBeganStillSchedulesTheFall)
{
    build({"S S S S S", "o o o o o", "a a a o o", "o o o o o"});
    host->state.canTouch = true;
    host->state.generatedCol = {2};
    play->removal().matchBegan({}, std::nullopt, false);
    // Even with no cells to remove, touch is closed and the list of generated columns is emptied,
    // and exactly one fall event has to be waiting afterwards.
    EXPECT_FALSE(host->state.canTouch);
    EXPECT_TRUE(host->state.generatedCol.empty());
    EXPECT_EQ(events->pendingCount(std::string(GridModel::EVENT_V2V_MOVECHESS)), 1u);
}

TEST_F(PieceRemoval_, ExcludedRemovalMarksTheViewAndFiresNothing)
{
    build({"S S S S S", "o o o o o", "a- b c o o", "o o o o o"});
    play->removal().removeOneChess(cell(2, 1), REMOVETYPE_EXCLUDE_TARGET, false);
    EXPECT_TRUE(host->called("belong 11 false"));
    // The row special at (2,1) is not set off: its neighbour b keeps its colour, and no score is
    // paid.
    EXPECT_EQ(grid(2, 2).bubble, 1002);
    EXPECT_EQ(host->score, 0);
}

} // namespace
