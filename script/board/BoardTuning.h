#pragma once

class GameConfig;

// The tuning values the board rules read ("ScoreBubble", "ChessRemoveTime", ...).
// The level scene fills it from the tuning configuration.
struct BoardTuning {
    int scoreBubble = 0;
    int scoreBubbleHVL = 0;
    int scoreDropItem = 0;
    int scoreMouse = 0;
    int scoreGinger = 0;
    int scoreFirstJewel = 0;
    int scoreJewel = 0;
    int scoreMoveBarrier = 0;
    int scoreChocolate = 0;
    int scoreLock = 0;
    int scoreCake = 0;
    int scoreIce = 0;
    int scoreGrass = 0;
    double chessRemoveTime = 0;
    double chessFlyTime = 0;

    // Every value from its tuning key; a missing key fails the read.
    static BoardTuning fromConfig(GameConfig& config);
};
