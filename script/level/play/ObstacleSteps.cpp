/*
 * Picks and runs one obstacle act at a time on the settled board. Each act is a pair: an isHas
 * test that says whether it has work and marks itself as used in PlayState, and a step that moves
 * PlayState into its own state, changes the grid and views, and posts a timed event. The matching
 * completion method then puts the state back to gaming and lets play go on, by a removal, a drop
 * event or doMatchComplete. Grid data and views are changed separately, so a step must keep both
 * in line. The steps rely on their test having just answered true.
 */
#include "script/level/play/ObstacleSteps.h"

#include "platform/core/Random.h"
#include "script/board/Board.h"
#include "script/board/FindPath.h"
#include "script/board/GridController.h"
#include "script/board/GridModel.h"
#include "script/board/GridUtil.h"
#include "script/level/play/LevelPlay.h"

#include <cstdlib>

namespace {

inline constexpr int CHOCOLATE_TARGET = 6105;
// Limits the random draws in wander, so a mouse with no fitting neighbour cannot loop for ever.
inline constexpr int WANDER_TRIES = 36;

// Leaves the state alone when something else has replaced the step's state in the meantime. A game
// over set during a gingerbread climb therefore survives the later swap event.
void backToGaming(PlayState& state, GameState stepState)
{
    if (state.state == stepState)
        state.state = GameState::GAMESTATE_GAMING;
}

} // namespace

ObstacleSteps::StepResult ObstacleSteps::runFirstStep()
{
    StepResult result;
    result.ran = true;
    // The tests have side effects, so the short-circuit matters: a test further down is not asked
    // in this pass, its flag stays unset, and it gets its turn in a later pass.
    if (isHasCanSwallowChess())
        swallowChesses();
    else if (isHasRandomChessCanChange())
        randomChangeChess();
    else if (isHasGingerCanClimb())
        result.gingerAtTop = gingerManClimb();
    else if (isHasMouseCanMove())
        mouseMove();
    else if (isHasCanInfectChess())
        infect();
    else
        result.ran = false;
    return result;
}

bool ObstacleSteps::isComplete() const { return play_.bonus().isComplete(); }

// ---- Swallow cells ----

bool ObstacleSteps::isSwallowable(int index) const
{
    const Grid* cell = play_.board().at(index);
    // Used twice, to decide whether the step has work and again before each cell acts, so cells in
    // the swallow list that hold nothing to eat do not raise their counter.
    return cell && cell->bubble > 0 && !cell->nodata && cell->bubble != CHESSID_MOVEBARRIER
        && cell->bubble != CHESSID_COLLECT_ONE && cell->bubble != CHESSID_COLLECT_TWO && !cell->isGingerbread
        && !cell->isGrass && cell->bubble != CHESSID_MOUSE;
}

bool ObstacleSteps::isHasCanSwallowChess()
{
    PlayState& state = play_.state();
    if (state.isSwallowChess)
        return false;
    // Set before the checks below, so the answer is used up for the move even when it is false.
    state.isSwallowChess = true;
    if (isComplete())
        return false;
    for (int cell : GridUtil::getSwallowGrid(play_.board())) {
        if (isSwallowable(cell))
            return true;
    }
    return false;
}

void ObstacleSteps::swallowChesses()
{
    PlayState& state = play_.state();
    state.specialTouch = true;
    state.state = GameState::SWALLOW_CHESS;
    // Shared because the animation callbacks fill it after this method has returned; the event
    // posted below reads the same list, not a copy taken while it is still empty.
    auto eaten = std::make_shared<Cells>();
    double length = 0;
    for (int cell : GridUtil::getSwallowGrid(play_.board())) {
        if (auto acted = swallowOneChessByIndex(cell, eaten))
            length = *acted;
    }
    play_.post(length + 0.2, BoardEvents::SwallowComplete{eaten});
}

