#pragma once

#include "script/board/RuleConstants.h"

#include <string>
#include <vector>

// The board-cycle posts the rules make. Move-count and removal posts are
// clearing posts with no delay (their handlers run inside the post); the
// special-pair steps are keeping posts, so a combination's steps stay pending
// together. The board itself travels with every post.
class BoardEventSink {
public:
    using Cells = std::vector<int>;

    virtual ~BoardEventSink() = default;

    virtual void changeMoveTimes(int change, bool animate) = 0;
    virtual void matchBegan(const Cells& cells) = 0;

    virtual void match4HVx4HV(double delay, const Cells& cells, int row, int column, int rayCell,
                              const std::string& rayFrame, int direction, bool fall) = 0;
    virtual void match4HVxL(double delay, const Cells& cells, int rayCell, const std::string& rayFrame,
                            int direction, bool fall) = 0;
    virtual void matchLxL(double delay, const Cells& cells, bool fall) = 0;
    virtual void match5x4HVL(double delay, int step, int bombCell, int partnerCell, const Cells& cells,
                             SpecialKind kind, bool fall) = 0;
    virtual void match5x5(double delay, int step, const Cells& cells, bool fall) = 0;
    virtual void match5xBubble(double delay, int step, const Cells& cells, bool fall) = 0;
};
