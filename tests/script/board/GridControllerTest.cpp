/*
 * Drives GridController on small text boards and compares the exact list of calls recorded by the
 * scene, along with the state left in the cells. The scene also serves as the controller's event
 * outlet, so posts and scene calls form one ordered list. use() has to run before the controller
 * is driven, since it builds the board, hands it to the scene and sizes the shared GridModel. The
 * tests go from swap checks and finished swaps to combining, cascades and rollback.
 */
#include "tests/support/BoardText.h"
#include "RecordingScene.h"
#include "script/board/GridController.h"
#include "script/board/GridModel.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Calls = std::vector<std::string>;

class GridControllerTest : public testing::Test {
protected:
    void use(const std::vector<std::string>& rows)
    {
        board = BoardText::board(rows);
        scene.board = board.get();
        // Gives each cell 100 by 100 units; the spawner row on top is not counted in the height.
        GridModel::instance().setSize(board->columns(), board->rows(), 100.0 * board->columns(),
                                      100.0 * (board->rows() - 1));
    }

    platform::Random random{11};
    RecordingScene scene;
    std::unique_ptr<Board> board;
    // scene is passed twice, once as the scene and once as the receiver of events, which is why
    // "post ..." entries appear among its calls.
    GridController controller{scene, scene, random};
};

// Six columns: the spawners are 1 to 6, then come 7 to 12, 13 to 18 and 19 to 24. Cell 13 is the
// gap, 8 has a wall on its right and 11 has one below.
const std::vector<std::string> kSwapBoard = {
    "S S S S S S",
    "a b] c d e_ f",
    ". b c d e f",
    "c d e f a b",
};

struct SwapCase {
    const char* name;
    int first;
    int second;
    Calls calls;
};

TEST_F(GridControllerTest, SwapCheckRefusesBumpsOrSwaps)
{
    // An empty list means refused without any reaction, a small step means bumping into a wall. 12
    // and 13 follow each other in number but lie in different rows, so they are no neighbours.
    const SwapCase cases[] = {
        {"NotNeighbours", 7, 9, {}},
        {"RowEndToNextRowStart", 12, 13, {}},
        {"IntoAGap", 7, 13, {}},
        {"IntoTheSpawnerRow", 7, 1, {}},
        {"OffTheBoard", 24, 25, {}},
        {"WallOnTheRightOfFirst", 8, 9, {"moveSmallStep 8 9"}},
        {"WallOnTheRightOfSecond", 9, 8, {"moveSmallStep 9 8"}},
        {"WallBelowFirst", 11, 17, {"moveSmallStep 11 17"}},
        {"WallBelowSecond", 17, 11, {"moveSmallStep 17 11"}},
        {"Neighbours", 7, 8, {"swapBegan 7 8"}},
        {"Vertical", 9, 15, {"swapBegan 9 15"}},
    };
    for (const SwapCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, because an accepted swap changes the board.
        use(kSwapBoard);
        scene.calls.clear();
        const int firstPiece = board->at(c.first) ? board->at(c.first)->bubble : 0;
        controller.swapCheck(c.first, c.second, *board);
        EXPECT_EQ(scene.calls, c.calls);
        // The expected calls decide where the first piece should be: on the second cell after a
        // swap, otherwise still on its own.
        const bool swapped = !c.calls.empty() && c.calls[0].rfind("swapBegan", 0) == 0;
        if (const Grid* moved = board->at(swapped ? c.second : c.first)) {
            EXPECT_EQ(moved->bubble, firstPiece);
        }
    }
}

TEST_F(GridControllerTest, SwapDataMovesPiecesButNotObstacles)
{
    use({"S S S", "a-~ b3% c", "c a b"});
    // bubble, boomCount, compose and isMatch4H travel with the piece; hasIce and isGrass belong to
    // the cell and stay.
    GridController::swapData(4, 5, *board);
    const Grid& left = *board->at(4);
    const Grid& right = *board->at(5);
    EXPECT_EQ(left.bubble, 1002);
    EXPECT_EQ(left.boomCount, 3);
    EXPECT_EQ(left.compose, 103);
    EXPECT_FALSE(left.isMatch4H);
    EXPECT_TRUE(left.hasIce);
    EXPECT_FALSE(left.isGrass);
    EXPECT_EQ(right.bubble, 1001);
    EXPECT_TRUE(right.isMatch4H);
    EXPECT_EQ(right.boomCount, -1);
    EXPECT_TRUE(right.isGrass);
    EXPECT_FALSE(right.hasIce);
}

