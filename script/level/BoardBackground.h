#pragma once

#include "script/board/Board.h"

#include <string>
#include <vector>

// Where a level's background tiles and walls go, from the board's playable cells alone. Board
// space: cell (row0, col) is centred at ((col - 0.5) x cell width, (rows - row0 - 0.5) x cell height).
namespace BoardBackground {

struct Tile {
    float x;
    float y;
    float width;
    float height;
    std::string frame;
    int layer;
};

struct Wall {
    int index;
    bool bottom;  // on the cell's bottom edge, else on its right edge
    float x;
    float y;
};

// The outline mask of the corner at the top-left of cell (row, col), both 1-based; 0 to 15.
int cornerMask(const Board& board, int row, int col);
// Outline pieces first (masks other than 0 and 15), then one back per playable cell.
std::vector<Tile> tiles(const Board& board, float cellWidth, float cellHeight);
// Every wall, row by row, a cell's bottom wall before its right one.
std::vector<Wall> walls(const Board& board, float cellWidth, float cellHeight);

} // namespace BoardBackground
