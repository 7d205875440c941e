/*
 * Turns a touch into a piece swap, a refusal bump or a booster use, and plays the view side of a
 * swap. began claims the touch and remembers its cell, moved makes one attempt when the finger
 * enters another cell, and ended or cancelled releases the claim. swapBegan and swapRollback slide
 * the views and post the event that follows the slide. An index of -1 means no cell.
 */
#include "script/level/TouchInput.h"

#include "script/level/LevelSession.h"
#include "script/level/LevelTuning.h"
#include "script/level/PieceViews.h"
#include "script/level/play/LevelPlay.h"

#include "script/board/Board.h"
#include "script/board/GridController.h"
#include "script/features/LevelFeatures.h"
#include "script/shell/SrcPicKeyToValue.h"

#include "engine/EventCenter.h"
#include "platform/core/MoveTo.h"
#include "platform/core/Sequence.h"
#include "script/board/BoardEvents.h"
#include "script/board/GridModel.h"
#include "script/board/GridUtil.h"
#include "script/shell/Helper.h"

#include <cmath>

namespace {

struct GridPoint {
    int col;
    int row;
};

platform::Vec2 cellCentre(int index)
{
    return platform::Vec2{static_cast<float>(GridUtil::getPosX(index)), static_cast<float>(GridUtil::getPosY(index))};
}

// Columns count from 1 at the left, rows from 0 at the top, while y grows upwards. With 70 by 70
// cells and 9 rows, the point (75, 10) gives column 2 and row 8, the bottom row. Points outside
// the board give values out of range, which the callers have to handle.
GridPoint toGrid(platform::Vec2 point)
{
    const GridModel& model = GridModel::instance();
    return GridPoint{static_cast<int>(std::floor(point.x / model.GridWidth)) + 1,
                     model.Row - (static_cast<int>(std::floor(point.y / model.GridHeight)) + 1)};
}

} // namespace

TouchInput::TouchInput(platform::Node& boardLayer, platform::NodePtr uiLayer, Board& board, LevelSession& session,
                       PieceViews& pieces, GridController& controller, LevelFeatures& features, LevelPlay& play,
                       const LevelTuning& tuning)
    : boardLayer_(boardLayer), uiLayer_(uiLayer), board_(board), session_(session), pieces_(pieces),
      controller_(controller), features_(features), play_(play), tuning_(tuning)
{
}

int TouchInput::convertToGridIndex(float x, float y) const
{
    const platform::Vec2 local = boardLayer_.convertToNodeSpace(platform::Vec2{x, y});
    const GridModel& model = GridModel::instance();
    const GridPoint cell = toGrid(local);
    // A point just below the board gives a row equal to model.Row, which the row test lets
    // through; the test on local.y stops it. In a board 9 columns wide, column 2 of row 8 becomes
    // index 74.
    if (cell.col <= 0 || cell.col > model.Column || cell.row < 0 || cell.row > model.Row || local.y < 0)
        return -1;
    return cell.col + cell.row * model.Column;
}

bool TouchInput::isTouched(float x, float y) const
{
    const platform::Vec2 local = boardLayer_.convertToNodeSpace(platform::Vec2{x, y});
    return local.x >= 0 && local.x <= boardLayer_.getContentSize().width && local.y >= 0 && local.y <= boardLayer_.getContentSize().height;
}

// A false result also promises that the cell exists and has a view, so callers may use the cell's
// pointer after it.
bool TouchInput::isBlocked(int index) const
{
    const Grid* cell = board_.at(index);
    if (!cell || !pieces_.hasChessView(index))
        return true;
    return cell->hasLock || cell->isGrass || cell->isChocolate || cell->isChocolateMaker
        || cell->bubble == CHESSID_MOUSE;
}

bool TouchInput::began(float x, float y)
{
    // specialTouch admits one touch at a time: while it is set, further touches are refused.
    if (session_.specialTouch)
        return false;
    session_.specialTouch = true;
    features_.settings->reset();
    const int index = convertToGridIndex(x, y);
    const Grid* cell = board_.at(index);
    // A booster touch is accepted before canTouch and the game state are looked at, and leaves
    // selectedChess1 alone, so it starts no swap.
    if (cell && cell->canUseBooster && features_.boosters.isHasBooster()) {
        features_.boosters.putLightAnimation(index);
        return true;
    }
    // isBlocked has to stand before canSwap, because it rules out a null cell. A refused touch
    // gives up its claim, or the next one could not begin.
    if (!session_.canTouch || !isTouched(x, y) || session_.state != GameState::GAMESTATE_GAMING || isBlocked(index) || !cell->canSwap) {
        session_.specialTouch = false;
        return false;
    }
    selectedChess1 = index;
    return true;
}

void TouchInput::moved(float x, float y)
{
    features_.settings->reset();
    const int index = convertToGridIndex(x, y);
    if (features_.boosters.isHasBooster()) {
        features_.boosters.putLightAnimation(index);
        return;
    }
    if (selectedChess1 == -1 || index == selectedChess1)
        return;
    const Grid* cell = board_.at(index);
    // The piece bumps towards the board's edge or a blocked cell. A cell that is merely not
    // swappable ends the attempt without a bump, as shakeChess tests isBlocked again.
    if (isBlocked(index) || !cell->canSwap) {
        if (index == -1)
            shakeEdgeChess(selectedChess1, x, y);
        else
            shakeChess(selectedChess1, index, selectedChess1);
        selectedChess1 = selectedChess2 = -1;
        return;
    }
    selectedChess2 = index;
    // The selection is copied out and cleared before the check, so the rest of the drag cannot
    // start a second swap.
    const int first = selectedChess1;
    selectedChess1 = selectedChess2 = -1;
    controller_.swapCheck(first, index, board_);
}