TEST_F(GridControllerTest, SwapWithoutMatchRollsBackAndSpendsNoMove)
{
    use({"S S S S", "a b c d", "b c d a", "c d a b"});
    // No line of three exists here, so the only call is the rollback, with no move-count event.
    controller.swapComplete(5, 6, *board);
    EXPECT_EQ(scene.calls, (Calls{"swapRollback 5 6"}));
}

TEST_F(GridControllerTest, FourOnEachSwappedCellPlacesTwoSpecialsInOneRemoval)
{
    use({"S S S S S S", "c a b d e f", "d a b e f c", "c a b d e f", "d a b e f c", "c d e f c d"});
    // swapComplete expects the pieces to have changed places already, so the rows show the board
    // after the swap: column 2 holds four a through cell 14, column 3 four b through cell 15. Both
    // swapped cells turn special and are therefore missing from the final removal list.
    controller.swapComplete(14, 15, *board);
    EXPECT_EQ(scene.calls, (Calls{
        "showCombineChess 14", "removeOneChess 14 3", "combineMoveToOneChess 14 [14,8,20,26]",
        "createChessIntoView 14 1001", "changeToSpecial 14 MATCH4H",
        "showCombineChess 15", "removeOneChess 15 3", "combineMoveToOneChess 15 [15,9,21,27]",
        "createChessIntoView 15 1002", "changeToSpecial 15 MATCH4H",
        "addGingerbreadMoves", "addMouseMoves", "post CHANGEMOVETIMES -1 true",
        "post MATCHBEGAN [8,20,26,9,21,27]"}));
}

TEST_F(GridControllerTest, SpecialSwappedIntoFourKeepsItsLookAndAnotherCellBecomesTheNewSpecial)
{
    use({"S S S S S S", "a a a- a b c", "d e c f e d", "e f d e f e"});
    controller.swapComplete(15, 9, *board);
    const auto made = scene.callsStartingWith("changeToSpecial");
    ASSERT_EQ(made.size(), 1u);
    // The test leaves open which of the three other cells is chosen, so the number is read from
    // the recorded call; stoi stops at the space after it.
    const int cell = std::stoi(made[0].substr(std::string("changeToSpecial ").size()));
    EXPECT_TRUE(cell == 7 || cell == 8 || cell == 10) << made[0];
    EXPECT_TRUE(board->at(9)->isMatch4H);
    EXPECT_TRUE(board->at(cell)->isMatch4V);
    // The old special is removed with the group, and fires then.
    const auto removal = scene.callsStartingWith("post MATCHBEGAN");
    ASSERT_EQ(removal.size(), 1u);
    EXPECT_NE(removal[0].find("9"), std::string::npos);
    // A plain text search is enough, as none of 7, 8, 9 and 10 contains another as a substring.
    EXPECT_EQ(removal[0].find(std::to_string(cell)), std::string::npos);
}

TEST_F(GridControllerTest, CollectJewelThreeRemovesAndPlacesNothing)
{
    use({"S S S S S S", "K K K b c d", "c d b c d b", "d b c d b c"});
    controller.swapComplete(15, 9, *board);
    EXPECT_EQ(scene.calls, (Calls{"addGingerbreadMoves", "addMouseMoves", "post CHANGEMOVETIMES -1 true",
                                  "post MATCHBEGAN [9,8,7]"}));
}

