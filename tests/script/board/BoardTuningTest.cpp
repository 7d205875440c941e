/*
 * Loads board tuning values from a config held in memory and checks that they reach the right
 * fields, and that a config lacking a key throws.
 */
#include "script/board/BoardTuning.h"
#include "script/shell/GameConfig.h"

#include <gtest/gtest.h>

namespace {

GameConfig configWith(const std::string& document)
{
    // Ignores the requested name, so both readers give the same text; the document is captured by
    // copy and outlives this call.
    auto reader = [document](const std::string&) -> std::optional<std::string> { return document; };
    return GameConfig(reader, reader);
}

TEST(BoardTuning, ReadsEveryKeyAndRefusesAMissingOne)
{
    // ChessFlyTime is left out here, so the same list serves the full config and the one with a
    // key missing.
    std::string keys = "\"ScoreBubble\":10,\"ScoreBubbleHVL\":30,\"ScoreDropItem\":70,\"ScoreMouse\":40,"
                       "\"ScoreGinger\":45,\"ScoreFirstJewel\":55,\"ScoreJewel\":50,\"ScoreMoveBarrier\":20,"
                       "\"ScoreChocolate\":15,\"ScoreLock\":25,\"ScoreCake\":60,\"ScoreIce\":12,\"ScoreGrass\":14,"
                       "\"ChessRemoveTime\":0.25";
    GameConfig full = configWith("{" + keys + ",\"ChessFlyTime\":0.8}");
    const BoardTuning tuning = BoardTuning::fromConfig(full);
    EXPECT_EQ(tuning.scoreBubble, 10);
    EXPECT_EQ(tuning.scoreGrass, 14);
    EXPECT_DOUBLE_EQ(tuning.chessRemoveTime, 0.25);
    EXPECT_DOUBLE_EQ(tuning.chessFlyTime, 0.8);

    GameConfig missing = configWith("{" + keys + "}");
    EXPECT_THROW(BoardTuning::fromConfig(missing), std::runtime_error);
}

} // namespace
