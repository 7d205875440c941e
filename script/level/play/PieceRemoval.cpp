/*
 * Removes a set of cells and spreads the damage. For each cell it first works out the blast path
 * of a special piece, then hits the obstacles around it, then removes the cell, and last sweeps
 * the path, where further specials fire in turn through the same method. The removal type decides
 * how far this goes: a normal match does everything, a blast hits fewer neighbours, and the
 * exclude-target type does neither blast nor neighbour damage.
 */
#include "script/level/play/PieceRemoval.h"

#include "script/board/Board.h"
#include "script/board/GridUtil.h"
#include "script/level/play/LevelPlay.h"

#include <algorithm>

namespace {

void erase(std::vector<int>& cells, int cell)
{
    cells.erase(std::remove(cells.begin(), cells.end(), cell), cells.end());
}

// The cell and its four neighbours of a kind, each once (the query lists the centre twice).
std::vector<int> around(int index, int kind, const Board& board)
{
    std::vector<int> found = GridUtil::GetRoundByType(index, kind, 3, board);
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

} // namespace

void PieceRemoval::matchBegan(const Cells& cells, std::optional<int> removalType, bool isUsingBooster)
{
    PlayState& state = play_.state();
    state.generatedCol.clear();
    state.canTouch = false;
    // Sent even for an empty list, so the fall follows in that case too.
    play_.fall().sendMovechessEvent(GridUtil::getMoveChessDelay(play_.tuning().board));
    if (!cells.empty())
        removeChesses(cells, removalType.value_or(REMOVETYPE_NORMAL), isUsingBooster);
}

void PieceRemoval::removeChesses(const Cells& cells, std::optional<int> removalType, bool isUsingBooster)
{
    PlayState& state = play_.state();
    state.popupScore = 0;
    for (int cell : cells)
        removeOneChess(cell, removalType, isUsingBooster);
    // Sound and score belong to a normal match; an absent type also stops here, while matchBegan
    // turns it into a normal one.
    if (removalType != REMOVETYPE_NORMAL)
        return;
    play_.host().display.playRemoveSound();
    if (state.popupScore > 0)
        play_.host().effects.popScore(state.popupScore, state.scorePopX, state.scorePopY, state.color);
}

void PieceRemoval::removeOneChess(int index, std::optional<int> removalType, bool isUsingBooster)
{
    if (!play_.board().at(index))
        return;
    if (removalType == REMOVETYPE_EXCLUDE_TARGET)
        play_.host().pieces.setBelongToTarget(index, false);
    std::optional<int> pathType;
    // Taken before removeGrid, because the path depends on the cell's special flags and lock.
    Cells path = specialPath(index, removalType, pathType);
    damageNeighbours(index, removalType, isUsingBooster, path);
    play_.cells().removeGrid(index, removalType);
    sweepPath(path, pathType);
}

PieceRemoval::Cells PieceRemoval::specialPath(int index, std::optional<int> removalType, std::optional<int>& pathType)
{
    Board& board = play_.board();
    const Grid& cell = *board.at(index);
    if (cell.hasLock || removalType == REMOVETYPE_EXCLUDE_TARGET)
        return {};
    Cells path;
    if (cell.isMatch4H) {
        // getRowChess counts rows from 1 while rowOf counts from 0, so row 4 is asked for as 5.
        path = GridUtil::getRowChess(board.rowOf(index) + 1, board);
        pathType = REMOVETYPE_LINE;
    } else if (cell.isMatch4V) {
        path = GridUtil::getColumnChess(board.colOf(index), board);
        pathType = REMOVETYPE_LINE;
    } else if (cell.isMatchL) {
        path = GridUtil::getMatrix(index, 3, board);
        pathType = REMOVETYPE_CROSS;
        const LevelPlayHost& host = play_.host();
        host.display.playSound(SOUND_REMOVESQUARE);
        if (host.pieces.isMatchLxL(index)) {
            host.pieces.setMatchLxL(index, false);
        } else {
            host.effects.playMatchLEffect(index);
            host.effects.showLxLRemove(index);
        }
    }
    // Without this the sweep would come back to the cell the blast started from.
    erase(path, index);
    return path;
}

void PieceRemoval::damageNeighbours(int index, std::optional<int> removalType, bool isUsingBooster, Cells& path)
{
    Board& board = play_.board();
    const Grid& cell = *board.at(index);
    if (cell.bubble == 0 || cell.isGrass || cell.isChocolate || cell.bubble == CHESSID_MOVEBARRIER)
        return;
    const bool locked = cell.hasLock;
    const bool normal = removalType == REMOVETYPE_NORMAL;
    CellRemoval& cells = play_.cells();
    if (normal) {
        for (int grass : around(index, GRIDTYPE_GRASS, board))
            cells.removeGrid(grass, removalType);
    }
    // Blasts reach this loop too, while grass, barriers and mice are only hit by a normal match.
    if (!locked && removalType != REMOVETYPE_EXCLUDE_TARGET) {
        for (int chocolate : around(index, GRIDTYPE_CHOCOLATE, board)) {
            cells.removeGrid(chocolate, removalType);
            // Already hit as a neighbour, so it leaves the path; otherwise one blast would hit it
            // twice.
            erase(path, chocolate);
        }
    }
    if (normal && !GridUtil::isDropItem(cell.bubble, board)) {
        for (int block : around(index, GRIDTYPE_MOVEBARRIER, board)) {
            cells.removeGrid(block, removalType);
            erase(path, block);
        }
    }
    if (!locked && normal && !isUsingBooster) {
        for (int mouse : around(index, GRIDTYPE_MOUSE, board)) {
            if (board.at(mouse)->hasLock)
                continue;
            cells.removeGrid(mouse, removalType);
            erase(path, mouse);
            play_.state().mouseMoves = 0;
        }
    }
}

void PieceRemoval::sweepPath(const Cells& path, std::optional<int> pathType)
{
    Board& board = play_.board();
    for (int index : path) {
        // Read afresh for each index, since a blast set off earlier in the loop may have changed
        // the cell.
        const Grid* cell = board.at(index);
        if (!cell)
            continue;
        if (cell->bubble == COMBINE_MATCH5)
            play_.cells().removeGrid(index, pathType);
        else if (!play_.state().isBonusPhase() || !cell->isLineOrAreaSpecial())
            removeOneChess(index, pathType, false);
    }
}