std::optional<double> ObstacleSteps::swallowOneChessByIndex(int index, const SharedCells& eaten)
{
    if (!isSwallowable(index))
        return std::nullopt;
    Grid& cell = *play_.board().at(index);
    const LevelPlayHost& host = play_.host();
    ++cell.swallowCounter;
    host.display.playSound(SOUND_SWALLOW_CHESS);
    // Three acts show stages 1, 2 and 3, and the fourth eats: a counter at 3 goes to 4, is reset
    // to 0, the stage picture is hidden and the cell is put on the eaten list when the animation
    // ends.
    if (cell.swallowCounter > 3) {
        cell.swallowCounter = 0;
        host.obstacles.setSwallowStage(index, std::nullopt);
        // Touch stays blocked until the callback of this animation turns it on again.
        play_.state().canTouch = false;
        return host.obstacles.runSwallowAnimation(index, play_.forThisLevel([this, index, eaten] {
            play_.host().display.playSound(SOUND_SWALLOW_EAT_CHESS);
            play_.state().canTouch = true;
            eaten->push_back(index);
        }));
    }
    // Copied by value, since the callback runs later and the cell's counter may have moved on by
    // then.
    const int stage = cell.swallowCounter;
    return host.obstacles.runSwallowAnimation(index, play_.forThisLevel([this, index, stage] {
        play_.host().obstacles.setSwallowStage(index, stage);
        play_.host().board.doMatchComplete();
    }));
}

void ObstacleSteps::swallowComplete(const Cells& eaten)
{
    PlayState& state = play_.state();
    backToGaming(state, GameState::SWALLOW_CHESS);
    state.specialTouch = false;
    // The eaten cells go through the normal match entry, but with the type that skips special
    // blasts and damage to neighbours.
    play_.post(0, BoardEvents::MatchBegan{eaten, REMOVETYPE_EXCLUDE_TARGET});
}

// ---- Random change ----

bool ObstacleSteps::isHasRandomChessCanChange()
{
    PlayState& state = play_.state();
    if (state.isRandomChange)
        return false;
    state.isRandomChange = true;
    return !isComplete() && !GridUtil::getRandomChangeGrid(play_.board()).empty();
}

void ObstacleSteps::randomChangeChess()
{
    PlayState& state = play_.state();
    state.specialTouch = true;
    state.state = GameState::RANDOM_CHANGE;
    Board& board = play_.board();
    const auto& table = play_.tuning().randomChange;
    for (int index : GridUtil::getRandomChangeGrid(board)) {
        Grid& cell = *board.at(index);
        // The tuning table is keyed by the piece number as text: a bubble of 3 looks up "3". A
        // piece without an entry keeps its kind.
        const auto found = table.find(std::to_string(cell.bubble));
        if (found == table.end() || cell.isGingerbread || GridUtil::isMouse(index, board)
            || GridUtil::isJewel(index, board) || GridUtil::isCollectFirstJewel(index, board) || cell.isCollectJewel)
            continue;
        cell.bubble = static_cast<std::uint16_t>(found->second);
        play_.host().pieces.randomChangeView(index, found->second);
    }
    // Posted even when every cell was skipped, because the state set above is only left through
    // this event.
    play_.post(2 * CHESS_FADEOUT_TIME, BoardEvents::RandomChange{});
}

void ObstacleSteps::sendDropComplete()
{
    PlayState& state = play_.state();
    state.specialTouch = false;
    backToGaming(state, GameState::RANDOM_CHANGE);
    play_.post(0.05, BoardEvents::DropComplete{});
}

// ---- Gingerbread ----

bool ObstacleSteps::hasGingerMan() const { return !GridUtil::getGingerbreads(play_.board()).empty(); }

std::optional<int> ObstacleSteps::cellAboveGinger(int index) const
{
    const Board& board = play_.board();
    int row0 = board.rowOf(index) - 1;
    if (row0 < 0)
        return std::nullopt;
    const int col = board.colOf(index);
    // Steps over holes in the column. From row 5 with rows 4 and 3 really empty the answer is row
    // 2. The walk ends at row 0 whatever that cell holds, and a gingerbread already in row 0 gets
    // no answer.
    while (row0 > 0 && board.at(board.indexOf(row0, col))->isRealEmpty)
        --row0;
    return board.indexOf(row0, col);
}

bool ObstacleSteps::canGingerClimb(int index) const
{
    const Board& board = play_.board();
    const std::optional<int> above = cellAboveGinger(index);
    if (!above || board.at(index)->hasLock)
        return false;
    const Grid& cell = *board.at(*above);
    // A hole may be climbed into, but a real cell that is merely without a piece may not.
    const bool playableWithoutPiece = !cell.isRealEmpty && cell.nodata;
    return !(cell.isGrass || cell.hasLock || playableWithoutPiece || cell.isGingerbread
             || cell.bubble == CHESSID_MOUSE || cell.hasBottomBarrier);
}

