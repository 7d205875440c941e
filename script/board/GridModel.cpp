/*
 * Holds the one shared model and derives whole-number cell sizes from the board area; setSize
 * needs at least one column and two rows.
 */
#include "script/board/GridModel.h"

#include <cmath>

GridModel& GridModel::instance()
{
    static GridModel model;
    return model;
}

void GridModel::setSize(int columns, int rows, double boardWidth, double boardHeight)
{
    Column = columns;
    Row = rows;
    GridWidth = static_cast<int>(std::floor(boardWidth / columns));
    GridHeight = static_cast<int>(std::floor(boardHeight / (rows - 1)));
    Width = GridWidth * Column;
    Height = GridHeight * Row;
}
