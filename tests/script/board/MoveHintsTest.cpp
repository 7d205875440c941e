#include "tests/support/BoardText.h"
#include "script/board/MatchAlgorithm.h"

#include <gtest/gtest.h>

namespace {

using Cells = std::vector<int>;

struct HintCase {
    const char* name;
    std::vector<std::string> rows;
    Cells hint;
};

class AutoHintTest : public testing::TestWithParam<HintCase> {};

TEST_P(AutoHintTest, FindsTheFirstMoveThePlayerCanMake)
{
    auto board = BoardText::board(GetParam().rows);
    EXPECT_EQ(MatchAlgorithm::autoHint(*board), GetParam().hint);
}

// Five columns; cell 6 starts row 1. Fillers are chosen so only the row under test has a move.
INSTANTIATE_TEST_SUITE_P(Boards, AutoHintTest, testing::Values(
    HintCase{"BombTakesTheLastOpenNeighbour", {"S S S S S", "a b c d e", ". B c e a", "b . d a b"}, {12, 13}},
    HintCase{"SpecialTakesTheFirstSpecialNeighbour", {"S S S S S", "a b- c+ d e", "d c! e a b", "b d a b c"}, {7, 12}},
    HintCase{"SpecialPairBeatsALineHint", {"S S S S S", "a a b a e", "d c e b- c!", "b d a e b"}, {14, 15}},
    HintCase{"PieceComesLeftIntoTheRowEnd", {"S S S S S", "a a b a e", "d c e b c", "b d a e b"}, {6, 7, 9}},
    HintCase{"WallBetweenTheMoveStopsIt", {"S S S S S", "a a b] a e", "d c e b c", "b d a e b"}, {}},
    HintCase{"TargetLocked", {"S S S S S", "a b@ a a e", "d c e b c", "b d c e b"}, {}},
    HintCase{"TargetChocolate", {"S S S S S", "a b* a a e", "d c e b c", "b d c e b"}, {}},
    HintCase{"TargetGrass", {"S S S S S", "a b% a a e", "d c e b c", "b d c e b"}, {}},
    HintCase{"TargetMouse", {"S S S S S", "a M a a e", "d c e b c", "b d c e b"}, {}},
    HintCase{"TargetWithoutPiece", {"S S S S S", "a o a a e", "d c e b c", "b d c e b"}, {}},
    HintCase{"MovingPieceLocked", {"S S S S S", "a a b a@ e", "d c e b c", "b d a e b"}, {}},
    HintCase{"MovingPieceOnGrass", {"S S S S S", "a a b a% e", "d c e b c", "b d a e b"}, {}},
    HintCase{"SpecialBehindAWallHasNoPartner", {"S S S S S", "a b-] c! d e", "d c e a b", "b d a b c"}, {}},
    HintCase{"NoPatternWrapsIntoTheNextRow", {"S S S S", "c@ a a d", "a b c b", "d c d e"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MoveHints, NormalPatternsComeInTableOrder)
{
    // Both pattern 3 (the piece at +3 moves left) and pattern 4 (the start moves right) fit at cell 6;
    // pattern 3 comes first and names its own cells.
    auto board = BoardText::board({"S S S S S S", "a b a a e a", "d c e b c d", "b d c e b c"});
    EXPECT_EQ(MatchAlgorithm::checkOneChessHintNormal(6, *board), std::nullopt);
    EXPECT_EQ(MatchAlgorithm::checkOneChessHintNormal(7, *board), (Cells{7, 9, 10}));
}

} // namespace
