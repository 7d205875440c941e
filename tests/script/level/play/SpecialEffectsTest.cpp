/*
 * Checks how pieces turn into specials, gingerbread or plain pieces, and how combinations of two
 * specials remove cells and arm the fall. The change methods edit the grid and tell the host to
 * update views and play sounds, which the host logs as text in calls. Combinations run in steps,
 * and the last argument says whether a step arms the fall. Removals and falls are timed, so the
 * tests stop the clock on either side of the expected moment.
 */
#include "PlayFixture.h"

#include "script/board/GridModel.h"

namespace {

using SpecialEffects_ = PlayFixture;

struct NoSpecialCase {
    const char* name;
    const char* token;
    bool removeView;
};

class SpecialRefused : public PlayFixture, public ::testing::WithParamInterface<NoSpecialCase> {};

TEST_P(SpecialRefused, ChangesNothingAndPlaysNoSound)
{
    build({"S S S", GetParam().token + std::string(" o o"), "o o o"});
    // The grid keeps its piece and just the view goes, so the refusal must come from the missing
    // view.
    if (GetParam().removeView)
        host->chessViews.erase(cell(1, 1));
    // Copied by value, since grid() returns a reference to the cell that the call might change.
    const Grid before = grid(1, 1);
    play->specials().changeToSpecial(cell(1, 1), SpecialKind::COMBINE_MATCHL);
    EXPECT_EQ(grid(1, 1).isMatchL, before.isMatchL);
    EXPECT_EQ(grid(1, 1).bubble, before.bubble);
    EXPECT_TRUE(host->calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, SpecialRefused,
                         ::testing::Values(NoSpecialCase{"colourBomb", "B", false},
                                           NoSpecialCase{"rowSpecial", "a-", false},
                                           NoSpecialCase{"areaSpecial", "a+", false},
                                           NoSpecialCase{"noView", "a", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpecialEffects_, SpecialOnABombEndsItsCountdownAndOnGingerbreadClearsTheFlag)
{
    build({"S S S", "a3 ag o", "o o o"});
    play->specials().changeToSpecial(cell(1, 1), SpecialKind::COMBINE_MATCH4H);
    play->specials().changeToSpecial(cell(1, 2), SpecialKind::COMBINE_MATCH5);
    // Ending the countdown writes -1, not 0.
    EXPECT_EQ(grid(1, 1).boomCount, -1);
    EXPECT_TRUE(grid(1, 1).isMatch4H);
    EXPECT_TRUE(host->called("removeBoomFont 4"));
    EXPECT_TRUE(host->called("look 4 row true"));
    EXPECT_FALSE(grid(1, 2).isGingerbread);
    // A colour bomb is a bubble value of its own, so it replaces the colour 1001; the row special
    // above is a flag beside the colour.
    EXPECT_EQ(grid(1, 2).bubble, COMBINE_MATCH5);
    EXPECT_TRUE(host->called("setItem 5 1007"));
    EXPECT_EQ(host->callsStartingWith("sound "),
              (std::vector<std::string>{"sound music/hecheng001.wav", "sound music/hecheng003.wav"}));
}

TEST_F(SpecialEffects_, GingerbreadFromABombOrDropTargetTakesAColourButNeverTheJewel)
{
    build({"S S S", "B o a-", "o o o"});
    addTarget(1105, 1, true);
    // Of these two ids just 1001 may be taken, so the expected colour is fixed.
    host->board.chessList() = {1001, 1104};
    host->createChessIntoView(cell(1, 2), 1105);
    host->state.dropItemCountOnBoard[1105] = 1;
    for (int index : {cell(1, 1), cell(1, 2)}) {
        play->specials().changeToGingerMan(index);
        EXPECT_EQ(host->board.at(index)->bubble, 1001) << index;
        EXPECT_TRUE(host->board.at(index)->isGingerbread);
    }
    // The drop target at (1,2) was replaced, so the number on the board falls from 1 to 0.
    EXPECT_EQ(host->state.dropItemCountOnBoard[1105], 0);
    play->specials().changeToGingerMan(cell(1, 3));
    EXPECT_FALSE(grid(1, 3).isMatch4H);
    EXPECT_TRUE(grid(1, 3).isGingerbread);
}

TEST_F(SpecialEffects_, ChangeToNormalClearsOneMarkAndLeavesColourBombs)
{
    build({"S S S", "B ag o", "o o o"});
    play->specials().changeToNormal(cell(1, 1));
    // The bubble value is the bomb itself and holds no colour to go back to, so the cell is left
    // alone.
    EXPECT_EQ(grid(1, 1).bubble, COMBINE_MATCH5);
    play->specials().changeToNormal(cell(1, 2));
    EXPECT_FALSE(grid(1, 2).isGingerbread);
    EXPECT_EQ(grid(1, 2).bubble, 1001);
    EXPECT_EQ(host->calls, std::vector<std::string>{"look 5 ginger false"});
}

TEST_F(SpecialEffects_, AllGingerbreadBackShowsThemAndPrimesTheNextOne)
{
    build({"S S S", "ag o bg", "o o o"});
    play->specials().changeAllGingerToNormal();
    EXPECT_FALSE(grid(1, 1).isGingerbread);
    EXPECT_FALSE(grid(1, 3).isGingerbread);
    EXPECT_TRUE(host->called("visible 4 true"));
    // 4 is one less than the generateGingerSteps of 5 in the tuning.
    EXPECT_EQ(host->state.gingerbreadMoves, 4);
}

TEST_F(SpecialEffects_, MatchSlidesOntoItsSpecialCellExceptLockedPieces)
{
    build({"S S S", "a a@ a", "o o o"});
    play->specials().combineMoveToOneChess(cell(1, 3), {cell(1, 1), cell(1, 2), cell(1, 3)});
    // Cell 4 slides to the centre of column 3 at (250, 150). The locked cell 5 stays, and cell 6
    // is the destination itself.
    EXPECT_EQ(host->callsStartingWith("combineMove"), std::vector<std::string>{"combineMove 4 250 150"});
}

TEST_F(SpecialEffects_, ColourBombWithSpecialRemovesEachCellOnItsOwnDelay)
{
    build({"# # # # #", "a a a a a", "a a a a o", "o o o o o"});
    std::vector<int> cells;
    for (int index = 6; index <= 13; ++index)
        cells.push_back(index);
    // Step 2 gets -1 for both cells of the pair and works on the list alone.
    play->specials().match5x4HVL(2, -1, -1, cells, SpecialKind::COMBINE_MATCH4H, true);
    // The counts fit a delay of 0.2 s per cell, capped at 1.2 s: one cell at 0.2, two by 0.4, five
    // by 1.0, then the last three together at 1.2.
    const std::vector<std::pair<double, int>> removedBy = {{0.21, 1}, {0.41, 2}, {1.01, 5}, {1.19, 5}, {1.21, 8}};
    double now = 0;
    for (const auto& [time, count] : removedBy) {
        run(time - now);
        now = time;
        EXPECT_EQ(static_cast<int>(host->callsStartingWith("removeChess").size()), count) << time;
    }
    // The fall comes 0.2 s after the last removal: 1.2 + 0.2 = 1.4, so not yet at 1.39 but by
    // 1.44.
    run(1.39 - now);
    EXPECT_TRUE(host->callsStartingWith("move ").empty());
    run(0.05);
    EXPECT_EQ(host->callsStartingWith("move ").size(), 1u);
}

TEST_F(SpecialEffects_, ColourBombWithSpecialAndNoOtherPiecesFallsAfterAFifthOfASecond)
{
    build({"# # #", "a a a", "a a a"});
    // With an empty list there is no removal to wait for, but the fall must still be armed, at 0.2
    // s.
    play->specials().match5x4HVL(2, -1, -1, {}, SpecialKind::COMBINE_MATCH4H, true);
    run(0.19);
    EXPECT_EQ(host->autoMatchCalls, 0);
    run(0.05);
    EXPECT_EQ(host->autoMatchCalls, 1);
}

TEST_F(SpecialEffects_, FirstStepTurnsTheColourIntoSpecialsOfThePartnersKind)
{
    build({"S S S S", "B a+ b o", "b a2 b o", "o o o o"});
    play->specials().match5x4HVL(1, cell(1, 1), cell(1, 2), {cell(1, 3), cell(2, 1), cell(2, 2), cell(2, 3)},
                                 SpecialKind::COMBINE_MATCHL, false);
    EXPECT_EQ(grid(1, 1).bubble, 0);
    // An emptied cell is accepted as well as a marked one, for a new special may already have gone
    // off.
    EXPECT_TRUE(grid(1, 3).isMatchL || grid(1, 3).bubble == 0);
    EXPECT_TRUE(grid(2, 1).isMatchL || grid(2, 1).bubble == 0);
    // A bomb piece keeps its countdown and gets no special.
    EXPECT_FALSE(grid(2, 2).isMatchL);
}

TEST_F(SpecialEffects_, TheLastArmedFallWins)
{
    build({"# # #", "a a a", "a a a"});
    play->fall().sendMovechessEvent(1.0);
    run(0.1);
    play->fall().sendMovechessEvent(0.2);
    run(0.19);
    // The second event, armed at 0.1 s with a delay of 0.2 s, is due at 0.3 s; the clock now
    // stands at 0.29.
    EXPECT_EQ(host->autoMatchCalls, 0);
    run(0.05);
    EXPECT_EQ(host->autoMatchCalls, 1);
    // Runs past 1.0 s, when the replaced event would have been due; it must not cause a second
    // fall.
    run(2.0);
    EXPECT_EQ(host->autoMatchCalls, 1);
}

TEST_F(SpecialEffects_, LinePairSweepsWithLineRemovalAndDrawsItsRay)
{
    build({"S S S", "a b c", "o o o"});
    play->specials().match4HVx4HV({cell(1, 1), cell(1, 2), cell(1, 3)}, cell(1, 2), "caitiao1001.png",
                                  RAYDIRECTION_HORIZONAL, false);
    EXPECT_EQ(host->callsStartingWith("removeChess").size(), 3u);
    // The number after the index is the removal type, which has to be the line type and not the
    // normal one.
    EXPECT_TRUE(host->called("removeChess 4 3"));
    EXPECT_TRUE(host->called("ray 5 caitiao1001.png 1"));
    // This step wants no fall; the pair's last step arms it.
    EXPECT_EQ(events->pendingCount(std::string(GridModel::EVENT_V2V_MOVECHESS)), 0u);
}

} // namespace
