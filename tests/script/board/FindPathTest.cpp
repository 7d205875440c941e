/*
 * Runs the path search on small text boards and compares the first step it returns with the
 * expected cell. Each case names the mouse's cell, a target and the step, with cells numbered from
 * 1 row by row. The search keeps its links in the board's own cells, so the test also checks that
 * they are cleared afterwards, whether or not a way was found.
 */
#include "tests/support/BoardText.h"
#include "script/board/FindPath.h"

#include <gtest/gtest.h>

namespace {

// An empty target means there is nothing to walk to; an empty step means no move is expected.
struct PathCase {
    const char* name;
    std::vector<std::string> rows;
    int mouse;
    std::optional<int> target;
    std::optional<int> step;
};

class FindPathTest : public testing::TestWithParam<PathCase> {};

TEST_P(FindPathTest, GivesTheFirstStepAndLeavesNoLinks)
{
    const PathCase& c = GetParam();
    auto board = BoardText::board(c.rows);
    FindPath path(*board);
    // In the case with equal ways, 18 lies one row down and one column right of 12, so 13 and 17
    // both start a shortest way and 13 is expected.
    EXPECT_EQ(path.getSwapChessIndex(c.mouse, c.target), c.step);
    // -1 marks a cell without a link.
    for (int i = 1; i <= board->cellCount(); ++i)
        EXPECT_EQ(board->at(i)->parentIndex, -1) << "cell " << i;
}

// Five columns: row 1 is 6..10, row 2 is 11..15, row 3 is 16..20, row 4 is 21..25.
INSTANTIATE_TEST_SUITE_P(Boards, FindPathTest, testing::Values(
    PathCase{"TargetNextToTheMouse", {"S S S S S", "M a b c d", "b c d a b", "c d a b c"}, 6, 7, 7},
    PathCase{"EqualWaysTakeTheLowerIndexFirst",
             {"S S S S S", "a b c d e", "b M d a b", "c d a b c", "d a b c d"}, 12, 18, 13},
    PathCase{"RowZeroIsNeverEntered", {"a b c d e", "M b@ c d e", "b c d a b", "c d a b c"}, 6, 8, 11},
    PathCase{"RoundALockedWall", {"S S S S S", "M a@ b c d", "b@ c d a b", "c d a b c"}, 6, 8, std::nullopt},
    PathCase{"WalledInTarget", {"S S S S S", "M a b_ c d", "b c] d_] a b", "c d a b c"}, 6, 13, std::nullopt},
    PathCase{"BlockedByGrassAndChocolate", {"S S S S S", "M a% b c d", "b* c d a b", "c d a b c"}, 6, 9, std::nullopt},
    PathCase{"NoTarget", {"S S S S S", "M a b c d", "b c d a b", "c d a b c"}, 6, std::nullopt, std::nullopt},
    PathCase{"TargetIsTheMouse", {"S S S S S", "M a b c d", "b c d a b", "c d a b c"}, 6, 6, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
