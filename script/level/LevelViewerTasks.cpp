/*
 * Keeps the level's counters for targets, gingerbread and mice. The board's target count is the
 * leading one and is copied to the head-up display's slot, while labels follow after the flight
 * time. Gingerbread moves build up until generateGingerMan() may turn a piece into a ginger man.
 */
#include "script/level/LevelViewer.h"

#include "platform/core/Random.h"
#include "script/board/GridUtil.h"
#include "engine/CommonTime.h"
#include "script/shell/Helper.h"

#include <algorithm>

void LevelViewer::changeMoveTimes(int change, bool animate)
{
    play_->bonus().changeMoveTimes(change, animate);
}

int LevelViewer::targetCount(int id) const
{
    const LevelTargets::Slot* slot = board_->targets().find(id);
    // Zero stands both for a target already met and for an id that is no target, so callers need
    // one test.
    return slot ? slot->count : 0;
}

void LevelViewer::addGingerbreadMoves()
{
    // Moves stop counting while two or more gingerbreads are on the board.
    if (GridUtil::getGingerbreads(leveldata()).size() < 2)
        ++gingerbreadMoves;
}

void LevelViewer::addMouseMoves()
{
    // Counts just while mice are missing compared with the start of the level.
    if (getMiceCount() < totalMiceCount)
        ++mouseMoves;
}

int LevelViewer::getMiceCount() const
{
    return static_cast<int>(GridUtil::getMice(*board_).size());
}

bool LevelViewer::generateGingerMan()
{
    Cells candidates = GridUtil::getGenerateGingerGrids(leveldata());
    if (candidates.empty() || GridUtil::getGingerbreads(leveldata()).size() >= 2)
        return false;
    bool made = false;
    if (gingerbreadMoves >= tuning.generateGingerSteps) {
        // Each unsuitable candidate is erased after its try, so no cell is tried twice and the
        // loop ends even if none fits.
        while (!candidates.empty()) {
            const int pick = platform::gameRandom().nextInt(0, static_cast<int>(candidates.size()) - 1);
            const int index = candidates[static_cast<std::size_t>(pick)];
            const Grid& cell = *leveldata().at(index);
            if (!cell.isMoveBarrier && cell.bubble != CHESSID_MOUSE && !cell.isGingerbread && ChessBox.contains(index)) {
                play_->specials().changeToGingerMan(index);
                made = true;
                break;
            }
            candidates.erase(candidates.begin() + pick);
        }
        // Starts over even when no candidate was suitable.
        gingerbreadMoves = 0;
    }
    if (GridUtil::getGingerbreads(leveldata()).empty())
        gingerbreadMoves = tuning.generateGingerSteps - 1;
    return made;
}

void LevelViewer::lowerTarget(int id)
{
    DropItem* found = features.hud.slot(id);
    if (!found)
        return;
    LevelTargets::Slot* slot = board_->targets().find(id);
    if (!slot)
        return;
    // The board's count stops at zero and is then copied to the display slot, which keeps the two
    // equal.
    slot->count = std::max(slot->count - 1, 0);
    found->count = slot->count;
}

// One unit of a target: the count drops at once, the label follows when the icon arrives.
void LevelViewer::doTask(int targetId, Chess&, platform::NodePtr)
{
    if (!features.hud.slot(targetId) || targetCount(targetId) == 0)
        return;
    Helper::playEffect(SOUND_COLLECT);
    // Lowered before the delay, so a second unit arriving during the flight sees the new count and
    // can't pass zero.
    lowerTarget(targetId);
    Common::delayExecute(forThisLevel([this, targetId] {
        updateDropItemLabel(targetId, true);
        changeDropItemCount(targetId, -1);
    }), tuning.board.chessFlyTime);
}

void LevelViewer::doTask(int targetId, int cell, FlyIcon)
{
    // Without a piece view the count still drops, but no sound or delayed label change is started.
    auto view = ChessBox.find(cell);
    if (view != ChessBox.end())
        doTask(targetId, *view->second, nullptr);
    else if (features.hud.slot(targetId) && targetCount(targetId) > 0)
        lowerTarget(targetId);
}

void LevelViewer::collectRemovedPiece(int cell, Chess& view)
{
    const int id = view.getItem();
    DropItem* found = features.hud.slot(id);
    if (!found || targetCount(id) <= 0 || !view.isBelongToTarget())
        return;
    if (view.state() & Chess::GINGERBREAD)
        return;
    // Special pieces count just for targets marked isDrop; other targets need a plain piece.
    // Gingerbread pieces were already refused above.
    const bool plain = !GridUtil::isSpecial(cell, leveldata());
    if (!found->isDrop && !plain)
        return;
    Helper::playEffect(SOUND_COLLECT);
    lowerTarget(id);
    Common::delayExecute(forThisLevel([this, id] {
        updateDropItemLabel(id, true);
        changeDropItemCount(id, -1);
    }), tuning.board.chessFlyTime);
}
