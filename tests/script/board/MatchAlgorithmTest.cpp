/*
 * Text boards are searched for groups of equal pieces, and the kind of group and its cells are
 * checked in order. findAll searches the whole board pass by pass, findByIndex looks only through
 * one given cell, and findX collects the run along a row. Besides the hand-made boards, findAll is
 * compared on random ones with a plain search that tries every cell with every finder.
 */
#include "tests/support/BoardText.h"
#include "script/board/GridUtil.h"
#include "script/board/MatchAlgorithm.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>

namespace {

using Cells = std::vector<int>;

struct FindCase {
    const char* name;
    std::vector<std::string> rows;
    std::optional<MatchKind> kind;  // none: no group
    Cells cells;
};

// Neither row holds a run or an "a", so in most cases the first row alone decides the result.
const std::vector<std::string> kLowerRows = {"c d b c d b", "d b c d b c"};

// Puts the row under test at cells 7 to 12, below six spawners.
std::vector<std::string> rowOne(const std::string& row)
{
    std::vector<std::string> rows = {"S S S S S S", row};
    rows.insert(rows.end(), kLowerRows.begin(), kLowerRows.end());
    return rows;
}

// Column 3 has a four at 9, 15, 21 and 27, crossed at 15 by the three at 14 to 16. Which group
// wins depends on whether findAll or findByIndex is asked.
const std::vector<std::string> kCrossing = {
    "S S S S S S", "b c a b c d", "c a a a d b", "b c a d b c", "c d a b c d", "b c d c d b", "c d b d b c",
};

class FindAllTest : public testing::TestWithParam<FindCase> {};

TEST_P(FindAllTest, FindsTheFirstGroupInPassOrder)
{
    const FindCase& c = GetParam();
    auto board = BoardText::board(c.rows);
    std::optional<MatchResult> result = MatchAlgorithm::findAll(*board);
    if (!c.kind) {
        EXPECT_FALSE(result.has_value());
        return;
    }
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->type, *c.kind);
    EXPECT_EQ(result->chess, c.cells);
}

