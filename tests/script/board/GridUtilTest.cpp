/*
 * Small boards written as text go through the GridUtil helpers, and the cells, ids and scores that
 * come back are compared with answers worked out by hand. Cells are numbered from 1, left to right
 * and then down, so an index is row * columns + column, with rows counted from 0. Row 0 holds the
 * spawners, which makes columns + 1 the first playable cell. Lists are compared as whole vectors,
 * so the order in which a helper reports cells is checked too.
 */
#include "tests/support/BoardText.h"
#include "RecordingScene.h"
#include "script/board/GridModel.h"
#include "script/board/GridUtil.h"

#include <gtest/gtest.h>

namespace {

using Cells = std::vector<int>;

TEST(GridUtilGeometry, ConvertsIndexesAndPositions)
{
    // The conversions take no board and read the shared GridModel, so the size must be set first.
    // Width is 720 / 9 = 80; the 810 of height belongs to the 9 rows below row 0, hence 90.
    GridModel::instance().setSize(9, 10, 720, 810);  // 80 x 90 cells
    struct Case {
        int index;
        int col;
        int row;
        double x;
        double y;
    };
    // Positions are cell centres with y growing upwards: index 10 is column 1, row 1, so y = 810 -
    // 45 = 765, and row 0 lies above the board at 855. Index 9 guards the last column, where 9 % 9
    // is 0.
    const Case cases[] = {{1, 1, 0, 40, 855}, {9, 9, 0, 680, 855}, {10, 1, 1, 40, 765}, {90, 9, 9, 680, 45}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(GridUtil::getCol(c.index), c.col);
        EXPECT_EQ(GridUtil::getRow(c.index), c.row);
        EXPECT_DOUBLE_EQ(GridUtil::getPosX(c.index), c.x);
        EXPECT_DOUBLE_EQ(GridUtil::getPosY(c.index), c.y);
    }
    EXPECT_EQ(GridUtil::toRow(10), 1);
    EXPECT_EQ(GridUtil::toCol(719), 9);
    // Truncating division would turn -1 / 80 into 0 and then into column 1, so a point outside
    // must give 0 or less.
    EXPECT_LE(GridUtil::toCol(-1), 0);
    EXPECT_LE(GridUtil::toRow(-1), 0);
}

TEST(GridUtilLines, RowsAndColumnsTakeOnlyTheFirstMovableBlock)
{
    auto board = BoardText::board({"S S S S S", "a X b X c", "X c d e a", "X d e a b", "b e a b c"});
    // Row arguments count from 1, spawner row included: row 2 is cells 6 to 10. The X at 7 is
    // taken and the X at 9 is skipped, yet the scan goes on to 10.
    EXPECT_EQ(GridUtil::getRowChess(2, *board), (Cells{6, 7, 8, 10}));
    EXPECT_EQ(GridUtil::getColumnChess(1, *board), (Cells{6, 11, 21}));
    EXPECT_TRUE(GridUtil::getRowChess(0, *board).empty());
    EXPECT_TRUE(GridUtil::getRowChess(6, *board).empty());
    EXPECT_TRUE(GridUtil::getRowChess(1, *board).empty());  // the spawner row holds nothing removable
}

TEST(GridUtilLines, RemovableCellsAreGrassIceChocolateOrNonDropPieces)
{
    auto board = BoardText::board({"S S S S S S", "o% o~ o* o a .", "b c d e f a"},
                                  "\"drop1\":{\"id\":1001,\"count\":2,\"type\":\"drop\"}");
    EXPECT_EQ(GridUtil::getRowChess(2, *board), (Cells{7, 8, 9}));
}

TEST(GridUtilSquares, NeverWrapsNeverLeavesTheBoardNeverTakesBlocks)
{
    auto board = BoardText::board({"S S S S S", "a b c d e", "X c d e a", "c d e a b", "d e a b c"});
    // Centre at row 2, column 1: the block centre is left out and nothing comes from column 5.
    EXPECT_EQ(GridUtil::getMatrix(11, 3, *board), (Cells{17, 16, 12, 7, 6}));
    // Top playable row: the spawner row above holds nothing.
    EXPECT_EQ(GridUtil::getMatrix(8, 3, *board), (Cells{14, 13, 12, 9, 8, 7}));
}

TEST(GridUtilCross, ListsTheCentreTwiceWhenItIsOfTheKind)
{
    auto board = BoardText::board({"S S S S", "a M b c", "M c M d", "b M c a"});
    // The arms come in the order below, above, right, left.
    EXPECT_EQ(GridUtil::GetRoundByType(10, GRIDTYPE_MOUSE, 3, *board), (Cells{14, 6, 11, 9}));
    // Callers have to allow for the repeat: acting once per entry would hit cell 9 twice.
    EXPECT_EQ(GridUtil::GetRoundByType(9, GRIDTYPE_MOUSE, 3, *board), (Cells{9, 9}));
    EXPECT_TRUE(GridUtil::GetRoundByType(9, GRIDTYPE_BUBBLE, 3, *board).empty());
}

TEST(GridUtilChocolate, SpreadsOnlyIntoPlainReachablePieces)
{
    auto board = BoardText::board({"S S S S S", "a* b3 c a- d", "J b c] o* e", "c d e a b"});
    // From 6 (top playable row): 1 above is a spawner, 11 below a plain jewel, 7 right has a countdown.
    EXPECT_EQ(GridUtil::getChocolateInfect(6, *board), (Cells{11}));
    // From 14: above a line special, left behind a wall, right plain, below plain.
    EXPECT_EQ(GridUtil::getChocolateInfect(14, *board), (Cells{19, 15}));
    EXPECT_EQ(GridUtil::CollectUsefulChocolate(*board), (Cells{6, 14}));
}

TEST(GridUtilColours, MostFrequentPieceWithExclusionsAndTies)
{
    auto blocks = BoardText::board({"S S S", "X . X", ". X ."});
    EXPECT_EQ(GridUtil::getMostBubbleColor(*blocks, {}), std::nullopt);
    auto board = BoardText::board({"S S S", "a b b", "a c B"});
    EXPECT_EQ(GridUtil::getMostBubbleColor(*board, {}), 1001);  // a and b tie: the lower id
    EXPECT_EQ(GridUtil::getMostBubbleColor(*board, {1001}), 1002);
    // The list names the id of every piece on the board, 1007 for B included, so there is nothing
    // left to return.
    EXPECT_EQ(GridUtil::getMostBubbleColor(*board, {1001, 1002, 1003, 1007}), std::nullopt);
}

TEST(GridUtilColours, UnmatchedColourKeepsTheOnlyColourEvenWhenItMatches)
{
    auto board = BoardText::board({"S S S", "a a a", "b c d"});
    // Colours are picked from this list. Cells 4 and 5 hold 1001, so 1001 at cell 6 completes a
    // three, but with no other choice the call must still end.
    board->chessList() = {1001};
    platform::Random random{3};
    GridUtil::unmatchGenerate(6, *board, random);
    EXPECT_EQ(board->at(6)->bubble, 1001);
    board->chessList() = {1001, 1004, JEWEL_CHESS};
    // Cells 4 and 5 stay as they are, so each round faces the same choice; repeating it shows that
    // neither 1001 nor the jewel slips through by chance.
    for (int i = 0; i < 20; ++i) {
        GridUtil::unmatchGenerate(6, *board, random);
        EXPECT_EQ(board->at(6)->bubble, 1004);
    }
}

TEST(GridUtilScores, LookupsFollowTheFirstRuleTimesTheChain)
{
    BoardTuning tuning;
    tuning.scoreBubble = 10;
    tuning.scoreBubbleHVL = 30;
    tuning.scoreDropItem = 70;
    tuning.scoreMouse = 40;
    tuning.scoreJewel = 50;
    // M has the id of the drop target, 1103, so it scores 70 and not the mouse's 40.
    auto board = BoardText::board({"S S S S S", "a a- M J b"}, "\"drop1\":{\"id\":1103,\"count\":1,\"type\":\"drop\"}");
    EXPECT_EQ(GridUtil::getBubbleScore(6, *board, tuning, 3), 30);
    EXPECT_EQ(GridUtil::getBubbleScore(7, *board, tuning, 3), 90);
    EXPECT_EQ(GridUtil::getBubbleScore(8, *board, tuning, 1), 70);  // a drop item before the mouse rule
    EXPECT_EQ(GridUtil::getBubbleScore(9, *board, tuning, 2), 100);
}

TEST(GridUtilTargets, SlotsDecideRemovalCollectionAndOrder)
{
    auto board = BoardText::board({"S S S", "a a- b"}, "\"drop1\":{\"id\":1001,\"count\":0},"
                                                       "\"drop3\":{\"id\":1103,\"count\":2,\"type\":\"drop\"}");
    EXPECT_EQ(GridUtil::getTargetIndexContaienr(*board), (std::vector<int>{1001, 1103}));
    EXPECT_TRUE(GridUtil::isRemoveItem(1001, 4, *board));
    EXPECT_FALSE(GridUtil::isRemoveItem(1001, 5, *board));  // a special of the target's colour
    EXPECT_FALSE(GridUtil::isRemoveItem(1103, 4, *board));  // a drop target
    // The count is what is still to be collected: 0 is done, 2 is not, and an id without a slot is
    // never done.
    EXPECT_TRUE(GridUtil::isCollectOK(1001, *board));
    EXPECT_FALSE(GridUtil::isCollectOK(1103, *board));
    EXPECT_FALSE(GridUtil::isCollectOK(1004, *board));
}

TEST(GridUtilTests, PlainPieceTest)
{
    auto board = BoardText::board({"S S S S S S S S", "a J a3 a@ a% K a- B"});
    const std::vector<std::pair<int, bool>> cases = {{9, true}, {10, false}, {11, false}, {12, false},
                                                     {13, false}, {14, false}, {15, false}, {16, false}};
    for (auto [index, plain] : cases)
        EXPECT_EQ(GridUtil::isNormalItem(index, *board), plain) << index;
    EXPECT_TRUE(GridUtil::isSpecialItem(15, *board));
    EXPECT_TRUE(GridUtil::isSpecial(16, *board));
    EXPECT_FALSE(GridUtil::isSpecial(9, *board));
    // The board has 16 cells; indexes outside it answer false.
    EXPECT_FALSE(GridUtil::isJewel(99, *board));
    EXPECT_FALSE(GridUtil::isMouse(-3, *board));
}

TEST(GridUtilSpecials, RandomChangeGivesBothLineSpecials)
{
    auto board = BoardText::board({"S S S", "a b c"});
    RecordingScene scene;
    platform::Random random{5};
    for (int i = 0; i < 40; ++i)
        GridUtil::randomChangeToSpecial(4, *board, scene, random);
    const auto rows = scene.callsStartingWith("changeToSpecial 4 MATCH4H").size();
    const auto columns = scene.callsStartingWith("changeToSpecial 4 MATCH4V").size();
    // A sum of 40 shows that each call chose one of the two kinds. The bounds below leave room for
    // chance around an even 20 each.
    EXPECT_EQ(rows + columns, 40u);
    EXPECT_GT(rows, 5u);
    EXPECT_GT(columns, 5u);
}

} // namespace
