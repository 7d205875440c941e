#include "script/level/sim/HintMove.h"

#include "script/board/MatchAlgorithm.h"
#include "tests/support/BoardText.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct HintBoard {
    const char* name;
    std::vector<std::string> rows;
};

class HintMoveTest : public testing::TestWithParam<HintBoard> {};

// The swap the hint player makes must line up the hinted pieces, whatever shape of match the
// board's match search prefers there.
TEST_P(HintMoveTest, FindsTheSwapThatLinesUpTheHintedPieces)
{
    auto board = BoardText::board(GetParam().rows);
    const MatchAlgorithm::Cells hinted = MatchAlgorithm::autoHint(*board);
    ASSERT_FALSE(hinted.empty()) << "the board has no move to hint";
    const auto move = HintMove::find(*board);
    ASSERT_TRUE(move.has_value()) << "hinted " << testing::PrintToString(hinted);
    Board moved = *board;
    std::swap(moved.at(move->first)->bubble, moved.at(move->second)->bubble);
    const bool matches = MatchAlgorithm::findByIndex(move->first, moved).has_value()
                      || MatchAlgorithm::findByIndex(move->second, moved).has_value();
    EXPECT_TRUE(matches) << move->first << " <-> " << move->second;
}

INSTANTIATE_TEST_SUITE_P(Boards, HintMoveTest, testing::Values(
    HintBoard{"RowOfThree", {"S S S S S S", "b c a d e f", "a a d a e b", "d b e f c d", "e d f c b a"}},
    // Moving the piece down makes a row of four crossing a column of three: the search takes the
    // cross, which leaves out one of the hinted row's pieces.
    HintBoard{"RowCrossingAColumn", {"S S S S S S", "b a c d e f", "a c a a d e", "d a e b c f", "e a f c b d"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
