/*
 * Searches the board for a walkable route between two cells and reports only the first step to
 * take. The search spreads outward from the start, leaving in each reached cell a link to the cell
 * it came from; walking those links back from the target yields the step. The links live in the
 * board's shared cells, so they are wiped after every search.
 */
#include "script/board/FindPath.h"

#include "script/board/GridUtil.h"
#include "script/board/RuleConstants.h"

#include <cstdlib>

std::optional<int> FindPath::getSwapChessIndex(int start, std::optional<int> target)
{
    resetParam();
    startIndex_ = start;
    targetIndex_ = target;
    std::optional<int> step;
    if (beginFind())
        step = getStartNextIndex();
    // Must follow getStartNextIndex, which reads the links, and runs after failed searches too, so
    // the next one starts with every link at -1.
    resetAllChessParentIndex();
    return step;
}

FindPath::Cells FindPath::getAbleRoundIndex(int cell) const
{
    const int columns = board_.columns();
    const int count = board_.cellCount();
    const int row0 = board_.rowOf(cell);
    Cells candidates;
    // Keeps an upward step out of row 0: with 9 columns, cell 19 may go up to 10, but 18 may not
    // go to 9.
    if (cell - columns > columns)
        candidates.push_back(cell - columns);
    if (cell + columns <= count)
        candidates.push_back(cell + columns);
    if (board_.rowOf(cell - 1) == row0)
        candidates.push_back(cell - 1);
    if (board_.rowOf(cell + 1) == row0 && cell + 1 <= count)
        candidates.push_back(cell + 1);
    Cells out;
    for (int candidate : candidates) {
        if (canEnter(cell, candidate))
            out.push_back(candidate);
    }
    return out;
}

int FindPath::getNearestIndexFromList(int start, const std::set<int>& open) const
{
    // Needs a non-empty set. Cells are visited in ascending order and only a strictly smaller
    // distance wins, so ties go to the lowest cell number.
    int nearest = *open.begin();
    for (int cell : open) {
        if (distance(start, cell) < distance(start, nearest))
            nearest = cell;
    }
    return nearest;
}

bool FindPath::beginFind()
{
    if (!targetIndex_ || !board_.contains(startIndex_))
        return false;
    // The start is never tested with canEnter, so a search can leave a cell that could not be
    // entered.
    openList_.insert(startIndex_);
    while (!openList_.empty()) {
        const int cell = getNearestIndexFromList(startIndex_, openList_);
        openList_.erase(cell);
        closeList_.insert(cell);
        if (cell == *targetIndex_)
            return true;
        for (int next : getAbleRoundIndex(cell)) {
            // Skipping known cells gives each cell at most one link and leaves the start's at -1,
            // so the links cannot form a loop.
            if (openList_.count(next) || closeList_.count(next))
                continue;
            openList_.insert(next);
            board_.at(next)->parentIndex = static_cast<std::int8_t>(cell);
        }
    }
    return false;
}

std::optional<int> FindPath::getStartNextIndex() const
{
    if (!targetIndex_ || *targetIndex_ == startIndex_)
        return std::nullopt;
    // With 9 columns, start 20, target 38 and open cells between, 38 links to 29 and 29 links to
    // 20, so 29 is returned.
    int cell = *targetIndex_;
    // Links were set by this search, so the walk reaches the start within the board's size.
    for (int steps = 0; steps < board_.cellCount(); ++steps) {
        const Grid* grid = board_.at(cell);
        if (!grid || grid->parentIndex == -1)
            return std::nullopt;
        if (grid->parentIndex == startIndex_)
            return cell;
        cell = grid->parentIndex;
    }
    return std::nullopt;
}

void FindPath::resetAllChessParentIndex()
{
    for (int i = 1; i <= board_.cellCount(); ++i)
        board_.at(i)->parentIndex = -1;
}

void FindPath::resetParam()
{
    startIndex_ = 0;
    targetIndex_.reset();
    openList_.clear();
    closeList_.clear();
}

int FindPath::distance(int a, int b) const
{
    return std::abs(board_.rowOf(a) - board_.rowOf(b)) + std::abs(board_.colOf(a) - board_.colOf(b));
}

bool FindPath::canEnter(int from, int to) const
{
    // Only the destination's contents and the barrier between the two cells matter; a target that
    // fails here is never reached unless it is the start.
    const Grid* cell = board_.at(to);
    return cell && !cell->isEmpty && !cell->nodata && !cell->hasLock && !cell->isGrass && !cell->isChocolate
        && !cell->isChocolateMaker && cell->bubble != CHESSID_MOUSE && !GridUtil::isHasBarrier(from, to, board_);
}