bool ObstacleSteps::isGingerAtTop(int index) const
{
    const Board& board = play_.board();
    return GridUtil::topPlayableIndex(board.colOf(index), board) == index;
}

bool ObstacleSteps::isHasGingerCanClimb()
{
    PlayState& state = play_.state();
    if (state.isGingerClimb)
        return false;
    state.isGingerClimb = true;
    if (isComplete() || !hasGingerMan())
        return false;
    for (int ginger : GridUtil::getGingerbreads(play_.board())) {
        if (canGingerClimb(ginger)) {
            // Here the test itself enters the climb state, unlike the swallow and random change
            // tests, so a true answer must be followed by gingerManClimb.
            state.state = GameState::GINGER_CLIMB;
            state.specialTouch = true;
            return true;
        }
    }
    return false;
}

std::optional<std::string> ObstacleSteps::gingerManClimb()
{
    for (int ginger : GridUtil::getGingerbreads(play_.board())) {
        if (auto top = oneGingerClimb(ginger)) {
            // The first gingerbread at the top ends the loop, and no drop event is posted. Climbs
            // already started still get their swap event, which leaves this state in place.
            play_.state().state = GameState::GAMESTATE_GAMEOVER;
            return top;
        }
    }
    play_.post(play_.host().pieces.gingerClimbDuration(), BoardEvents::DropComplete{});
    return std::nullopt;
}

std::optional<std::string> ObstacleSteps::oneGingerClimb(int index)
{
    const LevelPlayHost& host = play_.host();
    // Tested before climbing, so a gingerbread with only holes above it ends the game instead of
    // being swapped into one of them.
    if (isGingerAtTop(index)) {
        std::string name = host.pieces.getCurAnimationName(index);
        host.pieces.setChessVisible(index, false);
        return name;
    }
    if (!canGingerClimb(index))
        return std::nullopt;
    const int above = *cellAboveGinger(index);
    const double duration = host.pieces.gingerClimbDuration();
    host.pieces.runClimbGinger(index);
    // The grid is swapped only when the move has played, so the rest of the loop in gingerManClimb
    // still finds the other gingerbreads at their listed cells.
    play_.postKeeping(duration, BoardEvents::SwapChessForGinger{index, above});
    host.pieces.queueMoveTo(index, GridUtil::getPosX(above), GridUtil::getPosY(above), duration);
    host.pieces.queueMoveTo(above, GridUtil::getPosX(index), GridUtil::getPosY(index), duration);
    return std::nullopt;
}

void ObstacleSteps::swapChessesForGinger(int first, int second)
{
    GridController::swapData(first, second, play_.board());
    play_.host().pieces.swapChessViews(first, second);
    PlayState& state = play_.state();
    state.specialTouch = false;
    backToGaming(state, GameState::GINGER_CLIMB);
}

// ---- Mice ----

bool ObstacleSteps::isHasMouseCanMove()
{
    PlayState& state = play_.state();
    // Unlike the swallow test, a completed level answers here before the flag is set.
    if (state.isMouseMove || state.state == GameState::GAMESTATE_COMPLETE || isComplete())
        return false;
    state.isMouseMove = true;
    bool any = false;
    for (int mouse : GridUtil::getMice(play_.board())) {
        Grid& cell = *play_.board().at(mouse);
        if (!cell.hasLock && !cell.isMouseOutJustNow)
            any = true;
        // Cleared for each mouse, including the locked ones, so the mark holds a mouse back for
        // one test only.
        cell.isMouseOutJustNow = false;
    }
    if (any)
        state.specialTouch = true;
    return any;
}

void ObstacleSteps::mouseMove()
{
    play_.state().state = GameState::GAMESTATE_MOUSE_MOVE;
    Cells eaten;
    for (int mouse : GridUtil::getMice(play_.board())) {
        const Grid& cell = *play_.board().at(mouse);
        if (cell.hasLock || cell.isMouseOutJustNow)
            continue;
        // Collects the cells where eaten pieces lie after the swap; they are removed once the
        // moves have played.
        if (auto ate = oneMouseMove(mouse))
            eaten.push_back(*ate);
    }
    play_.post(play_.host().pieces.mouseMoveDuration() + 0.1, BoardEvents::MouseMoveComplete{eaten});
}

