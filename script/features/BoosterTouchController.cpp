/*
 * Carries one armed booster from the press of its bar button to its use on a cell. resetBooster
 * stores the button, its name and its effect handler; putLightAnimation and removeLightAnimation
 * then test cells against that name. An accepted release goes through the banner to UseBooster,
 * which runs the handler and disarms. init must come first, because arming, disarming and marking
 * all use the two sprites it makes.
 */
#include "script/features/BoosterTouchController.h"

#include "engine/ui/CommonPlacement.h"
#include "engine/ui/XBatchAnimationLoader.h"
#include "script/board/Board.h"
#include "script/board/GridModel.h"
#include "script/board/GridUtil.h"
#include "script/board/RuleConstants.h"
#include "script/features/BoosterActionNode.h"
#include "script/features/BoosterEffects.h"
#include "script/features/BoosterHost.h"
#include "script/features/BoosterName.h"
#include "script/features/BoosterReport.h"
#include "script/features/GameBooster.h"
#include "script/shell/ChessLayer.h"
#include "script/shell/GameConfig.h"

BoosterTouchController::BoosterTouchController(BoosterHost& host, BoosterEffects& effects, BoosterActionNode& banner)
    : host_(host), effects_(effects), banner_(banner)
{
}

void BoosterTouchController::init(float glowWidth, float glowHeight)
{
    XBatchAnimationLoader& loader = XBatchAnimationLoader::instance();
    const GridModel& model = GridModel::instance();
    const double scale = GameConfig::instance().getNumber("MarkAnimationScale");
    markAnimation_ = loader.createSprite(MARK_FILE, MARK_ANIMATION, true, true);
    // The mark is sized from the board's cell: with a scale of 1.5 and cells 40 wide, it is 60
    // wide.
    Common::setSpriteSize(*markAnimation_, scale * model.GridWidth, scale * model.GridHeight);
    buttonAnimation_ = loader.createSprite(GLOW_FILE, GLOW_ANIMATION, true, true);
    Common::setSpriteSize(*buttonAnimation_, glowWidth, glowHeight);
    ishasbooster_ = false;
    currentBooster_ = nullptr;
    callback_ = nullptr;
}

void BoosterTouchController::resetBooster(bool arm, GameBooster* button)
{
    ishasbooster_ = arm;
    currentBooster_ = arm ? button : nullptr;
    markAnimation_->removeFromParent(false);
    if (arm && button) {
        // One glow serves all the buttons, so it has to leave the button armed before ahead of
        // joining this one.
        buttonAnimation_->removeFromParent(false);
        const platform::Size size = button->button()->getContentSize();
        buttonAnimation_->setPosition(size.width / 2, size.height / 2);
        button->button()->addChild(buttonAnimation_, GLOW_ZORDER);
        callback_ = effects_.handler(button->name());
        executeName_ = button->name();
    } else {
        buttonAnimation_->removeFromParent(false);
        callback_ = nullptr;
    }
}

bool BoosterTouchController::isGridEmpty(const Grid& cell)
{
    return cell.bubble == 0 && !cell.isGrass && !cell.isChocolate;
}

namespace {

bool holdsDropTarget(const Grid& cell, const Board& board)
{
    return cell.bubble != 0 && GridUtil::isDropItem(cell.bubble, board);
}

} // namespace

// The base rule, which the column, square and same-colour boosters build on. A null cell ends the
// chain before the later terms read it. Chocolate without a piece does not count as empty, so that
// alone does not refuse the cell.
bool BoosterTouchController::isCanPutMatchRow(int index, const Board& board)
{
    const Grid* cell = board.at(index);
    return cell && !holdsDropTarget(*cell, board) && !cell->isMoveBarrier && !cell->isGrass && !isGridEmpty(*cell)
        && !GridUtil::isMouse(index, board);
}

bool BoosterTouchController::isCanPutMatchCol(int index, const Board& board)
{
    return isCanPutMatchRow(index, board);
}

bool BoosterTouchController::isCanPutMatchLxL(int index, const Board& board)
{
    return isCanPutMatchRow(index, board);
}

bool BoosterTouchController::isCanPutSameColor(int index, const Board& board)
{
    const Grid* cell = board.at(index);
    // isCanPutMatchRow goes first because it refuses a null cell, which the terms after it read.
    return isCanPutMatchRow(index, board) && cell->bubble != COMBINE_MATCH5 && !cell->isChocolate;
}

bool BoosterTouchController::isCanPutRemoveOneChess(int index, const Board& board)
{
    const Grid* cell = board.at(index);
    // Looser than the row rule, as grass and move barriers are no obstacle. A cell with bubble 0
    // and isGrass set is not empty, so it can pass here while isCanPutMatchRow refuses it.
    return cell && !holdsDropTarget(*cell, board) && !isGridEmpty(*cell) && !GridUtil::isMouse(index, board);
}

bool BoosterTouchController::isCanPutBooster(std::string_view name, int index, const Board& board)
{
    const Grid* cell = board.at(index);
    // canUseBooster closes a cell to every booster, whatever the rule for the name would say.
    if (!cell || !cell->canUseBooster)
        return false;
    if (name == BoosterName::MATCH_ROW)
        return isCanPutMatchRow(index, board);
    if (name == BoosterName::MATCH_COL)
        return isCanPutMatchCol(index, board);
    if (name == BoosterName::MATCH_LxL)
        return isCanPutMatchLxL(index, board);
    if (name == BoosterName::REMOVE_SAME_COLOR)
        return isCanPutSameColor(index, board);
    if (name == BoosterName::REMOVE_ONE_CHESS)
        return isCanPutRemoveOneChess(index, board);
    // A name outside the in-level boosters, such as a pre-level one, fits no cell.
    return false;
}

void BoosterTouchController::putLightAnimation(int index)
{
    platform::Node& layer = host_.boardLayer();
    // A refusing cell or a disarm takes the mark off the layer, so it may have to be added again
    // before it is placed.
    if (!markAnimation_->getParent())
        layer.addChild(markAnimation_, CHESSLAYER_TOP);
    if (!isCanPutBooster(executeName_, index, host_.boosterBoard())) {
        markAnimation_->removeFromParent(false);
        return;
    }
    markAnimation_->setPosition(static_cast<float>(GridUtil::getPosX(index)), static_cast<float>(GridUtil::getPosY(index)));
}

void BoosterTouchController::removeLightAnimation(int index)
{
    // The booster stays armed while the banner plays, since UseBooster still needs executeName_
    // and callback_. The lambda holds this, so the controller must live until the banner has
    // called back.
    if (ishasbooster_ && isCanPutBooster(executeName_, index, host_.boosterBoard()))
        banner_.showUseBoosterAction(executeName_, index, [this](int cell) { UseBooster(cell); });
    else
        resetBooster(false);
}

void BoosterTouchController::UseBooster(int index)
{
    // Reported ahead of the effect, so the move count is the one from before the effect runs.
    BoosterReport::useBooster(executeName_, host_.boosterMoveTimes());
    if (callback_)
        callback_(index);
    host_.cancelHint();
    // Comes after the effect call because resetBooster empties callback_.
    resetBooster(false);
}
