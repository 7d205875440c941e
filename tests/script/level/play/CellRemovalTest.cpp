/*
 * Checks what removing a cell does to the board's layers, the score and the recorded view calls.
 * Each test builds a small board from text rows, removes cells through play->cells() or
 * play->removal(), then reads the board and the fake host. Rows count from 0 and columns from 1,
 * so on these three-column boards cell(1, 1) is index 4. A colour clear ends in a callback that
 * the host holds back, so its result shows only after runPendingEffects().
 */
#include "PlayFixture.h"

#include "script/board/GridModel.h"

namespace {

using CellRemoval_ = PlayFixture;

TEST_F(CellRemoval_, LockedPieceLosesOnlyItsLockAndLockedMouseStillSounds)
{
    // The @ mark puts a lock on the piece before it, so one hit is spent on the lock and the piece
    // or mouse stays on the board.
    build({"S S S", "a@ M@ o", "o o o"});
    play->cells().removeGrid(cell(1, 1), REMOVETYPE_NORMAL);
    play->cells().removeGrid(cell(1, 2), REMOVETYPE_NORMAL);
    EXPECT_EQ(grid(1, 1).bubble, 1001);
    EXPECT_FALSE(grid(1, 1).hasLock);
    EXPECT_EQ(grid(1, 2).bubble, CHESSID_MOUSE);
    EXPECT_EQ(host->score, 40);
    EXPECT_TRUE(host->called("sound music/dragon_break.wav"));
}

TEST_F(CellRemoval_, TwoLayerIceCountsOneTargetUnitPerLayer)
{
    build({"S S S", "a~~ o o", "o o o"});
    addTarget(6102, 5);
    play->cells().removeGrid(cell(1, 1), REMOVETYPE_NORMAL);
    EXPECT_EQ(grid(1, 1).bubble, 0);
    EXPECT_TRUE(grid(1, 1).hasIce);
    EXPECT_EQ(grid(1, 1).iceId, 1);
    EXPECT_EQ(host->score, 25);
    EXPECT_EQ(host->board.targets().find(6102)->count, 4);

    // The first hit emptied the cell, so a new piece is set on the remaining layer before the
    // second hit. The call changes the piece fields and leaves hasIce and iceId as they are.
    host->createChessIntoView(cell(1, 1), 1002);
    play->cells().removeGrid(cell(1, 1), REMOVETYPE_NORMAL);
    EXPECT_FALSE(grid(1, 1).hasIce);
    EXPECT_EQ(host->board.targets().find(6102)->count, 3);
    EXPECT_EQ(host->callsStartingWith("flyIce").size(), 2u);
}

TEST_F(CellRemoval_, EatenPieceOnIceLeavesTheIceAndScoresNothing)
{
    build({"S S S", "a~ M~ o", "o o o"});
    play->removal().removeChesses({cell(1, 1)}, REMOVETYPE_EXCLUDE_TARGET, false);
    EXPECT_EQ(grid(1, 1).bubble, 0);
    EXPECT_TRUE(grid(1, 1).hasIce);
    EXPECT_EQ(host->score, 0);
    EXPECT_TRUE(host->callsStartingWith("pop").empty());
    // A mouse on ice goes without breaking it.
    play->cells().removeGrid(cell(1, 2), REMOVETYPE_NORMAL);
    EXPECT_EQ(grid(1, 2).bubble, 0);
    EXPECT_TRUE(grid(1, 2).hasIce);
}

TEST_F(CellRemoval_, DropTargetPopsItsOwnScoreAtOnce)
{
    build({"S S S", "o o o", "o o o"});
    addTarget(1105, 2, true);
    host->createChessIntoView(cell(1, 2), 1105);
    play->removal().removeChesses({cell(1, 2)}, REMOVETYPE_NORMAL, false);
    // The popup stands at the cell centre: on this 300 by 200 board, index 5 is at x 150 and y
    // 150.
    EXPECT_EQ(host->callsStartingWith("pop "), std::vector<std::string>{"pop 50 150 150"});
    EXPECT_EQ(host->state.popupScore, 0);
}

TEST_F(CellRemoval_, TwoLayerGrassHitOnceKeepsOneLayer)
{
    build({"S S S", "o%% o o", "o o o"});
    play->cells().removeGrid(cell(1, 1), REMOVETYPE_LINE);
    EXPECT_TRUE(grid(1, 1).isGrass);
    EXPECT_EQ(grid(1, 1).grassId, 1);
    // Index 4 is cell(1, 1). The view gets its one-layer grass at the same hit that brings grassId
    // to 1.
    EXPECT_TRUE(host->called("placeGrass 4"));
    play->cells().removeGrid(cell(1, 1), REMOVETYPE_LINE);
    EXPECT_FALSE(grid(1, 1).isGrass);
    EXPECT_EQ(host->score, 50);
}

TEST_F(CellRemoval_, ChocolateRemovalMarksTheMove)
{
    build({"S S S", "o* X o", "o o o"});
    play->cells().removeGrid(cell(1, 1), REMOVETYPE_LINE);
    play->cells().removeGrid(cell(1, 2), REMOVETYPE_LINE);
    EXPECT_FALSE(grid(1, 1).isChocolate);
    EXPECT_TRUE(host->state.hasChocolateRemove);
    EXPECT_EQ(grid(1, 2).bubble, 0);
    EXPECT_FALSE(grid(1, 2).isMoveBarrier);
    EXPECT_EQ(host->score, 35 + 45);
}

// One way of removing the bomb at cell(1, 1). A type of nullopt stands for a removal without a
// type, clears expects one held callback, and rearmsFall expects one waiting fall event.
struct BombCase {
    const char* name;
    std::optional<int> type;
    GameState state;
    bool clears;
    bool rearmsFall;
};

class ColourBombRemoval : public PlayFixture, public ::testing::WithParamInterface<BombCase> {};

TEST_P(ColourBombRemoval, ClearsOnlyWhenSweptOrInTheBonusPhase)
{
    build({"S S S", "B a a", "a b o"});
    host->state.state = GetParam().state;
    play->cells().removeGrid(cell(1, 1), GetParam().type);
    EXPECT_EQ(grid(1, 1).bubble, 0);
    // The host stores the callback of a colour clear only when the list of cells is not empty, so
    // one entry means the bomb found pieces to take.
    EXPECT_EQ(host->pendingEffects.size(), GetParam().clears ? 1u : 0u);
    EXPECT_EQ(events->pendingCount(std::string(GridModel::EVENT_V2V_MOVECHESS)), GetParam().rearmsFall ? 1u : 0u);
    // The 70 points are due even when the bomb goes without clearing; the swallowed case alone
    // scores nothing.
    EXPECT_EQ(host->score, GetParam().type == REMOVETYPE_EXCLUDE_TARGET ? 0 : 70);
}

// Line and cross set the bomb off during normal play, while sun does so only in the bonus state.
// With an offer open the bomb still goes and scores, but no fall is armed.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColourBombRemoval,
    ::testing::Values(BombCase{"line", REMOVETYPE_LINE, GameState::GAMESTATE_GAMING, true, true},
                      BombCase{"cross", REMOVETYPE_CROSS, GameState::GAMESTATE_GAMING, true, true},
                      BombCase{"sun", REMOVETYPE_SUN, GameState::GAMESTATE_GAMING, false, true},
                      BombCase{"untyped", std::nullopt, GameState::GAMESTATE_GAMING, false, true},
                      BombCase{"swallowed", REMOVETYPE_EXCLUDE_TARGET, GameState::GAMESTATE_GAMING, false, true},
                      BombCase{"sunInBonus", REMOVETYPE_SUN, GameState::GAMESTATE_BOUNCETIME_BOUNCEMOVE, true, true},
                      BombCase{"normalWhileAnOfferIsOpen", REMOVETYPE_NORMAL, GameState::GAMESTATE_BUYMOVES, false,
                               false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CellRemoval_, ColourClearTakesTheOtherBombsWhenTheyAreMostFrequent)
{
    // Once the first bomb is hit, three bombs remain at indexes 5, 6 and 8 against a single colour
    // piece, which makes the bombs the most frequent kind.
    build({"S S S", "B B B", "a B o"});
    play->cells().removeGrid(cell(1, 1), REMOVETYPE_LINE);
    EXPECT_EQ(host->state.removingChess, std::vector<int>{COMBINE_MATCH5});
    host->runPendingEffects();
    // Outside the bonus phase the bombs taken by the clear go without clearing.
    for (int index : {cell(1, 2), cell(1, 3), cell(2, 2)})
        EXPECT_EQ(host->board.at(index)->bubble, 0) << index;
    // runPendingEffects() empties the list before it runs the callbacks, so an entry here could
    // only be a new clear started by one of the bombs just taken.
    EXPECT_TRUE(host->pendingEffects.empty());
    EXPECT_EQ(grid(2, 1).bubble, 1001);
}

} // namespace
