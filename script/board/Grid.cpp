/*
 * Rebuilds one cell from the struct defaults, then overrides the non-default fields.
 */
#include "script/board/Grid.h"

void Grid::resetForLevel()
{
    *this = Grid{};
    parentIndex = -1;
    isEmpty = true;
    canDrop = true;
    nodata = true;
    isRealEmpty = true;
    canSwap = true;
    canUseBooster = true;
    boomCount = -1;
}