TEST_F(GridControllerTest, FiveMakesColourBombAndFliesAJewelWhenTheLevelEarnsCoins)
{
    use({"S S S S S S", "a a a a a b", "c d b c d b", "d b c d b c"});
    scene.flyJewel = true;
    MatchResult five{MatchKind::MATCH5, {9, 8, 7, 10, 11}};
    controller.combine(five, 9, *board);
    // Cell 9 is the third column, so its centre is at x = 250. It lies in the top one of three
    // playable rows, 300 high in all, and y = 250 is its centre measured from the bottom.
    EXPECT_EQ(scene.calls, (Calls{"addMatch5Count", "showCombineChess 9", "removeOneChess 9 3",
                                  "combineMoveToOneChess 9 [9,8,7,10,11]", "jewelFly 250 250",
                                  "createChessIntoView 9 1001", "changeToSpecial 9 MATCH5"}));
    // combine edits the match it is given: the cell that turned special leaves the list, so a
    // later removal spares it.
    EXPECT_EQ(five.chess, (std::vector<int>{8, 7, 10, 11}));
    EXPECT_EQ(board->at(9)->bubble, 1007);
}

TEST_F(GridControllerTest, LockedCellOnlyLosesItsLockBeforeTurningSpecial)
{
    use({"S S S S S S", "a@ a a a b c", "c d b c d b", "d b c d b c"});
    MatchResult four{MatchKind::MATCH4V, {7, 8, 9, 10}};
    controller.combine(four, 7, *board);
    // Unlike the unlocked cases, no createChessIntoView comes before the change to special.
    EXPECT_EQ(scene.calls, (Calls{"showCombineChess 7", "removeOneChess 7 3", "combineMoveToOneChess 7 [7,8,9,10]",
                                  "changeToSpecial 7 MATCH4V"}));
}

TEST_F(GridControllerTest, AllSpecialGroupUsesTheSixteenthDraw)
{
    use({"S S S S S S", "a- a! a+ a- b c", "c d b c d b", "d b c d b c"});
    // Uses the same seed as the fixture, so it repeats the controller's draws as long as nothing
    // else has drawn before. Each pass overwrites expected, leaving the sixteenth draw; a draw of
    // 2 means cell 9.
    platform::Random replay{11};
    int expected = 0;
    for (int draw = 0; draw < 16; ++draw)
        expected = 7 + replay.nextInt(0, 3);
    controller.autoMatch(*board);
    EXPECT_EQ(scene.callsStartingWith("removeOneChess"), (Calls{"removeOneChess " + std::to_string(expected) + " 3"}));
}

TEST_F(GridControllerTest, ChainCounterRisesPerCascadeGroupAndResetsAfterTheResolver)
{
    use({"S S S S S S", "a a a b c d", "c d b c d b", "d b c d b c"});
    // Starts at 0, a value the check below would reject, so a resolver that was not called cannot
    // go unnoticed.
    int counterInResolver = 0;
    scene.onMatchComplete = [&] { counterInResolver = controller.getContinueMatchTime(); };
    controller.autoMatch(*board);
    EXPECT_EQ(controller.getContinueMatchTime(), 2);
    EXPECT_EQ(scene.calls, (Calls{"cancelHint", "post MATCHBEGAN [7,8,9]", "canTouch false"}));
    // Emptying the matched cells leaves no group for the second pass, which then runs the
    // resolver. The counter is still 2 during that call and drops to 1 only afterwards.
    for (int cell : {7, 8, 9})
        board->at(cell)->bubble = 0;
    controller.autoMatch(*board);
    EXPECT_EQ(counterInResolver, 2);
    EXPECT_EQ(controller.getContinueMatchTime(), 1);
}

TEST_F(GridControllerTest, RollbackCompletePutsPiecesBackAndReopensTouch)
{
    use({"S S S", "a b c", "c a b"});
    // Swapped by hand first, so the rollback has something to undo: piece 1001 goes to cell 5 and
    // must return to cell 4.
    GridController::swapData(4, 5, *board);
    controller.swapRollbackComplete(4, 5, *board);
    EXPECT_EQ(board->at(4)->bubble, 1001);
    EXPECT_EQ(scene.calls, (Calls{"postHint", "canTouch true"}));
}

} // namespace
