#pragma once

#include "script/board/BoardEventSink.h"

class EventCenter;
class GridController;

// Carries the board-cycle posts over the event centre as the structs of BoardEvents.h, and
// registers the controller's handlers of the scene's swaps.
class BoardEventBridge : public BoardEventSink {
public:
    explicit BoardEventBridge(EventCenter& center) : center_(center) {}

    // The swap check, swap end, rollback end and level-load match; the match end does nothing.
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
};
