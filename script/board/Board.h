#pragma once

#include "script/board/Grid.h"
#include "script/board/LevelRun.h"
#include "script/board/LevelTargets.h"

#include <vector>

// The board array: cells 1 to columns x rows, row by row from the top-left, row 0
// lying above the play area. Made once and reset in place, so references to
// cells stay valid across levels. Any index outside the board yields no cell.
class Board {
public:
    // The path search keeps its links in an 8-bit field, so at most 127 cells.
    static constexpr int kMaxCells = 127;

    Board(int columns, int rows);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int cellCount() const { return columns_ * rows_; }

    Grid* at(int index) { return contains(index) ? &cells_[index - 1] : nullptr; }
    const Grid* at(int index) const { return contains(index) ? &cells_[index - 1] : nullptr; }
    bool contains(int index) const { return index >= 1 && index <= cellCount(); }

    int colOf(int index) const;  // 1-based
    int rowOf(int index) const;  // 0-based from the top
    int indexOf(int row0, int col) const { return row0 * columns_ + col; }

    // Every level load resets the cells and ends the run of the last level, so work that
    // finishes later (effect callbacks) can tell it belongs to an old level.
    void resetForLevel();
    LevelRun& run() { return run_; }
    const LevelRun& run() const { return run_; }

    // The colours new pieces are drawn from (the jewel may be appended).
    std::vector<int>& chessList() { return chessList_; }
    const std::vector<int>& chessList() const { return chessList_; }
    LevelTargets& targets() { return targets_; }
    const LevelTargets& targets() const { return targets_; }

private:
    int columns_;
    int rows_;
    std::vector<Grid> cells_;
    std::vector<int> chessList_;
    LevelTargets targets_;
    LevelRun run_;
};
