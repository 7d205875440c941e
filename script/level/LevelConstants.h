#pragma once

// The level scene's game states, turn outcomes and refill modes. The draw layers live in
// script/shell/ChessLayer.h, the removal types in script/board/RuleConstants.h.
#include "script/board/RuleConstants.h"
#include "script/shell/ChessLayer.h"

// Compared by equality only: the values are not a bit set, even where they look like one.
enum class GameState {
    GAMESTATE_READYING = 1,
    GAMESTATE_GAMING = 2,
    GAMESTATE_GAMEOVER = 8,
    GAMESTATE_COMPLETE = 16,
    GAMESTATE_BOUNCETIME = 32,
    GAMESTATE_BOUNCETIME_BOUNCEMOVE = 162,
    GAMESTATE_BUYMOVES = 256,
    RANDOM_CHANGE = 1024,
    GINGER_CLIMB = 2048,
    GAMESTATE_BUYGINGER = 4096,
    GAMESTATE_MOUSE_MOVE = 8192,
    GAMESTATE_BUYCANCELBOOM = 16384,
    SWALLOW_CHESS = 32768,
    INFECT_STATE = 65536,
};

enum class MatchCompleteState {
    MATCHCOMPLETE_STATE_NOMOVES = 1,
    MATCHCOMPLETE_STATE_BOOM = 2,
    MATCHCOMPLETE_STATE_CONTINUE = 3,
    MATCHCOMPLETE_STATE_NOMATCH = 4,
    MATCHCOMPLETE_STATE_DROPITEMFLY = 5,
    MATCHCOMPLETE_STATE_COMPLETE = 6,
    GINGERMAN_CLIMB_TOP = 7,
};

inline constexpr int DROPMODE_NORMAL = 1;
inline constexpr int DROPMODE_NODUPE = 2;
inline constexpr int MOVEWAY_TRANSPORT = 11;

inline constexpr double CHESS_FADEOUT_TIME = 0.5;
inline constexpr double CHESS_FADEIN_TIME = 0.5;
