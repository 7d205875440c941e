#pragma once

#include "script/board/BoardTuning.h"

#include <map>
#include <string>

class GameConfig;

// The tuning values of the board's play: the rule scores plus the times and counts
// of removal, fall, hint, shuffle and bonus phase.
struct PlayTuning {
    BoardTuning board;
    double chessDropTime = 0;
    double sunRemoveDelay = 0;
    int generateMouseSteps = 0;
    int generateGingerSteps = 0;
    double autoHintTime = 0;
    double shuffleBeganDelay = 0;
    double shuffleScaleDelay = 0;
    double shuffleScaleTime = 0;
    double bounceFlyTime = 0;
    int scoreBounceStar = 0;
    // "RandomChange": piece id as text to the id it turns into.
    std::map<std::string, int> randomChange;

    // Every value from its tuning key; a missing key fails the read.
    static PlayTuning fromConfig(GameConfig& config);
};
