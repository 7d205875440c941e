#pragma once

#include "script/board/RuleConstants.h"

class Board;

// What the pre-level boosters need of the level scene when play begins.
class PreLevelBoosterHost {
public:
    virtual ~PreLevelBoosterHost() = default;

    virtual Board& boosterBoard() = 0;
    virtual int boosterLevel() const = 0;
    virtual int boosterMoveTimes() const = 0;

    // The combine particle on the cell, then its piece turned into the special (the board
    // refuses a cell that already is one).
    virtual void showCombineChess(int index) = 0;
    virtual void changeToSpecial(int index, SpecialKind kind) = 0;
    // The moves booster: its moves added to the level's, shown by the flying icon.
    virtual void addBoosterMoves(int moves) = 0;
};
