#pragma once

#include "script/level/play/PlayState.h"

#include "script/board/LevelTarget.h"

#include <array>
#include <optional>

// The state of the level being played, shared by the level scene's parts: what the board's play
// reads and writes (PlayState), and what the scene keeps besides: the level's description from
// its files and the turn flags of the scene. Filled at every level start.
struct LevelSession : PlayState {
    int level = 1;

    // ---- Level description ----
    int originalMoveTimes = 0;
    int boosterAddMoveTimes = 0;
    int reviveAddMoveTimes = 0;
    int chessBoardMoveType = 0;
    std::array<double, 3> starScore{};
    std::optional<LevelTarget> target;
    int ChessboardWidth = 0;
    int ChessboardHeight = 0;
    int ChessboardTop = 0;
    int ChessboardBottom = 0;
    bool bottomHasDropHole = false;

    // ---- Turn flags of the scene ----
    // While true the resolver's next bomb countdown counts nothing (a booster was placed).
    bool notReduceBoom = false;
    bool isAlreadyReduceBoom = true;
    bool gameCompleteScoreShow = false;
};
