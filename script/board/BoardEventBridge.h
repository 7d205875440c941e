#pragma once

#include "script/board/BoardEventSink.h"

class Board;
class EventCenter;
class GridController;

// Carries the board-cycle posts over the event centre, with the argument orders
// the handlers expect (the board travels as a Board*), and registers the
// controller's handlers. Cell lists travel as std::vector<int>, kinds as SpecialKind.
class BoardEventBridge : public BoardEventSink {
public:
    BoardEventBridge(EventCenter& center, Board& board) : center_(center), board_(board) {}

    // EVENT_V2C_SWAPCHECK, EVENT_V2C_SWAPCOMPLETE and EVENT_V2C_SWAPROLLBACKCOMPLETE take
    // (first cell, second cell, Board*); EVENT_V2V_LOADLEVELMATCH takes (Board*);
    // EVENT_V2C_MATCHCOMPLETE does nothing.
    void registerController(GridController& controller);

    void changeMoveTimes(int change, bool animate) override;
    void matchBegan(const Cells& cells) override;
    void match4HVx4HV(double delay, const Cells& cells, int row, int column, int rayCell, const std::string& rayFrame,
                      int direction, bool fall) override;
    void match4HVxL(double delay, const Cells& cells, int rayCell, const std::string& rayFrame, int direction,
                    bool fall) override;
    void matchLxL(double delay, const Cells& cells, bool fall) override;
    void match5x4HVL(double delay, int step, int bombCell, int partnerCell, const Cells& cells, SpecialKind kind,
                     bool fall) override;
    void match5x5(double delay, int step, const Cells& cells, bool fall) override;
    void match5xBubble(double delay, int step, const Cells& cells, bool fall) override;

private:
    EventCenter& center_;
    Board& board_;
};
