/*
 * Turns touches into swaps, bumps and booster use. A touch selects a cell, and dragging into
 * another cell either passes the pair to the controller or shakes the piece; the selection is then
 * cleared, so one drag gives one attempt. Swaps move the views first and post an event for when
 * the movement is over. specialTouch stays set from an accepted touch until it ends or is
 * cancelled.
 */
#include "script/level/LevelViewer.h"

#include "engine/EventCenter.h"
#include "platform/core/MoveTo.h"
#include "platform/core/Sequence.h"
#include "script/board/GridModel.h"
#include "script/board/GridUtil.h"
#include "script/shell/Helper.h"

#include <cmath>

namespace {

struct GridPoint {
    int col;
    int row;
};

// Columns count from 1 at the left and rows from 0 at the top, while y grows upwards. With cells
// of 70 by 70 and 9 rows, the point (150, 80) gives column 2 + 1 = 3 and row 9 - (1 + 1) = 7.
GridPoint toGrid(platform::Vec2 point)
{
    const GridModel& model = GridModel::instance();
    return GridPoint{static_cast<int>(std::floor(point.x / model.GridWidth)) + 1,
                     model.Row - (static_cast<int>(std::floor(point.y / model.GridHeight)) + 1)};
}

} // namespace

int LevelViewer::convertToGridIndex(float x, float y) const
{
    const platform::Vec2 local = convertToNodeSpace(platform::Vec2{x, y});
    const GridModel& model = GridModel::instance();
    const GridPoint cell = toGrid(local);
    // A point just below the board gives a row equal to model.Row, which passes the row test, so
    // the test on local.y is needed to reject it.
    if (cell.col <= 0 || cell.col > model.Column || cell.row < 0 || cell.row > model.Row || local.y < 0)
        return -1;
    // Numbers start at 1: with 9 columns, column 3 in row 7 is cell 3 + 63 = 66.
    return cell.col + cell.row * model.Column;
}

bool LevelViewer::isTouched(float x, float y) const
{
    const platform::Vec2 local = convertToNodeSpace(platform::Vec2{x, y});
    return local.x >= 0 && local.x <= getContentSize().width && local.y >= 0 && local.y <= getContentSize().height;
}

bool LevelViewer::isBlocked(int index) const
{
    const Grid* cell = board_->at(index);
    // A missing cell or a cell without a piece view counts as blocked, so callers can look at the
    // cell's other fields after this test.
    if (!cell || !ChessBox.contains(index))
        return true;
    return cell->hasLock || cell->isGrass || cell->isChocolate || cell->isChocolateMaker
        || cell->bubble == CHESSID_MOUSE;
}

bool LevelViewer::onTouchBegan(float x, float y)
{
    // A second touch is refused while the first is still held.
    if (specialTouch)
        return false;
    specialTouch = true;
    features.settings.collapseSetting();
    const int index = convertToGridIndex(x, y);
    const Grid* cell = leveldata().at(index);
    // Booster use is tested ahead of canTouch and the game state, so it doesn't depend on them.
    if (cell && cell->canUseBooster && features.boosters.isHasBooster()) {
        features.boosters.putLightAnimation(index);
        return true;
    }
    // isBlocked() has to stand before canSwap, because the cell pointer may be null here. A
    // refused touch releases specialTouch again so that the next one can begin.
    if (!canTouch || !isTouched(x, y) || state != GameState::GAMESTATE_GAMING || isBlocked(index) || !cell->canSwap) {
        specialTouch = false;
        return false;
    }
    selectedChess1 = index;
    return true;
}

void LevelViewer::onTouchMove(float x, float y)
{
    features.settings.collapseSetting();
    const int index = convertToGridIndex(x, y);
    if (features.boosters.isHasBooster()) {
        features.boosters.putLightAnimation(index);
        return;
    }
    // The selection is -1 after a swap or a bump, so the rest of the same drag does nothing.
    if (selectedChess1 == -1 || index == selectedChess1)
        return;
    const Grid* cell = leveldata().at(index);
    if (isBlocked(index) || !cell->canSwap) {
        // Off the board there is no second cell to aim at, so the piece is nudged towards the
        // finger instead.
        if (index == -1)
            shakeEdgeChess(selectedChess1, x, y);
        else
            shakeChess(selectedChess1, index, selectedChess1);
        selectedChess1 = selectedChess2 = -1;
        return;
    }
    selectedChess2 = index;
    // Saved in a local because the selection is cleared before the controller runs.
    const int first = selectedChess1;
    selectedChess1 = selectedChess2 = -1;
    controller->swapCheck(first, index, leveldata());
}

void LevelViewer::onTouchEnd(float x, float y)
{
    specialTouch = false;
    selectedChess1 = selectedChess2 = -1;
    features.settings.collapseSetting();
    const int index = convertToGridIndex(x, y);
    const Grid* cell = leveldata().at(index);
    // A release off the board also posts the event, with index -1, unless the booster service says
    // otherwise for this level.
    const bool offBoard = index == -1 && !features.services.isHasChessUseBooster(level);
    if (!offBoard && !(cell && cell->canUseBooster && features.boosters.isHasBooster()))
        return;
    EventCenter::instance().postEvent("ChessUseBooster", 0.001, {level, index, UILayer});
    // A booster used on a cell must not cost a boom count, so the next resolver pass skips the
    // reduction. A release off the board doesn't set this.
    notReduceBoom = index != -1;
    features.boosters.removeLightAnimation(index);
}

