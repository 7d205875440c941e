#pragma once

#include "script/level/play/PlayTuning.h"

#include <array>
#include <string>

// The tuning values the level scene reads, taken once from the tuning configuration, with those
// of the board's play, which the play is given.
struct LevelTuning {
    struct Praise {
        int score = 0;
        std::string popSprite;
    };

    int gridColumn = 9;
    int gridRow = 10;
    int startLevel = 1;
    int totalLevelCount = 0;
    int dropItemCount = 4;
    double chessBoardInterval = 0;
    double chessScale = 1;
    double barrierScale = 1;
    int boomAlertValue = 0;
    double swapMoveTime = 0;
    double swapHoldTime = 0;
    int coinFromJewelLevel = 0;
    double showCompleDialogDelay = 0;
    double explosionDelay = 0;
    int bouncePoolCount = 0;
    // "DeliciousScore", "YammyScore", "GreatScore", "NiceScore", tested in this order.
    std::array<Praise, 4> praise;
    std::string completeSprite;
    PlayTuning play;

    // Reads the packaged tuning configuration; a missing or mistyped key throws.
    static LevelTuning fromGameConfig();
};