void TouchInput::ended(float x, float y)
{
    session_.specialTouch = false;
    selectedChess1 = selectedChess2 = -1;
    features_.settings->reset();
    const int index = convertToGridIndex(x, y);
    const Grid* cell = board_.at(index);
    // A release outside the board posts the event with index -1, unless isHasChessUseBooster holds
    // for the level. A release on a cell posts it only if the cell allows boosters and one is
    // held.
    const bool offBoard = index == -1 && !features_.services.isHasChessUseBooster(session_.level);
    if (!offBoard && !(cell && cell->canUseBooster && features_.boosters.isHasBooster()))
        return;
    EventCenter::instance().postEvent("ChessUseBooster", 0.001, {session_.level, index, uiLayer_.lock()});
    session_.notReduceBoom = index != -1;
    features_.boosters.removeLightAnimation(index);
}

void TouchInput::cancelled()
{
    session_.specialTouch = false;
    selectedChess1 = selectedChess2 = -1;
}

void TouchInput::shakeChess(int index1, int index2, int moving)
{
    if (!board_.at(index2))
        return;
    if (isBlocked(index2))
        moveSmallStep(index1, index2, moving);
}

// `moving` names the one piece that bumps; without a value both do, each towards the other.
void TouchInput::moveSmallStep(int first, int second, std::optional<int> moving)
{
    Helper::playEffect(SOUND_SWAP_FAIL);
    const GridModel& model = GridModel::instance();
    const auto bump = [this, &model](int a, int b) {
        const platform::Vec2 from = cellCentre(a);
        platform::Vec2 to = cellCentre(b);
        const float backY = 0.75f * model.GridHeight;
        const float backX = 0.75f * model.GridWidth;
        // Cells of one column differ only in y; the tolerance absorbs float rounding. Stepping
        // back three quarters of a cell from the neighbour's centre leaves a quarter-cell bump:
        // from 35 towards 105 with a width of 70, the target is 105 - 52.5 = 52.5.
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

void TouchInput::shakeEdgeChess(int index, float x, float y)
{
    const platform::Vec2 local = boardLayer_.convertToNodeSpace(platform::Vec2{x, y});
    const GridPoint pointed = toGrid(local);
    const int row1 = GridUtil::getRow(index);
    const int col1 = GridUtil::getCol(index);
    const platform::Vec2 from = cellCentre(index);
    platform::Vec2 to = from;
    const float nudge = GridModel::instance().GridWidth / 4.0f;
    // The bump follows the axis on which the finger left. A point sharing neither row nor column
    // with the piece gives no bump and no sound.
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
void TouchInput::doSmallMoveAction(int index, platform::Vec2 from, platform::Vec2 to)
{
    auto found = pieces_.ChessBox.find(index);
    if (found == pieces_.ChessBox.end())
        return;
    // Two moves of 0.1 seconds that end on the starting centre. The sprite gets a clone, so that
    // each node runs its own action.
    auto bump = platform::Sequence::create({platform::MoveTo::create(0.1, to), platform::MoveTo::create(0.1, from)});
    found->second->sprite().runAction(bump->clone());
    found->second->runAction(bump);
}

void TouchInput::swapBegan(int first, int second)
{
    play_.hint().cancelHint();
    executeSwap(first, second, tuning_.swapMoveTime);
    // The small extra puts the event after both the slide and the hold: times of 0.2 and 0.05 give
    // 0.2501.
    BoardEvents::post(EventCenter::instance(), tuning_.swapMoveTime + tuning_.swapHoldTime + 0.0001,
                      BoardEvents::SwapComplete{first, second, &board_});
    EventCenter::instance().postEvent("ExecuteSwap", 0, {session_.level, first, second, uiLayer_.lock()});
    session_.chessMoved = true;
    session_.canTouch = false;
}

void TouchInput::executeSwap(int index1, int index2, double time)
{
    auto first = pieces_.ChessBox.find(index1);
    auto second = pieces_.ChessBox.find(index2);
    if (first == pieces_.ChessBox.end() || second == pieces_.ChessBox.end())
        return;
    // The views trade places under unchanged keys, so from here first->second is the view that
    // stood at index2, and it slides to the centre of index1. The board's own cells are not
    // touched. If either view is missing, nothing moves and the flags below keep their values.
    std::swap(first->second, second->second);
    const platform::Vec2 a = cellCentre(index1);
    const platform::Vec2 b = cellCentre(index2);
    first->second->moveTo(a.x, a.y, time);
    second->second->moveTo(b.x, b.y, time);
    session_.hasInfected = session_.isRandomChange = session_.isSwallowChess = session_.isAlreadyReduceBoom = session_.isGingerClimb = session_.isMouseMove = false;
    session_.hasChocolateRemove = false;
}

void TouchInput::swapRollback(int first, int second)
{
    executeSwap(first, second, tuning_.swapMoveTime);
    BoardEvents::post(EventCenter::instance(), tuning_.swapMoveTime + tuning_.swapHoldTime + 0.0001,
                      BoardEvents::SwapRollbackComplete{first, second, &board_});
    Helper::playEffect(SOUND_SWAP_FAIL);
    // These must be set after executeSwap, which clears them. hasChocolateRemove is not among them
    // and stays as executeSwap left it.
    session_.hasInfected = session_.isRandomChange = session_.isSwallowChess = session_.isAlreadyReduceBoom = session_.isGingerClimb = session_.isMouseMove = true;
    session_.canTouch = false;
}

// Frees the claim of a touch that may never get its end, since began would refuse every later one.
// While hints are disabled the claim is kept.
void TouchInput::enterBackground()
{
    if (!session_.isHintDisable)
        session_.specialTouch = false;
}