void LevelViewer::onTouchCancelled()
{
    specialTouch = false;
    selectedChess1 = selectedChess2 = -1;
}

void LevelViewer::shakeChess(int index1, int index2, int moving)
{
    if (!leveldata().at(index2))
        return;
    // A cell that can't be swapped but isn't blocked gives no bump.
    if (isBlocked(index2))
        moveSmallStep(index1, index2, moving);
}

// An empty moving makes both pieces bump towards each other; otherwise just the named one moves.
void LevelViewer::moveSmallStep(int first, int second, std::optional<int> moving)
{
    Helper::playEffect(SOUND_SWAP_FAIL);
    const GridModel& model = GridModel::instance();
    const auto bump = [this, &model](int a, int b) {
        const platform::Vec2 from = cellCentre(a);
        platform::Vec2 to = cellCentre(b);
        const float backY = 0.75f * model.GridHeight;
        const float backX = 0.75f * model.GridWidth;
        // Nearly equal x means the cells lie above each other. Backing off by 0.75 of a cell
        // leaves a quarter step: with a width of 80, a piece at 40 aiming at 120 goes to 60.
        if (std::fabs(to.x - from.x) < 0.1f)
            to.y = from.y < to.y ? to.y - backY : to.y + backY;
        else
            to.x = from.x < to.x ? to.x - backX : to.x + backX;
        doSmallMoveAction(a, from, to);
    };
    if (!moving || *moving == first)
        bump(first, second);
    if (!moving || *moving == second)
        bump(second, first);
}

void LevelViewer::shakeEdgeChess(int index, float x, float y)
{
    const platform::Vec2 local = convertToNodeSpace(platform::Vec2{x, y});
    const GridPoint pointed = toGrid(local);
    const int row1 = GridUtil::getRow(index);
    const int col1 = GridUtil::getCol(index);
    const platform::Vec2 from = cellCentre(index);
    platform::Vec2 to = from;
    const float nudge = GridModel::instance().GridWidth / 4.0f;
    // The finger must be in the piece's own row or column; a diagonal exit does nothing. Both
    // directions use a quarter of the cell width.
    if (row1 == pointed.row)
        to.x = from.x < local.x ? from.x + nudge : from.x - nudge;
    else if (col1 == pointed.col)
        to.y = from.y < local.y ? from.y + nudge : from.y - nudge;
    else
        return;
    Helper::playEffect(SOUND_SWAP_FAIL);
    doSmallMoveAction(index, from, to);
}

// The same there-and-back move on the sprite and on the node, so the overlays follow.
void LevelViewer::doSmallMoveAction(int index, platform::Vec2 from, platform::Vec2 to)
{
    auto found = ChessBox.find(index);
    if (found == ChessBox.end())
        return;
    auto bump = platform::Sequence::create({platform::MoveTo::create(0.1, to), platform::MoveTo::create(0.1, from)});
    // The sprite gets a clone, so the two nodes don't share one action object. Both moves end at
    // the starting point.
    found->second->sprite().runAction(bump->clone());
    found->second->runAction(bump);
}

void LevelViewer::swapBegan(int first, int second, Board& board)
{
    cancelHint();
    executeSwap(first, second, tuning.swapMoveTime);
    // The event comes just after the move and hold times: 0.2 and 0.1 give 0.3001. It carries the
    // board's address, so the board must still exist then.
    EventCenter::instance().postEvent(std::string(GridModel::EVENT_V2C_SWAPCOMPLETE),
                                      tuning.swapMoveTime + tuning.swapHoldTime + 0.0001, {first, second, &board});
    EventCenter::instance().postEvent("ExecuteSwap", 0, {level, first, second, UILayer});
    chessMoved = true;
    canTouch = false;
}

void LevelViewer::executeSwap(int index1, int index2, double time)
{
    auto first = ChessBox.find(index1);
    auto second = ChessBox.find(index2);
    if (first == ChessBox.end() || second == ChessBox.end())
        return;
    // After the exchange, first holds the piece that came from index2, so it moves to the centre
    // of index1, and second the other way round.
    std::swap(first->second, second->second);
    const platform::Vec2 a = cellCentre(index1);
    const platform::Vec2 b = cellCentre(index2);
    first->second->moveTo(a.x, a.y, time);
    second->second->moveTo(b.x, b.y, time);
    // A new move allows each of these once-per-move steps again.
    hasInfected = isRandomChange = isSwallowChess = isAlreadyReduceBoom = isGingerClimb = isMouseMove = false;
    hasChocolateRemove = false;
}

void LevelViewer::swapRollback(int first, int second, Board& board)
{
    executeSwap(first, second, tuning.swapMoveTime);
    EventCenter::instance().postEvent(std::string(GridModel::EVENT_V2C_SWAPROLLBACKCOMPLETE),
                                      tuning.swapMoveTime + tuning.swapHoldTime + 0.0001, {first, second, &board});
    Helper::playEffect(SOUND_SWAP_FAIL);
    // This has to come after executeSwap(), which has just cleared the same flags. Setting them
    // again keeps a swap that was taken back from counting booms down or starting the other steps.
    hasInfected = isRandomChange = isSwallowChess = isAlreadyReduceBoom = isGingerClimb = isMouseMove = true;
    canTouch = false;
}
