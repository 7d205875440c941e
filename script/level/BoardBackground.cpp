/*
 * Turns the board's cells into flat lists of pictures and positions, without creating a node.
 * tiles() walks the corners between cells, one more than the cells in each direction, and names an
 * outline piece from cornerMask(), then walks the cells by index for their backs. walls() reads
 * the barrier flags cell by cell. Rows count from the top while y grows upwards, so each position
 * subtracts the row.
 */
#include "script/level/BoardBackground.h"

#include <string>

namespace BoardBackground {

namespace {

constexpr int SWALLOW_BOTTOM = 7000;

// 1 when the cell at 1-based (row, col) is part of the board.
int on(const Board& board, int row, int col)
{
    const Grid* cell = board.at(board.indexOf(row - 1, col));
    return cell && !cell->isEmpty ? 1 : 0;
}

} // namespace

int cornerMask(const Board& board, int row, int col)
{
    const int columns = board.columns();
    const int rows = board.rows();
    // Top-row cells never count as the cell above a corner.
    const int aboveLeft = col > 1 && row > 2 ? on(board, row - 1, col - 1) : 0;
    // The range checks keep a column outside the board from being read as a cell of a neighbouring
    // row, since cells are numbered row by row.
    const int aboveRight = col <= columns && row > 2 ? on(board, row - 1, col) : 0;
    const int belowLeft = col > 1 && row <= rows ? on(board, row, col - 1) : 0;
    const int belowRight = col <= columns && row <= rows ? on(board, row, col) : 0;
    // With only the lower right cell playable the mask is 8, so tiles() asks for "Tile_8.png";
    // both lower cells give 4 + 8 = 12.
    return aboveLeft + 2 * aboveRight + 4 * belowLeft + 8 * belowRight;
}

std::vector<Tile> tiles(const Board& board, float cellWidth, float cellHeight)
{
    std::vector<Tile> laid;
    const int columns = board.columns();
    const int rows = board.rows();
    for (int col = 1; col <= columns + 1; ++col) {
        for (int row = 1; row <= rows + 1; ++row) {
            const int mask = cornerMask(board, row, col);
            if (mask == 0 || mask == 15)
                continue;
            // Outline pieces meet edge to edge (an overlap would draw their soft edges twice) and lie
            // over the cell backs, whose edges their rim covers.
            laid.push_back(Tile{(col - 1) * cellWidth, static_cast<float>(rows + 1 - row) * cellHeight, cellWidth,
                                cellHeight, "Tile_" + std::to_string(mask) + ".png", 1});
        }
    }
    int counter = 0;
    for (int index = 1; index <= board.cellCount(); ++index) {
        // Empty cells advance the counter too, so a hole does not change the shades after it:
        // index 3 in the first row has counter 4, dark, even if index 2 is empty.
        ++counter;
        if (board.colOf(index) == 1)
            ++counter;
        const Grid& cell = *board.at(index);
        if (cell.isEmpty)
            continue;
        const std::string frame = cell.isSwallow ? std::to_string(SWALLOW_BOTTOM) + ".png"
                                  : counter % 2 == 1 ? "lightgrid.png"
                                                     : "darkgrid.png";
        laid.push_back(Tile{(board.colOf(index) - 0.5f) * cellWidth,
                            (rows - board.rowOf(index) - 0.5f) * cellHeight, cellWidth, cellHeight, frame, 0});
    }
    return laid;
}

std::vector<Wall> walls(const Board& board, float cellWidth, float cellHeight)
{
    std::vector<Wall> laid;
    const int rows = board.rows();
    for (int row = 1; row <= rows; ++row) {
        for (int col = 1; col <= board.columns(); ++col) {
            const int index = (row - 1) * board.columns() + col;
            const Grid& cell = *board.at(index);
            // With 9 rows and cells of 50, the first cell's bottom wall lies at (25, 400) and its
            // right wall at (50, 425).
            if (cell.hasBottomBarrier)
                laid.push_back(Wall{index, true, (col - 0.5f) * cellWidth, static_cast<float>(rows - row) * cellHeight});
            if (cell.hasRightBarrier)
                laid.push_back(Wall{index, false, col * cellWidth, (rows - row + 0.5f) * cellHeight});
        }
    }
    return laid;
}

} // namespace BoardBackground
