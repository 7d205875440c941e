/*
 * Runs the fall and refill as a chain of timed steps. A MoveChess post reaches moveChess, which
 * fills the spawn cells listed in PlayState::colTop, scans the board for moves, empties the spawn
 * cells and then either books the next step on the scheduler or posts DropComplete, which leads to
 * the board's autoMatch. Cell data changes at once while the views are only queued to move, so the
 * next step waits for the longest move. Cell indices start at 1 and run row by row; rows count
 * from 0, columns from 1.
 */
#include "script/level/play/FallRefill.h"

#include "engine/CommonRandom.h"
#include "script/board/Board.h"
#include "script/board/GridModel.h"
#include "script/board/GridUtil.h"
#include "script/level/play/LevelPlay.h"

#include <vector>

namespace {

// A straight fall may pass over a gap, but no piece comes to rest in one.
bool isGap(const Grid& cell) { return cell.isRealEmpty; }
bool isCovered(const Grid& cell) { return cell.hasLock || cell.isGrass || cell.isChocolate || cell.isChocolateMaker; }
bool isBlocked(const Grid& cell) { return !cell.canDrop || isCovered(cell); }
// Landing test for slides and transporters. A null cell answers false, so callers pass on the
// result of Board::at unchecked.
bool isFree(const Grid* cell)
{
    return cell && !isGap(*cell) && cell->nodata && !cell->isGrass && !cell->isChocolate && !cell->isChocolateMaker;
}
bool isMovable(const Grid& cell) { return !cell.isEmpty && !cell.nodata && !isCovered(cell); }
void setPiece(Grid& cell, int id)
{
    cell.bubble = static_cast<std::uint16_t>(id);
    cell.nodata = false;
    cell.isEmpty = false;
}

} // namespace

void FallRefill::sendMovechessEvent(double delay)
{
    // A post replaces a MoveChess that is still waiting, so of several calls only the last one's
    // delay counts.
    play_.post(delay, BoardEvents::MoveChess{});
}

bool FallRefill::isSettled() const
{
    return !isFalling() && !play_.isPending(GridModel::EVENT_V2V_MOVECHESS);
}

void FallRefill::moveChess()
{
    if (isFalling())
        return;
    // New pieces must be in place before the scan so that they can leave in this same step; those
    // that could not leave are thrown away after it.
    newPieces();
    const double longest = movePieces();
    emptySpawnCells();
    // The longest time doubles as the sign that something moved, so this relies on a chessDropTime
    // above 0.
    if (longest > 0) {
        nextStep_ = scheduler_.scheduleOnce(
            [this] {
                // Must be cleared before moveChess runs again, or isFalling would still answer
                // true and the chain would end here without a DropComplete.
                nextStep_.reset();
                play_.host().display.playLandSound();
                moveChess();
            },
            longest);
        return;
    }
    play_.post(0, BoardEvents::DropComplete{});
}

void FallRefill::stop()
{
    // The timer's callback holds this object, so the destructor comes through here too.
    if (nextStep_)
        scheduler_.cancel(*nextStep_);
    nextStep_.reset();
}

void FallRefill::dropComplete()
{
    play_.host().board.autoMatch();
}

std::optional<int> FallRefill::spawnCell(int col) const
{
    const auto found = play_.state().colTop.find(col);
    if (found == play_.state().colTop.end())
        return std::nullopt;
    return play_.board().indexOf(found->second, col);
}

void FallRefill::newPieces()
{
    PlayState& state = play_.state();
    const std::vector<int>& colours = play_.board().chessList();
    for (const auto& [col, row0] : state.colTop) {
        // lastDropChess carries over from column to column and from step to step; startLevel
        // resets it.
        const std::optional<int> id = state.dropMode == DROPMODE_NODUPE && state.lastDropChess
            ? Common::randomChoice(colours, std::optional<int>(*state.lastDropChess))
            : Common::randomChoice(colours);
        if (!id)
            continue;
        const int cell = play_.board().indexOf(row0, col);
        play_.host().pieces.createChessIntoView(cell, *id);
        setPiece(*play_.board().at(cell), *id);
        state.lastDropChess = id;
    }
}

double FallRefill::movePieces()
{
    Board& board = play_.board();
    // Indices start at 1, hence one slot more than there are cells.
    std::vector<bool> done(static_cast<std::size_t>(board.cellCount()) + 1, false);
    double longest = 0;
    // Going from the last cell up lets a lower piece make room for the one above in the same step.
    // With pieces in rows 3 and 4, row 5 free and row 6 taken, 4 goes to 5 and then 3 goes to 4.
    for (int index = board.cellCount(); index >= 1; --index) {
        if (done[static_cast<std::size_t>(index)])
            continue;
        done[static_cast<std::size_t>(index)] = true;
        if (!isMovable(*board.at(index)))
            continue;
        const std::optional<Place> place = getMovePlace(board.rowOf(index), board.colOf(index));
        if (!place)
            continue;
        movePiece(index, *place, longest);
        // Falls and slides end in cells already scanned, but a transporter can lead to a lower
        // index; without this mark its piece would move a second time in the step.
        done[static_cast<std::size_t>(place->index)] = true;
    }
    return longest;
}

