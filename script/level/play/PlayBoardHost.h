#pragma once

#include "script/level/play/PlayState.h"

class Board;

// What the board's play asks of the level for the board itself: its records, the shared play
// state, the board rules' chain counter and next match search, and the turn resolver's step.
class PlayBoardHost {
public:
    virtual ~PlayBoardHost() = default;

    virtual Board& leveldata() = 0;
    virtual PlayState& playState() = 0;
    virtual int getContinueMatchTime() = 0;
    // The board rules' next match search (GridController::autoMatch).
    virtual void autoMatch() = 0;
    // The turn resolver's completion step.
    virtual void doMatchComplete() = 0;
};
