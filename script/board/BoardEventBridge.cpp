#include "script/board/BoardEventBridge.h"

#include "engine/EventCenter.h"
#include "script/board/Board.h"
#include "script/board/GridController.h"
#include "script/board/GridModel.h"

#include <any>

namespace {

std::string name(std::string_view event) { return std::string(event); }

int cellArg(const EventCenter::Args& args, size_t at) { return std::any_cast<int>(args.at(at)); }
Board& boardArg(const EventCenter::Args& args, size_t at) { return *std::any_cast<Board*>(args.at(at)); }

} // namespace

void BoardEventBridge::registerController(GridController& controller)
{
    const void* responder = &controller;
    center_.registerListener(name(GridModel::EVENT_V2C_SWAPCHECK), responder, "swapCheck", [&controller](const auto& a) {
        controller.swapCheck(cellArg(a, 0), cellArg(a, 1), boardArg(a, 2));
    });
    center_.registerListener(name(GridModel::EVENT_V2C_SWAPCOMPLETE), responder, "swapComplete",
                             [&controller](const auto& a) {
                                 controller.swapComplete(cellArg(a, 0), cellArg(a, 1), boardArg(a, 2));
                             });
    center_.registerListener(name(GridModel::EVENT_V2C_SWAPROLLBACKCOMPLETE), responder, "swapRollbackComplete",
                             [&controller](const auto& a) {
                                 controller.swapRollbackComplete(cellArg(a, 0), cellArg(a, 1), boardArg(a, 2));
                             });
    center_.registerListener(name(GridModel::EVENT_V2C_MATCHCOMPLETE), responder, "matchComplete",
                             [](const auto&) {});
    center_.registerListener(name(GridModel::EVENT_V2V_LOADLEVELMATCH), responder, "autoMatch",
                             [&controller](const auto& a) { controller.autoMatch(boardArg(a, 0)); });
}

void BoardEventBridge::changeMoveTimes(int change, bool animate)
{
    center_.postEvent(name(GridModel::EVENT_C2V_CHANGEMOVETIMES), 0, {change, animate});
}

void BoardEventBridge::matchBegan(const Cells& cells)
{
    center_.postEvent(name(GridModel::EVENT_C2V_MATCHBEGAN), 0, {cells, &board_});
}

void BoardEventBridge::match4HVx4HV(double delay, const Cells& cells, int row, int column, int rayCell,
                                    const std::string& rayFrame, int direction, bool fall)
{
    center_.postEventWithoutClear(name(GridModel::EVENT_M2V_MATCH4HVx4HV), delay,
                                  {cells, row, column, rayCell, rayFrame, direction, &board_, fall});
}

void BoardEventBridge::match4HVxL(double delay, const Cells& cells, int rayCell, const std::string& rayFrame,
                                  int direction, bool fall)
{
    center_.postEventWithoutClear(name(GridModel::EVENT_M2V_MATCH4HVxL), delay,
                                  {cells, rayCell, rayFrame, direction, &board_, fall});
}

void BoardEventBridge::matchLxL(double delay, const Cells& cells, bool fall)
{
    center_.postEventWithoutClear(name(GridModel::EVENT_M2V_MATCHLxL), delay, {cells, &board_, fall});
}

void BoardEventBridge::match5x4HVL(double delay, int step, int bombCell, int partnerCell, const Cells& cells,
                                   SpecialKind kind, bool fall)
{
    center_.postEventWithoutClear(name(GridModel::EVENT_M2V_MATCH5x4HVL), delay,
                                  {step, bombCell, partnerCell, cells, kind, &board_, fall});
}

void BoardEventBridge::match5x5(double delay, int step, const Cells& cells, bool fall)
{
    center_.postEventWithoutClear(name(GridModel::EVENT_M2V_MATCH5x5), delay, {step, cells, &board_, fall});
}

void BoardEventBridge::match5xBubble(double delay, int step, const Cells& cells, bool fall)
{
    center_.postEventWithoutClear(name(GridModel::EVENT_M2V_MATCH5xBUBBLE), delay, {step, cells, &board_, fall});
}
