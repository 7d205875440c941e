#pragma once

#include "script/board/Grid.h"

#include <map>
#include <vector>

// A level file read and checked, not yet on the board: one staged record per
// board cell (reset, then the file's fields applied) and the level's fields.
struct LevelData {
    std::vector<Grid> cells;  // cells[index - 1]
    int bubbleTypes = 0;
    int moves = 0;
    int chessBoardMoveType = 0;

    // Used box of the playable cells: columns and 0-based rows they span.
    int left = 99;
    int right = -1;
    int top = 99;
    int bottom = -1;
    bool bottomHasDropHole = false;
    std::map<int, int> colTop;  // column -> 0-based row of its spawner
};
