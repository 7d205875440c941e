/*
 * Builds small boards and checks the tiles and walls that BoardBackground lays out for them,
 * without a scene or any drawing. The outline tests compare tile names by corner point, the back
 * tests look at the last tile laid, and the wall test checks order and position. Cells are 10 by
 * 10, so coordinates can be worked out by hand.
 */
#include "script/level/BoardBackground.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr float kCell = 10;

// A board of the given size with the listed cells (row0, col) playable.
Board boardWith(int columns, int rows, const std::vector<std::pair<int, int>>& playable)
{
    Board board(columns, rows);
    board.resetForLevel();
    // row0 counts from 0 but col from 1, so the first cell of the board is (0, 1).
    for (auto [row0, col] : playable)
        board.at(board.indexOf(row0, col))->isEmpty = false;
    return board;
}

// Outline masks by corner point (x, y) in board space.
std::map<std::pair<float, float>, std::string> outline(const Board& board)
{
    std::map<std::pair<float, float>, std::string> frames;
    // The list also holds the cell backs, which the name prefix filters out.
    for (const BoardBackground::Tile& tile : BoardBackground::tiles(board, kCell, kCell))
        if (tile.frame.starts_with("Tile_"))
            frames[{tile.x, tile.y}] = tile.frame;
    return frames;
}

} // namespace

// Names the four single masks: 8 at the cell's top left, 4 at its top right, 2 at its bottom left
// and 1 at its bottom right.
TEST(BoardOutline, ASingleCellGetsFourCorners)
{
    const Board board = boardWith(5, 5, {{2, 3}});
    // Cell row0 2, column 3: its top-left corner lies at x 20, y (5 + 1 - 3) x 10 = 30.
    const std::map<std::pair<float, float>, std::string> expected = {
        {{20, 30}, "Tile_8.png"}, {{30, 30}, "Tile_4.png"}, {{20, 20}, "Tile_2.png"}, {{30, 20}, "Tile_1.png"}};
    EXPECT_EQ(outline(board), expected);
}

TEST(BoardOutline, ARectangleHasEdgesAndCornersAndNothingInside)
{
    std::vector<std::pair<int, int>> cells;
    for (int row0 = 1; row0 <= 3; ++row0)
        for (int col = 2; col <= 4; ++col)
            cells.push_back({row0, col});
    const std::map<std::pair<float, float>, std::string> frames = outline(boardWith(6, 6, cells));
    // Corner points: x from 10 to 40, y from 50 (top edge) down to 20 (bottom edge).
    EXPECT_EQ(frames.at({10, 50}), "Tile_8.png");
    EXPECT_EQ(frames.at({40, 50}), "Tile_4.png");
    EXPECT_EQ(frames.at({10, 20}), "Tile_2.png");
    EXPECT_EQ(frames.at({40, 20}), "Tile_1.png");
    // Where two cells meet on an edge their masks add up: 8 + 4 = 12 along the top, 2 + 1 = 3
    // along the bottom, 8 + 2 = 10 on the left and 4 + 1 = 5 on the right.
    EXPECT_EQ(frames.at({20, 50}), "Tile_12.png");
    EXPECT_EQ(frames.at({20, 20}), "Tile_3.png");
    EXPECT_EQ(frames.at({10, 40}), "Tile_10.png");
    EXPECT_EQ(frames.at({40, 40}), "Tile_5.png");
    EXPECT_FALSE(frames.contains({20, 40}));
    // Three by three cells have 4 x 4 = 16 corner points, and the 4 inside get no tile.
    EXPECT_EQ(frames.size(), 12u);
}

TEST(BoardOutline, ATopRowCellOnlyGetsItsTopEdge)
{
    // The cell's top corners lie at y (4 + 1 - 1) x 10 = 40. Its lower corners at y 30 get no
    // tile.
    const std::map<std::pair<float, float>, std::string> frames = outline(boardWith(4, 4, {{0, 2}}));
    const std::map<std::pair<float, float>, std::string> expected = {{{10, 40}, "Tile_8.png"},
                                                                     {{20, 40}, "Tile_4.png"}};
    EXPECT_EQ(frames, expected);
}

TEST(BoardBacks, CheckerAndSwallowBacks)
{
    struct Case {
        int columns;
        int row0;
        int col;
        const char* frame;
    };
    // With an even number of columns an odd sum of row0 and col is dark: 0 + 1 is dark, 0 + 2 and
    // 1 + 1 are light. With an odd number the row does not matter, and column 1 is dark in both
    // rows.
    const Case cases[] = {
        {4, 0, 1, "darkgrid.png"}, {4, 0, 2, "lightgrid.png"}, {4, 1, 1, "lightgrid.png"},  // even: checkerboard
        {5, 0, 1, "darkgrid.png"}, {5, 1, 1, "darkgrid.png"},  {5, 1, 2, "lightgrid.png"},  // odd: columns
    };
    for (const Case& c : cases) {
        const Board board = boardWith(c.columns, 3, {{c.row0, c.col}});
        const std::vector<BoardBackground::Tile> laid = BoardBackground::tiles(board, kCell, kCell);
        ASSERT_FALSE(laid.empty());
        // The backs come after the outline tiles, and with a single playable cell the last tile is
        // that cell's back.
        EXPECT_EQ(laid.back().frame, c.frame) << c.columns << " columns, cell " << c.row0 << "," << c.col;
    }
    Board swallow = boardWith(4, 3, {{0, 1}});
    // Index 1 is the cell (0, 1) made playable above.
    swallow.at(1)->isSwallow = true;
    EXPECT_EQ(BoardBackground::tiles(swallow, kCell, kCell).back().frame, "7000.png");
}

TEST(BoardWalls, BottomBeforeRightAtTheEdgeMiddles)
{
    // This cell spans x 10 to 20 and y 10 to 20, so the middle of its bottom edge is (15, 10) and
    // that of its right edge (20, 15).
    Board board = boardWith(3, 3, {{1, 2}});
    Grid& cell = *board.at(board.indexOf(1, 2));
    cell.hasBottomBarrier = true;
    cell.hasRightBarrier = true;
    const std::vector<BoardBackground::Wall> laid = BoardBackground::walls(board, kCell, kCell);
    // Asserted because the checks below index both walls.
    ASSERT_EQ(laid.size(), 2u);
    EXPECT_TRUE(laid[0].bottom);
    EXPECT_FLOAT_EQ(laid[0].x, 15);
    EXPECT_FLOAT_EQ(laid[0].y, 10);
    EXPECT_FALSE(laid[1].bottom);
    EXPECT_FLOAT_EQ(laid[1].x, 20);
    EXPECT_FLOAT_EQ(laid[1].y, 15);
}