ObstacleSteps::Cells ObstacleSteps::getMouseRoundAccessIndex(int mouse) const
{
    const Board& board = play_.board();
    const int row0 = board.rowOf(mouse);
    const int col = board.colOf(mouse);
    Cells candidates;
    if (row0 - 1 > 0)
        candidates.push_back(board.indexOf(row0 - 1, col));
    if (row0 + 1 < board.rows())
        candidates.push_back(board.indexOf(row0 + 1, col));
    // Columns count from 1 and rows from 0, so on a board of 9 by 9 column 9 has no right
    // neighbour and row 8 has none below. Within a row, neighbours differ by 1 in index.
    if (col > 1)
        candidates.push_back(mouse - 1);
    if (col < board.columns())
        candidates.push_back(mouse + 1);
    Cells around;
    for (int cell : candidates) {
        const Grid& grid = *board.at(cell);
        if (!GridUtil::isHasBarrier(mouse, cell, board) && !grid.hasLock && grid.bubble != CHESSID_MOUSE)
            around.push_back(cell);
    }
    return around;
}

bool ObstacleSteps::servesTarget(int index) const
{
    const Board& board = play_.board();
    const Grid& cell = *board.at(index);
    for (int id : GridUtil::getTargetIndexContaienr(board)) {
        // Line and area pieces serve the target for their special kind; the last test keeps a
        // special from also counting by its bubble.
        if ((cell.isMatch4H || cell.isMatch4V) && id == CHESSID_STREAK)
            return true;
        if (cell.isMatchL && id == CHESSID_MATCHL)
            return true;
        if (cell.bubble == id && !cell.isLineOrAreaSpecial() && cell.bubble != COMBINE_MATCH5 && !cell.isGingerbread
            && cell.bubble != CHESSID_MOVEBARRIER)
            return true;
    }
    return false;
}

std::optional<int> ObstacleSteps::nearestTarget(int mouse) const
{
    const Board& board = play_.board();
    std::optional<int> best;
    int bestDistance = 0;
    for (int index = 1; index <= board.cellCount(); ++index) {
        if (index == mouse || board.at(index)->hasLock || !servesTarget(index))
            continue;
        // Distance in steps along rows and columns, with barriers ignored: from row 4, column 5 to
        // row 2, column 6 is 2 + 1 = 3.
        const int distance =
            std::abs(board.rowOf(index) - board.rowOf(mouse)) + std::abs(board.colOf(index) - board.colOf(mouse));
        // The strict comparison keeps the lowest index among equally near targets.
        if (!best || distance < bestDistance) {
            best = index;
            bestDistance = distance;
        }
    }
    return best;
}

std::optional<int> ObstacleSteps::oneMouseMove(int mouse)
{
    Board& board = play_.board();
    const LevelPlayHost& host = play_.host();
    const Cells around = getMouseRoundAccessIndex(mouse);
    for (int cell : around) {
        if (!servesTarget(cell))
            continue;
        // Read before the swap, after which this cell holds the mouse.
        const int id = board.at(cell)->bubble;
        if (GridUtil::isDropItem(id, board))
            --play_.state().dropItemCountOnBoard[id];
        host.pieces.setChessVisible(cell, false);
        host.display.playSound(SOUND_MOUSE_MOVE);
        swapWithMouse(mouse, cell);
        host.effects.playMouseEffect(cell);
        // The swap has put the eaten piece into the mouse's old cell, so that is the cell to
        // remove.
        return mouse;
    }
    const std::optional<int> target = nearestTarget(mouse);
    FindPath finder(board);
    const std::optional<int> next = finder.getSwapChessIndex(mouse, target);
    // Without a target or a next step on the path the mouse moves at random instead.
    if (target && next)
        swapWithMouse(mouse, *next);
    else
        wander(mouse, around);
    return std::nullopt;
}

void ObstacleSteps::wander(int mouse, const Cells& around)
{
    if (around.empty())
        return;
    const Board& board = play_.board();
    // Draws may repeat. With one fitting cell among four, 36 even draws all miss about 3 times in
    // 100,000, and the mouse then stays where it is.
    for (int attempt = 0; attempt < WANDER_TRIES; ++attempt) {
        const int cell = around[static_cast<std::size_t>(play_.random().nextInt(0, static_cast<int>(around.size()) - 1))];
        const Grid& grid = *board.at(cell);
        if (grid.bubble > 0 && !grid.nodata && !grid.isRealEmpty && !grid.hasLock && grid.bubble != CHESSID_MOUSE
            && !grid.isGingerbread) {
            swapWithMouse(mouse, cell);
            return;
        }
    }
}

