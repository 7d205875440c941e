/*
 * Ties the parts of the board's play together. Each part gets a reference to this object and
 * reaches the others, the host, the shared PlayState and the event queue through it. Delayed work
 * travels as board events: a part posts one, and the handler registered here passes its fields to
 * the part that carries on. Registration happens once, while startLevel runs for each level and
 * clears what the last one left waiting.
 */
#include "script/level/play/LevelPlay.h"

#include "engine/EventCenter.h"
#include "platform/core/Scheduler.h"
#include "script/board/Board.h"
#include "script/board/GridModel.h"


// The parts receive this object while it is still being built, so their constructors must not use
// parts declared after them. Host, tuning, events and random come first in the class and are ready
// by then.
LevelPlay::LevelPlay(LevelPlayHost host, PlayTuning tuning, EventCenter& events, platform::Scheduler& scheduler,
                     platform::Random& random)
    : host_(host),
      tuning_(std::move(tuning)),
      events_(events),
      random_(random),
      removal_(*this),
      cells_(*this),
      fall_(*this, scheduler),
      obstacles_(*this),
      specials_(*this),
      hint_(*this),
      bonus_(*this)
{
}

LevelPlay::~LevelPlay()
{
    // The handlers capture this object, so they must leave the event centre before it is gone.
    for (const std::string& name : registered_)
        events_.unregisterListener(name, this, "LevelPlay");
}

void LevelPlay::registerHandlers()
{
    using namespace BoardEvents;
    // listen also notes each name in registered_, from which the destructor unregisters; a handler
    // added around it would outlive this object.
    listen<MatchBegan>([this](const MatchBegan& e) { removal_.matchBegan(e.cells, e.removalType, e.byBooster); });
    listen<MoveChess>([this](const MoveChess&) { fall_.moveChess(); });
    listen<DropComplete>([this](const DropComplete&) { fall_.dropComplete(); });
    listen<RemoveOneChess>([this](const RemoveOneChess& e) { removal_.removeOneChess(e.cell, e.removalType, false); });
    listen<InfectComplete>([this](const InfectComplete&) { obstacles_.infectComplete(); });
    // The event's eaten field is dereferenced, so whoever posts SwallowComplete must have set it.
    listen<SwallowComplete>([this](const SwallowComplete& e) { obstacles_.swallowComplete(*e.eaten); });
    listen<RandomChange>([this](const RandomChange&) { obstacles_.sendDropComplete(); });
    listen<SwapChessForGinger>(
        [this](const SwapChessForGinger& e) { obstacles_.swapChessesForGinger(e.gingerCell, e.aboveCell); });
    listen<MouseMoveComplete>([this](const MouseMoveComplete& e) { obstacles_.mouseMoveComplete(e.eaten); });
    listen<Match4HVx4HV>([this](const Match4HVx4HV& e) {
        specials_.match4HVx4HV(e.cells, e.rayCell, e.rayFrame, e.direction, e.fall);
    });
    listen<Match4HVxL>(
        [this](const Match4HVxL& e) { specials_.match4HVxL(e.cells, e.rayCell, e.rayFrame, e.direction, e.fall); });
    listen<MatchLxL>([this](const MatchLxL& e) { specials_.matchLxL(e.cells, e.fall); });
    listen<Match5x4HVL>([this](const Match5x4HVL& e) {
        specials_.match5x4HVL(e.step, e.bombCell, e.partnerCell, e.cells, e.kind, e.fall);
    });
    listen<Match5x5>([this](const Match5x5& e) { specials_.match5x5(e.step, e.cells, e.fall); });
    listen<Match5xBubble>([this](const Match5xBubble& e) { specials_.match5xBubble(e.step, e.cells, e.fall); });
    listen<BeganShuffle>([this](const BeganShuffle&) { hint_.beganShuffle(); });
    listen<Shuffle>([this](const Shuffle&) { hint_.shuffle(); });
    listen<ShuffleMoveBack>([this](const ShuffleMoveBack& e) { hint_.shuffleMoveBack(e.success); });
    listen<CompleteShuffle>([this](const CompleteShuffle& e) { hint_.completeShuffle(e.success); });
    listen<AutoHint>([this](const AutoHint&) { hint_.autoHint(); });
    listen<EmmitBounceStar>(
        [this](const EmmitBounceStar& e) { bonus_.emmitBounceStar(e.fromX, e.fromY, e.toX, e.toY, e.cell); });
    listen<ChangeMoveTimes>([this](const ChangeMoveTimes& e) { bonus_.changeMoveTimes(e.change, e.animate); });
}

void LevelPlay::stop()
{
    // Goes first because it also switches off the highlight on the hinted pieces, which clearing
    // the event queue alone would not do.
    hint_.cancelHint();
    hint_.cancelShuffle();
    hint_.cancelEvent();
    // The running chain waits on a scheduler timer, not in the event queue, so cancelEvent does
    // not reach it.
    fall_.stop();
}

void LevelPlay::startLevel()
{
    // Stopping comes before the reset, so that no step of the last level can write into the
    // cleared state.
    stop();
    PlayState& s = state();
    s.generatedCol.clear();
    s.removingChess.clear();
    s.lastDropChess.reset();
    // Together with the cleared lastDropChess, this makes the first refill independent of the
    // level before.
    s.dropMode = DROPMODE_NORMAL;
    s.popupScore = 0;
    s.matchScore = 0;
}

// Works by name, so everything waiting under that name goes, whichever part posted it.
void LevelPlay::cancel(std::string_view name) { events_.clearEventQueue(std::string(name)); }

bool LevelPlay::isPending(std::string_view name) const { return events_.pendingCount(std::string(name)) > 0; }

std::function<void()> LevelPlay::forThisLevel(std::function<void()> work)
{
    // Meant for callbacks handed to the host, such as the shuffle notice, which cancel cannot
    // reach by name.
    return board().run().guard(std::move(work));
}
