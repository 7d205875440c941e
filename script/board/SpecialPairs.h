#pragma once

#include "script/board/Board.h"
#include "script/board/BoardEventSink.h"
#include "script/board/LevelViewerInterface.h"

#include <vector>

// The six combinations a swap of two specials (or of a colour bomb with a piece)
// fires instead of matching. Each spends the move at once and schedules its
// removals as keeping posts, so all its steps stay pending together.
class SpecialPairs {
public:
    using Cells = std::vector<int>;

    SpecialPairs(LevelViewerInterface& scene, BoardEventSink& events) : scene_(scene), events_(events) {}

    // first: where the swap started; second: the cell the finger moved into.
    // Both already hold the exchanged pieces. True when a combination started.
    bool findSpecilByIndex(int first, int second, Board& board);

    void find4HVx4HVByIndex(int first, int second, Board& board);
    void find4HVxLByIndex(int first, int second, Board& board);
    void findLxLByIndex(int first, int second, Board& board);
    void find5xHLByIndex(int first, int second, Board& board);
    void find5x5ByIndex(int first, int second, Board& board);
    void find5xBubbleByIndex(int first, int second, Board& board);

private:
    void postLineRows(int second, const std::string& frame, Board& board);
    void postLineColumns(int second, const std::string& frame, Board& board);

    LevelViewerInterface& scene_;
    BoardEventSink& events_;
};