void ObstacleSteps::swapWithMouse(int mouse, int other)
{
    Board& board = play_.board();
    const LevelPlayHost& host = play_.host();
    // Only a sideways move changes the facing; a move up or down keeps the last one.
    if (board.colOf(other) < board.colOf(mouse))
        host.pieces.flipChessX(mouse, true);
    else if (board.colOf(other) > board.colOf(mouse))
        host.pieces.flipChessX(mouse, false);
    host.pieces.runMouseMove(mouse);
    const double duration = host.pieces.mouseMoveDuration();
    // Both moves are queued while the views still answer to their old cells. Swapping the views
    // first would send each one to the place it already has.
    host.pieces.queueMoveTo(mouse, GridUtil::getPosX(other), GridUtil::getPosY(other), duration);
    host.pieces.queueMoveTo(other, GridUtil::getPosX(mouse), GridUtil::getPosY(mouse), duration);
    host.pieces.swapChessViews(mouse, other);
    // The grid changes at once, ahead of the animation, so the next mouse in the loop plans on the
    // new layout.
    GridController::swapData(mouse, other, board);
}

void ObstacleSteps::mouseMoveComplete(const Cells& eaten)
{
    PlayState& state = play_.state();
    backToGaming(state, GameState::GAMESTATE_MOUSE_MOVE);
    state.specialTouch = false;
    // With nothing eaten there is no gap to fill, so play goes on with the drop event instead of a
    // removal.
    if (eaten.empty())
        play_.post(0, BoardEvents::DropComplete{});
    else
        play_.removal().matchBegan(eaten, REMOVETYPE_EXCLUDE_TARGET, false);
}

// ---- Chocolate ----

bool ObstacleSteps::isHasCanInfectChess()
{
    PlayState& state = play_.state();
    if (state.hasInfected || state.hasChocolateRemove || !state.chessMoved)
        return false;
    if (GridUtil::CollectUsefulChocolate(play_.board()).empty())
        return false;
    // Set only when there is chocolate to spread, so a false answer leaves the test open for a
    // later pass.
    state.hasInfected = true;
    return true;
}

void ObstacleSteps::infect()
{
    Board& board = play_.board();
    PlayState& state = play_.state();
    const LevelPlayHost& host = play_.host();
    state.state = GameState::INFECT_STATE;
    const Cells sources = GridUtil::CollectUsefulChocolate(board);
    // Needs at least one source, which isHasCanInfectChess has checked; the draw below likewise
    // needs a cell to spread to.
    const int source = sources[static_cast<std::size_t>(play_.random().nextInt(0, static_cast<int>(sources.size()) - 1))];
    const Cells spread = GridUtil::getChocolateInfect(source, board);
    const int target = spread[static_cast<std::size_t>(play_.random().nextInt(0, static_cast<int>(spread.size()) - 1))];
    host.pieces.topRemoveChess(target);
    host.obstacles.placeGrowingChocolate(target);
    host.display.playSound(SOUND_INFECT);
    Grid& cell = *board.at(target);
    cell.isChocolate = true;
    cell.boomCount = -1;
    cell.bubble = 0;
    cell.nodata = true;
    // Cleared with the piece, since specialPath goes by these flags and would still fire a blast
    // from the chocolate cell.
    cell.isMatch4H = false;
    cell.isMatch4V = false;
    cell.isMatchL = false;
    if (GridUtil::isRemoveItem(CHOCOLATE_TARGET, target, board)) {
        // New chocolate is one more to clear: a count of 4 becomes 5, and the display and the
        // on-board count follow. The target must be in the list, as the found entry is used
        // directly.
        ++board.targets().find(CHOCOLATE_TARGET)->count;
        host.display.raiseTarget(CHOCOLATE_TARGET);
        ++state.dropItemCountOnBoard[CHOCOLATE_TARGET];
    }
    play_.post(0.01, BoardEvents::InfectComplete{});
}

void ObstacleSteps::infectComplete()
{
    backToGaming(play_.state(), GameState::INFECT_STATE);
    play_.host().board.doMatchComplete();
}
