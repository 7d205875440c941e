#pragma once

#include "script/level/play/ObstacleViewHost.h"
#include "script/level/play/PieceViewHost.h"
#include "script/level/play/PlayBoardHost.h"
#include "script/level/play/PlayDisplayHost.h"
#include "script/level/play/PlayEffectHost.h"
#include "script/level/play/PlayHandOffs.h"

// What the board's play asks of the level, one interface a side: the board, the piece views,
// the obstacle views, the effects, the sounds and display, and the hand-offs. The level scene
// passes the part that implements each; a test passes a fake of the side it looks at.
// The play decides, the hosts show.
struct LevelPlayHost {
    PlayBoardHost& board;
    PieceViewHost& pieces;
    ObstacleViewHost& obstacles;
    PlayEffectHost& effects;
    PlayDisplayHost& display;
    PlayHandOffs& handOffs;
};
