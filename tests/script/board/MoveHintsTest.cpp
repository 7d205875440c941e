#include "tests/support/BoardText.h"
#include "script/board/MatchAlgorithm.h"

#include <gtest/gtest.h>

#include <random>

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

// The whole-board search answers what the rule says cell by cell: pass one over every cell,
// then pass two, each in cell order; boards of every width, narrow ones included, with walls,
// obstacles, specials, blocks, mice and gaps at random.
TEST(MoveHints, TheBoardSearchAgreesWithTheCellByCellRule)
{
    std::mt19937 random(2024);
    auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
    const int others[] = {1007, 1103, 6101};
    int hinted = 0;
    for (int n = 0; n < 3000; ++n) {
        const int columns = 1 + static_cast<int>(random() % 10);
        const int rows = 2 + static_cast<int>(random() % static_cast<unsigned>(Board::kMaxCells / columns - 1));
        const unsigned colours = 3 + random() % 4;
        Board board(columns, rows);
        board.resetForLevel();
        for (int index = 1; index <= board.cellCount(); ++index) {
            Grid& cell = *board.at(index);
            cell.isEmpty = cell.nodata = chance(5);
            // Every other board is coloured in a pattern that leaves few moves, so that many are searched whole.
            const int row0 = board.rowOf(index), col = board.colOf(index);
            const int colour = n % 2 ? static_cast<int>(random() % colours) : (col + 2 * row0 + (row0 / 2) * 2) % 5;
            const int id = chance(97) ? 1001 + colour : others[random() % 3];
            cell.bubble = cell.isEmpty ? 0 : static_cast<std::uint16_t>(id);
            cell.hasLock = chance(8);
            cell.isGrass = chance(5);
            cell.isChocolate = chance(5);
            cell.isChocolateMaker = chance(2);
            cell.hasRightBarrier = chance(10);
            cell.hasBottomBarrier = chance(10);
            cell.isMatch4H = chance(1);
            cell.isMatchL = chance(1);
        }
        MatchAlgorithm::Cells byCell;
        for (auto check : {MatchAlgorithm::checkOneChessHintSpecial, MatchAlgorithm::checkOneChessHintNormal}) {
            for (int index = 1; index <= board.cellCount() && byCell.empty(); ++index) {
                const int id = board.at(index)->bubble;
                if (id == 0 || id == 6101)
                    continue;
                if (auto hint = check(index, board))
                    byCell = *hint;
            }
            if (!byCell.empty())
                break;
        }
        hinted += !byCell.empty();
        ASSERT_EQ(MatchAlgorithm::autoHint(board), byCell) << "board " << n << ", " << columns << " x " << rows;
    }
    EXPECT_GT(hinted, 600);  // both answers are well represented
    EXPECT_LT(hinted, 2700);
}

} // namespace
