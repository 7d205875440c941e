/*
 * Converts between 1-based cell numbers and their columns and rows, and allocates the cells once
 * for every level to reuse.
 */
#include "script/board/Board.h"

#include <stdexcept>
#include <string>

Board::Board(int columns, int rows) : columns_(columns), rows_(rows)
{
    if (columns < 1 || rows < 2 || columns * rows > kMaxCells)
        throw std::invalid_argument("board size " + std::to_string(columns) + "x" + std::to_string(rows)
                                    + " is outside 1..127 cells with at least two rows");
    cells_.resize(static_cast<size_t>(columns * rows));
}

int Board::colOf(int index) const
{
    // With 9 columns, cell 18 leaves remainder 0, which becomes column 9.
    int col = index % columns_;
    return col <= 0 ? col + columns_ : col;
}

int Board::rowOf(int index) const
{
    // Rounds down below cell 1: with 9 columns, cell 0 gives row -1.
    int shifted = index - 1;
    return shifted >= 0 ? shifted / columns_ : -((-shifted + columns_ - 1) / columns_);
}

void Board::resetForLevel()
{
    for (Grid& cell : cells_)
        cell.resetForLevel();
    run_.end();
}
