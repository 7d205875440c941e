/*
 * Keeps three tallies of the level's targets in step: the board's slots, the display's slots and
 * the session's count of pieces on the board. startLevel fills them from the display and must run
 * before units are counted. After that a unit lowers both slots at once, while the label and the
 * session's count change only when its flight ends.
 */
#include "script/level/TargetTasks.h"

#include "script/level/Chess.h"
#include "script/level/LevelSession.h"
#include "script/level/LevelTuning.h"

#include "script/board/Board.h"
#include "script/board/GridUtil.h"
#include "script/board/LevelRun.h"
#include "script/features/HeadUpDisplay.h"
#include "script/shell/Helper.h"
#include "script/shell/SrcPicKeyToValue.h"

#include <algorithm>

TargetTasks::TargetTasks(Board& board, LevelSession& session, HeadUpDisplay& hud, const LevelTuning& tuning,
                         const LevelRun& run, std::function<void()> cheer)
    : board_(board), session_(session), hud_(hud), tuning_(tuning), run_(run), cheer_(std::move(cheer))
{
}

// The board's targets follow the display's slots, so the rules see the same counts.
void TargetTasks::startLevel()
{
    session_.dropItemCountOnBoard.clear();
    board_.targets().clear();
    for (const auto& [id, slot] : hud_.slots()) {
        // The jewel piece joins only a list that already has entries; an empty list stays empty.
        if (id == COLLECT_FIRST_JEWEL && !board_.chessList().empty())
            board_.chessList().push_back(JEWEL_CHESS);
        session_.dropItemCountOnBoard[id] = static_cast<int>(GridUtil::getBubbleByColor(id, board_).size());
        board_.targets().addSlot(LevelTargets::Slot{id, slot->count, slot->isDrop});
    }
    match5CoinCount_ = 0;
    transformLevel_ = tuning_.coinFromJewelLevel;
}

int TargetTasks::targetCount(int id) const
{
    const LevelTargets::Slot* slot = board_.targets().find(id);
    return slot ? slot->count : 0;
}

void TargetTasks::lowerTarget(int id)
{
    DropItem* shown = hud_.slot(id);
    LevelTargets::Slot* slot = board_.targets().find(id);
    if (!shown || !slot)
        return;
    // The display's count is copied from the board's, not lowered by itself, so the two cannot
    // drift apart. At 0 the count stays 0.
    slot->count = std::max(slot->count - 1, 0);
    shown->count = slot->count;
}

void TargetTasks::countUnit(int id, platform::Vec2 world)
{
    if (!hud_.slot(id) || targetCount(id) == 0)
        return;
    lowerTarget(id);
    showArrival(id, world);
}

// The collect sound now, the slot's label when the unit arrives.
void TargetTasks::showArrival(int id, platform::Vec2 world)
{
    Helper::playEffect(SOUND_COLLECT);
    if (cheer_)
        cheer_();
    // The guard ties the arrival to the current run. With 10 such pieces on the board, the session
    // still says 10 during the flight and 9 after it.
    hud_.flyToSlot(id, world, tuning_.play.board.chessFlyTime, run_.guard([this, id] {
        updateDropItemLabel(id, true);
        changeDropItemCount(id, -1);
    }));
}

void TargetTasks::collectRemovedPiece(int cell, const Chess& view)
{
    const int id = view.getItem();
    const DropItem* slot = hud_.slot(id);
    if (!slot || targetCount(id) <= 0 || !view.isBelongToTarget() || (view.state() & Chess::GINGERBREAD))
        return;
    // Slots marked isDrop skip this test, so their pieces count even from a cell with a special.
    if (!slot->isDrop && GridUtil::isSpecial(cell, board_))
        return;
    countUnit(id, placeOnScreen(view));
}

platform::Vec2 TargetTasks::placeOnScreen(const platform::Node& view)
{
    const platform::Node* parent = view.getParent();
    // A view without a parent has no space to convert from, so its own position is used.
    return parent ? parent->convertToWorldSpace(view.getPosition()) : view.getPosition();
}

void TargetTasks::flyIceToTarget(platform::Vec2 world)
{
    DropItem* slot = hud_.slot(CHESSID_ICE);
    if (!slot)
        return;
    // Copied, not lowered: with the board already down to 4 the display gets 4, where lowerTarget
    // would count the same ice twice.
    slot->count = targetCount(CHESSID_ICE);
    showArrival(CHESSID_ICE, world);
}

// Raises the display's slot only; the board's slot is not changed here.
void TargetTasks::raiseTarget(int id)
{
    hud_.raiseTarget(id);
}

void TargetTasks::changeDropItemCount(int id, int change)
{
    session_.dropItemCountOnBoard[id] += change;
}

void TargetTasks::updateDropItemLabel(int id, bool countDown)
{
    hud_.updateDropItemLabel(id, countDown);
}

void TargetTasks::addMatch5Count()
{
    if (isNeedFlyJewelInGameScene())
        ++match5CoinCount_;
}

// With a threshold of 20, level 19 fails and level 20 passes. The threshold is 0 until startLevel
// has read it from the tuning.
bool TargetTasks::isNeedFlyJewelInGameScene() const
{
    return session_.level >= transformLevel_;
}
