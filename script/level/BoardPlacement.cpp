/*
 * Computes the layer's position from the window width and the panel gap.
 */
#include "script/level/BoardPlacement.h"

BoardPlacement::Position BoardPlacement::setChessboardToCenter(const Input& in)
{
    const double x = (in.screenWidth - in.chessboardWidth * in.gridWidth) * 0.5;
    const double gap = in.headPanelBottom - in.boosterTop;
    // With boosterTop 100, a gap of 600 and nine cells of 50, y starts at 100 + 75 = 175.
    double y = in.boosterTop + (gap - in.chessboardHeight * in.gridHeight) * 0.5;
    y += (in.chessboardTop - (in.columns - in.chessboardBottom)) * in.gridHeight;
    y -= in.gridWidth;
    if (in.bottomHasDropHole)
        y += 0.3 * in.gridWidth;
    return {x, y};
}
