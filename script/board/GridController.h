#pragma once

#include "script/board/Board.h"
#include "script/board/BoardEventSink.h"
#include "script/board/LevelViewerInterface.h"
#include "script/board/MatchResult.h"
#include "script/board/SpecialPairs.h"

namespace platform { class Random; }

// Judges swaps, drives the cascade one group at a time, keeps the chain counter
// that multiplies every score, and places the special a match earns. The level
// scene owns the one controller and routes the swap and undo completions to it.
class GridController {
public:
    GridController(LevelViewerInterface& scene, BoardEventSink& events, platform::Random& random);

    void resetContinueMatchTime() { continueMatchTime_ = 1; }
    int getContinueMatchTime() const { return continueMatchTime_; }

    // The finger moved from first into second.
    void swapCheck(int first, int second, Board& board);
    bool canSwap(int first, int second, const Board& board) const;
    bool isHasBarrier(int first, int second, const Board& board) const;
    // Exchanges the pieces; obstacles, walls and switches stay with their cells.
    static void swapData(int first, int second, Board& board);

    void swapComplete(int first, int second, Board& board);
    void swapRollbackComplete(int first, int second, Board& board);
    // One cascade step, whenever the board has settled after a fall.
    void autoMatch(Board& board);
    // assigned: the swapped cell of this group, or -1 in a cascade.
    void combine(MatchResult& result, int assigned, Board& board);

private:
    int pickSpecialCell(const MatchResult& result, int assigned, const Board& board);

    LevelViewerInterface& scene_;
    BoardEventSink& events_;
    platform::Random& random_;
    SpecialPairs pairs_;
    int continueMatchTime_ = 1;
};