void FallRefill::movePiece(int from, const Place& place, double& longest)
{
    Board& board = play_.board();
    const LevelPlayHost& host = play_.host();
    PlayState& state = play_.state();
    const int col = board.colOf(from);
    // Must come before the data moves: the mover may itself stand in the spawn cell, and its id
    // can be replaced here by a drop item or the mouse.
    if (!state.generatedCol.count(col)) {
        generateDropItem(col);
        generateMouse(col);
        state.generatedCol.insert(col);
    }
    const int to = place.index;
    moveChessData(from, to);
    host.pieces.moveChessView(from, to);
    const bool sameColumn = board.colOf(to) == col;
    // The time does not depend on the distance: one row or five take chessDropTime, and a move to
    // another column takes 1.2 times that.
    const double time = play_.tuning().chessDropTime * (sameColumn ? 1.0 : 1.2);
    const double x = GridUtil::getPosX(to);
    const double y = GridUtil::getPosY(to);
    // The view is set one cell height off its target, so the queued move covers just that last
    // cell instead of crossing the board.
    if (place.transport) {
        host.pieces.clearChessEvents(to);
        host.pieces.setChessPosition(to, x, y + GridModel::instance().GridHeight);
        host.obstacles.showTransporterAnimation(from, to);
    }
    host.pieces.queueMoveTo(to, x, y, time);
    if (sameColumn && board.rowOf(to) > board.rowOf(from))
        host.pieces.queueDropPop(to);
    if (time > longest)
        longest = time;
}

void FallRefill::emptySpawnCells()
{
    Board& board = play_.board();
    PlayState& state = play_.state();
    for (const auto& [col, row0] : state.colTop) {
        const int index = board.indexOf(row0, col);
        Grid* cell = board.at(index);
        if (!cell)
            continue;
        // The item never entered the board, so its count is taken back and the column may generate
        // again; otherwise generateDropItem would believe it is still in play.
        if (cell->bubble > 0 && GridUtil::isDropItem(cell->bubble, board)) {
            --state.dropItemCountOnBoard[cell->bubble];
            state.generatedCol.erase(col);
        }
        cell->bubble = 0;
        cell->nodata = true;
        cell->isEmpty = true;
        if (play_.host().pieces.hasChessView(index))
            play_.host().pieces.topRemoveChess(index);
    }
}

// Tries the transporter, then the straight fall, then a slide to the right, then to the left. It
// plays the transporter sound itself, so it is not a pure query.
std::optional<FallRefill::Place> FallRefill::getMovePlace(int row0, int col)
{
    Board& board = play_.board();
    const int index = board.indexOf(row0, col);
    const Grid& self = *board.at(index);
    if (self.isTransportSender && isFree(board.at(self.transportTo))) {
        play_.host().display.playSound(SOUND_TRANSMIT_HOLE);
        return Place{self.transportTo, true};
    }
    std::optional<int> landing;
    for (int row = row0 + 1; row < board.rows(); ++row) {
        const int below = board.indexOf(row, col);
        const Grid& cell = *board.at(below);
        // A wall under the piece's own cell stops the fall at the first row looked at.
        if (isBlocked(cell) || !cell.nodata || self.hasBottomBarrier)
            break;
        // A wall below this cell still lets the piece land in it, but go no further.
        if (cell.hasBottomBarrier) {
            if (!isGap(cell))
                landing = below;
            break;
        }
        // The lowest landing cell wins. From row 2, with rows 3 and 5 free, row 4 an open gap and
        // row 6 taken, landing is 3, then 5.
        if (!isGap(cell))
            landing = below;
    }
    if (landing)
        return Place{*landing, false};
    if (auto right = slide(row0, col, 1))
        return right;
    return slide(row0, col, -1);
}

std::optional<FallRefill::Place> FallRefill::slide(int row0, int col, int side)
{
    Board& board = play_.board();
    const int next = col + side;
    if (next < 1 || next > board.columns() || row0 + 1 >= board.rows())
        return std::nullopt;
    const int index = board.indexOf(row0, col);
    // From the top row a slide is allowed only beside a blocked top cell; an open neighbour column
    // is left to its own fall.
    if (row0 == 0 && !isBlocked(*board.at(board.indexOf(row0, next))))
        return std::nullopt;
    // A column that can still be fed from above keeps its free cell for its own pieces.
    if (!topIsEmpty(next, row0))
        return std::nullopt;
    const int target = board.indexOf(row0 + 1, next);
    if (!isFree(board.at(target)))
        return std::nullopt;
    const bool walled = side > 0 ? notDropBottomRightFromBarrier(index) : notDropBottomLeftFromBarrier(index);
    if (walled)
        return std::nullopt;
    return Place{target, false};
}

