/*
 * Copies the board's scores and timings out of the game configuration into a plain struct, so
 * rules can read fields instead of looking up keys.
 */
#include "script/board/BoardTuning.h"

#include "script/shell/GameConfig.h"

BoardTuning BoardTuning::fromConfig(GameConfig& config)
{
    BoardTuning tuning;
    // Each key is the field's name with a capital first letter. Keys are matched at run time, so a
    // misspelt one still compiles.
    tuning.scoreBubble = config.getInt("ScoreBubble");
    tuning.scoreBubbleHVL = config.getInt("ScoreBubbleHVL");
    tuning.scoreDropItem = config.getInt("ScoreDropItem");
    tuning.scoreMouse = config.getInt("ScoreMouse");
    tuning.scoreGinger = config.getInt("ScoreGinger");
    tuning.scoreFirstJewel = config.getInt("ScoreFirstJewel");
    tuning.scoreJewel = config.getInt("ScoreJewel");
    tuning.scoreMoveBarrier = config.getInt("ScoreMoveBarrier");
    tuning.scoreChocolate = config.getInt("ScoreChocolate");
    tuning.scoreLock = config.getInt("ScoreLock");
    tuning.scoreCake = config.getInt("ScoreCake");
    tuning.scoreIce = config.getInt("ScoreIce");
    tuning.scoreGrass = config.getInt("ScoreGrass");
    // Times are read with getNumber because their fields are doubles and may hold fractions.
    tuning.chessRemoveTime = config.getNumber("ChessRemoveTime");
    tuning.chessFlyTime = config.getNumber("ChessFlyTime");
    return tuning;
}