// Groups are capped at five, so the sixth piece stays on the board. A four gets the kind that lies
// across it: a horizontal four is MATCH4V, a vertical one MATCH4H. In the row 0 case the first
// column has "a" at 1, 7 and 13, which would be a three if row 0 could join.
INSTANTIATE_TEST_SUITE_P(Boards, FindAllTest, testing::Values(
    FindCase{"SixInARowLeavesTheSixth", rowOne("a a a a a a"), MatchKind::MATCH5, {7, 8, 9, 10, 11}},
    FindCase{"SixInAColumnLeavesTheBottom",
             {"S S S S S S", "a b c d b c", "a c d b c d", "a b c d b c", "a c d b c d", "a b c d b c", "a c d b c d"},
             MatchKind::MATCH5, {7, 13, 19, 25, 31}},
    FindCase{"HorizontalFourMakesColumnClearer", rowOne("b a a a a c"), MatchKind::MATCH4V, {8, 9, 10, 11}},
    FindCase{"VerticalFourBeatsCrossingThree", kCrossing, MatchKind::MATCH4H, {9, 15, 21, 27}},
    FindCase{"ThreeJewels", rowOne("J J J b c d"), MatchKind::MATCHJEWEL, {7, 8, 9}},
    FindCase{"FiveJewelsStayJewels", rowOne("J J J J J b"), MatchKind::MATCHJEWEL, {7, 8, 9, 10, 11}},
    FindCase{"CollectJewels", rowOne("K K K b c d"), MatchKind::COLLECTFIRSTJEWEL, {7, 8, 9}},
    FindCase{"LockIceAndSpecialJoin", rowOne("a@ a~ a- b c d"), MatchKind::MATCH3, {7, 8, 9}},
    FindCase{"ColourBombBreaksRun", rowOne("a a B a a b"), std::nullopt, {}},
    FindCase{"BlockBreaksRun", rowOne("a a X a a b"), std::nullopt, {}},
    FindCase{"ChocolateBreaksRun", rowOne("a a a* b c d"), std::nullopt, {}},
    FindCase{"GapBreaksRun", rowOne("a a . a b c"), std::nullopt, {}},
    FindCase{"LowerIndexFirst", {"S S S S S S", "b c d b c d", "a a a d b c", "c d b e e e"}, MatchKind::MATCH3,
             {13, 14, 15}},
    FindCase{"RowZeroNeverStartsOrJoins", {"a a a b c d", "a b c d b c", "a c d b c d", "b d b c d b"}, std::nullopt, {}},
    FindCase{"NoRun", rowOne("a b c d e f"), std::nullopt, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ByIndexCase {
    const char* name;
    std::vector<std::string> rows;
    int index;
    std::optional<MatchKind> kind;
    Cells cells;
};

// The passes in their plain form: every cell of the board tried by each finder in turn.
std::optional<MatchResult> findAllByEveryCell(const Board& board)
{
    using Finder = std::optional<MatchResult> (*)(int, const Board&);
    // The finder is the outer loop, so a five anywhere on the board comes before a four at a lower
    // index.
    for (Finder finder : {MatchAlgorithm::find5Chess, MatchAlgorithm::find4Chess, MatchAlgorithm::findLChess,
                          MatchAlgorithm::find3Chess}) {
        // Starts after row 0, which may not begin a group. Empty cells and drop items are passed
        // over as starting points only; the finders may still meet them further along.
        for (int index = board.columns() + 1; index <= board.cellCount(); ++index) {
            const Grid* cell = board.at(index);
            if (cell->isEmpty || GridUtil::isDropItem(cell->bubble, board))
                continue;
            if (auto result = finder(index, board))
                return result;
        }
    }
    return std::nullopt;
}

// Three colours make long runs and crossings; among them what breaks or joins a run: chocolate,
// colour bombs, blocks, jewels, gaps, locks, ice and specials, in row 0 too.
std::vector<std::string> randomRows(std::mt19937& random)
{
    // Plain a, b and c fill 9 of the 22 places, which keeps groups frequent among the tokens that
    // break them.
    static const char* const kTokens[] = {"a", "b", "c", "a", "b", "c", "a", "b", "c", "a*", "B", "X", "J",
                                          "K", "o", ".", "a@", "b~", "c-", "a!", "M", "b+"};
    std::uniform_int_distribution<int> pick(0, static_cast<int>(std::size(kTokens)) - 1);
    std::vector<std::string> rows;
    for (int row = 0; row < 10; ++row) {
        std::string text;
        for (int col = 0; col < 9; ++col)
            text += std::string(col ? " " : "") + kTokens[pick(random)];
        rows.push_back(text);
    }
    return rows;
}

TEST(FindAll, AgreesWithEveryCellTriedByEveryPass)
{
    // The fixed seed repeats the boards with the same standard library, but
    // uniform_int_distribution may draw differently in another one. That is why a failure prints
    // the rows.
    std::mt19937 random(20261231);
    int found = 0;
    for (int trial = 0; trial < 400; ++trial) {
        const std::vector<std::string> rows = randomRows(random);
        // The third colour drops out at the bottom: it joins runs but starts none.
        auto board = BoardText::board(rows, "\"drop1\":{\"id\":1003,\"count\":3,\"type\":\"drop\"}");
        const std::optional<MatchResult> expected = findAllByEveryCell(*board);
        const std::optional<MatchResult> result = MatchAlgorithm::findAll(*board);
        ASSERT_EQ(result.has_value(), expected.has_value()) << testing::PrintToString(rows);
        if (!expected)
            continue;
        ++found;
        EXPECT_EQ(result->type, expected->type) << testing::PrintToString(rows);
        EXPECT_EQ(result->chess, expected->chess) << testing::PrintToString(rows);
    }
    // Without this the test could pass on boards where both searches find nothing.
    EXPECT_GT(found, 300);
}

TEST(FindByIndex, PrefersTheLOverTheFourAndOrdersCells)
{
    // The given cell comes first, then its run to the left going outwards, then to the right: 9,
    // 8, 7, 10, 11. In the crossing each line is cut to three, so 27 is dropped, and the L wins
    // where findAll reports the column of four on the same board.
    const ByIndexCase cases[] = {
        {"CrossingGivesL", kCrossing, 15, MatchKind::MATCHL, {15, 14, 16, 9, 21}},
        {"MiddleOfFive", rowOne("a a a a a b"), 9, MatchKind::MATCH5, {9, 8, 7, 10, 11}},
        {"EndOfFour", rowOne("b a a a a c"), 11, MatchKind::MATCH4V, {11, 10, 9, 8}},
        {"NothingThrough", rowOne("a a b a c d"), 7, std::nullopt, {}},
        {"GapCellNeverMatches", rowOne("a a . b c d"), 9, std::nullopt, {}},
    };
    for (const ByIndexCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto board = BoardText::board(c.rows);
        std::optional<MatchResult> result = MatchAlgorithm::findByIndex(c.index, *board);
        ASSERT_EQ(result.has_value(), c.kind.has_value());
        if (c.kind) {
            EXPECT_EQ(result->type, *c.kind);
            EXPECT_EQ(result->chess, c.cells);
        }
    }
}

TEST(FindByIndex, DropItemsNeverStartARun)
{
    // With 1001 as a drop target, all three pieces of the run are drop items, so no cell is left
    // to start it.
    auto board = BoardText::board(rowOne("a a a b c d"), "\"drop1\":{\"id\":1001,\"count\":3,\"type\":\"drop\"}");
    EXPECT_FALSE(MatchAlgorithm::findByIndex(7, *board).has_value());
    EXPECT_FALSE(MatchAlgorithm::findAll(*board).has_value());
}

TEST(FindX, CapsAtNAndStopsAtTheFirstDifferentCell)
{
    auto board = BoardText::board(rowOne("a a a a b a"));
    // The left side is used up before the right, so a cap of 3 never reaches cell 10. With a cap
    // of 6 the run still ends at the "b" in cell 11, and the "a" behind it at 12 is not joined.
    EXPECT_EQ(MatchAlgorithm::findX(9, *board, 3), (Cells{9, 8, 7}));
    EXPECT_EQ(MatchAlgorithm::findX(9, *board, 6), (Cells{9, 8, 7, 10}));
    EXPECT_TRUE(MatchAlgorithm::findX(11, *board, 3) == (Cells{11}));
}

} // namespace
