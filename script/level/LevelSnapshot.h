#pragma once

#include "script/board/Board.h"

#include <string>
#include <utility>
#include <vector>

// What the level shows at one moment, for readers outside the scene (the simulation's lines,
// the drive's checks): a copy, so that reading it changes nothing in the scene.
struct LevelSnapshot {
    enum class Outcome { Playing, Won, Lost };
    struct Target {
        int id;
        int left;
    };

    explicit LevelSnapshot(Board shown) : board(std::move(shown)) {}

    int level = 0;
    Outcome outcome = Outcome::Playing;
    // The failed dialog's reason once lost.
    std::string failReason;
    int moves = 0;
    int score = 0;
    // Once won: the stars and what the complete dialog paid for them and the jewel coins.
    int stars = 0;
    int paid = 0;
    // The level is being played and the board takes a swap.
    bool takesSwap = false;
    // The moves are spent and the bonus phase turns them into specials.
    bool bonusPhase = false;
    std::vector<Target> targets;
    Board board;
};