// True when, going up from row0, an obstacle comes before a loose piece, so nothing can fall past
// row0. With row 3 vacant and a lock in row 2, topIsEmpty(col, 3) is true; with a loose piece in
// row 2 it is false. Reaching the top without either also gives false.
bool FallRefill::topIsEmpty(int col, int row0) const
{
    const Board& board = play_.board();
    for (int row = row0; row >= 0; --row) {
        const Grid& cell = *board.at(board.indexOf(row, col));
        // Tested before the piece itself, so a piece under a lock counts as an obstacle, not as
        // one about to fall.
        if (!cell.canDrop || cell.hasBottomBarrier || isCovered(cell))
            return true;
        if (!cell.nodata && !cell.isEmpty)
            return false;
    }
    return false;
}

// A diagonal has two routes, across then down or down then across, and is shut only when both are
// walled. The caller must rule out the last column, where index + 1 is already in the next row.
bool FallRefill::notDropBottomRightFromBarrier(int index) const
{
    const Board& board = play_.board();
    const Grid& self = *board.at(index);
    const Grid* right = board.at(index + 1);
    const Grid* below = board.at(index + board.columns());
    const bool firstRoute = self.hasRightBarrier || (right && right->hasBottomBarrier);
    const bool secondRoute = self.hasBottomBarrier || (below && below->hasRightBarrier);
    return firstRoute && secondRoute;
}

// Mirror case: cells carry only right and bottom walls, so the wall on the left is read from the
// left neighbour.
bool FallRefill::notDropBottomLeftFromBarrier(int index) const
{
    const Board& board = play_.board();
    const Grid& self = *board.at(index);
    const Grid* left = board.at(index - 1);
    const Grid* belowLeft = board.at(index + board.columns() - 1);
    const bool firstRoute = left && (left->hasRightBarrier || left->hasBottomBarrier);
    const bool secondRoute = self.hasBottomBarrier || (belowLeft && belowLeft->hasRightBarrier);
    return firstRoute && secondRoute;
}

void FallRefill::generateDropItem(int col)
{
    const std::optional<int> spawn = spawnCell(col);
    if (!spawn)
        return;
    PlayState& state = play_.state();
    for (const LevelTargets::Slot& slot : play_.board().targets().slots()) {
        // At most one item is placed per call, and none of an id that is already counted on the
        // board.
        if (slot.isDrop && slot.count > 0 && state.dropItemCountOnBoard[slot.id] == 0) {
            play_.host().pieces.setChessItem(*spawn, slot.id);
            setPiece(*play_.board().at(*spawn), slot.id);
            ++state.dropItemCountOnBoard[slot.id];
            return;
        }
    }
}

bool FallRefill::hasMouse() const
{
    return !GridUtil::getMice(play_.board()).empty();
}

void FallRefill::generateMouse(int col)
{
    PlayState& state = play_.state();
    const std::optional<int> spawn = spawnCell(col);
    const int mice = static_cast<int>(GridUtil::getMice(play_.board()).size());
    // After a mouse appears mouseMoves is 0, so this also keeps the other columns from adding one
    // straight away.
    if (state.totalMiceCount == 0 || mice >= state.totalMiceCount || !spawn || state.mouseMoves == 0)
        return;
    Grid& cell = *play_.board().at(*spawn);
    // Runs after generateDropItem, so a spawn piece whose id is in this list is not overwritten by
    // the mouse.
    for (int id : GridUtil::getTargetIndexContaienr(play_.board())) {
        if (id == cell.bubble)
            return;
    }
    // With no mouse on the board the wait of generateMouseSteps is skipped.
    if (mice == 0 || state.mouseMoves >= play_.tuning().generateMouseSteps) {
        play_.host().pieces.setChessItem(*spawn, CHESSID_MOUSE);
        setPiece(cell, CHESSID_MOUSE);
        cell.isMouseOutJustNow = true;
        state.mouseMoves = 0;
    }
}

// Moves what belongs to the piece; locks, grass, chocolate and walls stay with their cells. A new
// per-piece field must be both copied and reset here, or it is lost or left behind on the source.
void FallRefill::moveChessData(int from, int to)
{
    Board& board = play_.board();
    Grid& source = *board.at(from);
    Grid& target = *board.at(to);
    target.bubble = source.bubble;
    target.nodata = source.nodata;
    target.isMatch4H = source.isMatch4H;
    target.isMatch4V = source.isMatch4V;
    target.isMatchL = source.isMatchL;
    target.isGingerbread = source.isGingerbread;
    target.isCollectJewel = source.isCollectJewel;
    target.isMoveBarrier = source.isMoveBarrier;
    target.boomCount = source.boomCount;
    target.compose = source.compose;
    target.isMouseOutJustNow = source.isMouseOutJustNow;
    source.nodata = true;
    source.bubble = 0;
    source.isMatchL = false;
    source.isMatch4V = false;
    source.isMatch4H = false;
    source.isGingerbread = false;
    source.isCollectJewel = false;
    source.isMoveBarrier = false;
    source.isMouseOutJustNow = false;
    // An emptied cell holds -1 here, not 0.
    source.boomCount = -1;
    source.compose = 0;
}
