/*
 * Joins the board rules to the event centre in both directions. Incoming swap and level-load
 * events are unpacked into GridController calls, while the rules' outgoing calls are packed into
 * BoardEvents structs and posted under each struct's name. The bridge keeps no state beyond its
 * reference to the centre, which must outlive it.
 */
#include "script/board/BoardEventBridge.h"

#include "script/board/Board.h"
#include "script/board/BoardEvents.h"
#include "script/board/GridController.h"

void BoardEventBridge::registerController(GridController& controller)
{
    using namespace BoardEvents;
    // The controller's address is the responder for all five registrations. The handlers capture
    // the controller by reference, so it must stay alive as long as they can be called. They also
    // dereference e.board unchecked, so a post of these events must carry a board.
    const void* responder = &controller;
    listen<SwapCheck>(center_, responder, "swapCheck",
                      [&controller](const SwapCheck& e) { controller.swapCheck(e.first, e.second, *e.board); });
    listen<SwapComplete>(center_, responder, "swapComplete",
                         [&controller](const SwapComplete& e) { controller.swapComplete(e.first, e.second, *e.board); });
    listen<SwapRollbackComplete>(center_, responder, "swapRollbackComplete",
                                 [&controller](const SwapRollbackComplete& e) {
                                     controller.swapRollbackComplete(e.first, e.second, *e.board);
                                 });
    // Registered directly on the centre because BoardEvents has no struct for this event; the
    // generic lambda accepts whatever arguments come.
    center_.registerListener(std::string(GridModel::EVENT_V2C_MATCHCOMPLETE), responder, "matchComplete",
                             [](const auto&) {});
    listen<LoadLevelMatch>(center_, responder, "autoMatch",
                           [&controller](const LoadLevelMatch& e) { controller.autoMatch(*e.board); });
}

void BoardEventBridge::changeMoveTimes(int change, bool animate)
{
    BoardEvents::post(center_, 0, BoardEvents::ChangeMoveTimes{change, animate});
}

void BoardEventBridge::matchBegan(const Cells& cells)
{
    // An empty removalType means the post names none, and byBooster keeps its default of false.
    BoardEvents::post(center_, 0, BoardEvents::MatchBegan{cells, std::nullopt});
}

// The row and column are dropped here: handlers receive only the cell list and the ray's own data.
void BoardEventBridge::match4HVx4HV(double delay, const Cells& cells, int, int, int rayCell,
                                    const std::string& rayFrame, int direction, bool fall)
{
    BoardEvents::postKeeping(center_, delay, BoardEvents::Match4HVx4HV{cells, rayCell, rayFrame, direction, fall});
}

void BoardEventBridge::match4HVxL(double delay, const Cells& cells, int rayCell, const std::string& rayFrame,
                                  int direction, bool fall)
{
    BoardEvents::postKeeping(center_, delay, BoardEvents::Match4HVxL{cells, rayCell, rayFrame, direction, fall});
}

void BoardEventBridge::matchLxL(double delay, const Cells& cells, bool fall)
{
    BoardEvents::postKeeping(center_, delay, BoardEvents::MatchLxL{cells, fall});
}

void BoardEventBridge::match5x4HVL(double delay, int step, int bombCell, int partnerCell, const Cells& cells,
                                   SpecialKind kind, bool fall)
{
    // The struct is filled by position, and three neighbouring ints would swap without a compile
    // error, so keep this order equal to the field order in BoardEvents.h.
    BoardEvents::postKeeping(center_, delay, BoardEvents::Match5x4HVL{step, bombCell, partnerCell, cells, kind, fall});
}

void BoardEventBridge::match5x5(double delay, int step, const Cells& cells, bool fall)
{
    // Posting step 2 while step 1 still waits leaves both pending; a clearing post would cancel
    // step 1.
    BoardEvents::postKeeping(center_, delay, BoardEvents::Match5x5{step, cells, fall});
}

void BoardEventBridge::match5xBubble(double delay, int step, const Cells& cells, bool fall)
{
    BoardEvents::postKeeping(center_, delay, BoardEvents::Match5xBubble{step, cells, fall});
}
