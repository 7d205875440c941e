#pragma once

#include "script/level/LevelConstants.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

// The level scene's fields that the board's play reads and writes. The scene owns one
// and resets it at every level start (startLevel); the turn resolver reads it too.
struct PlayState {
    struct PopColor {
        std::uint8_t r = 0, g = 0, b = 0;
    };

    GameState state = GameState::GAMESTATE_READYING;
    bool canTouch = false;
    bool specialTouch = false;
    bool chessMoved = false;

    // Once-per-move flags: each obstacle kind acts at most once per move.
    bool isSwallowChess = true;
    bool isRandomChange = true;
    bool isGingerClimb = true;
    bool isMouseMove = true;
    bool hasInfected = false;
    bool hasChocolateRemove = false;

    int popupScore = 0;
    double scorePopX = 0;
    double scorePopY = 0;
    PopColor color;
    int matchScore = 0;

    int moveTimes = 0;
    int leftMoveTimes = 0;
    int remainMoveTimes = 0;

    int mouseMoves = 0;
    int totalMiceCount = 0;
    int gingerbreadMoves = 0;
    std::set<int> generatedCol;
    // Per column (1-based), the 0-based row of its spawn cell.
    std::map<int, int> colTop;
    int dropMode = DROPMODE_NORMAL;
    std::optional<int> lastDropChess;
    std::vector<int> removingChess;
    std::map<int, int> dropItemCountOnBoard;
    bool isHintDisable = false;

    bool isBonusPhase() const
    {
        return state == GameState::GAMESTATE_BOUNCETIME_BOUNCEMOVE || state == GameState::GAMESTATE_COMPLETE;
    }
};
