/*
 * Copies the level scene's values out of the game configuration into one plain struct, so that
 * later reads need no key lookup. The praise tiers are checked here by hand, and the play's own
 * values are read last from the same configuration.
 */
#include "script/level/LevelTuning.h"

#include "engine/ScriptError.h"
#include "platform/services/DataNumber.h"
#include "script/shell/GameConfig.h"

#include <climits>

LevelTuning LevelTuning::fromGameConfig()
{
    GameConfig& config = GameConfig::instance();
    LevelTuning t;
    t.gridColumn = config.getInt("GridColumn");
    t.gridRow = config.getInt("GridRow");
    t.startLevel = config.getStartLevel();
    t.totalLevelCount = config.getInt("TotalLevelCount");
    t.dropItemCount = config.getInt("DropItemCount");
    t.chessBoardInterval = config.getNumber("ChessBoardInterval");
    t.chessScale = config.getNumber("Chess_Scale");
    t.barrierScale = config.getNumber("Chess_Barrier_Scale");
    t.boomAlertValue = config.getInt("BoomAlertValue");
    t.swapMoveTime = config.getNumber("SwapMoveTime");
    t.swapHoldTime = config.getNumber("SwapHoldTime");
    t.coinFromJewelLevel = config.getInt("CoinFromJewelLevel");
    t.showCompleDialogDelay = config.getNumber("ShowCompleDialogDelay");
    t.explosionDelay = config.getNumber("ExplosionDelay");
    t.bouncePoolCount = config.getInt("BouncePoolCount");
    // Paired by index with the praise array, so the order of keys is the order of the tiers, and
    // there must be a key for each entry.
    const char* praiseKeys[] = {"DeliciousScore", "YammyScore", "GreatScore", "NiceScore"};
    for (std::size_t i = 0; i < t.praise.size(); ++i) {
        const nlohmann::json tier = config.getObject(praiseKeys[i]);
        // Accepts scores from 0 to INT_MAX; a tier without the key hands over a JSON null instead.
        const auto score = platform::numberIn<int>(tier.value("score", nlohmann::json()), 0, INT_MAX);
        const auto sprite = tier.find("popSprite");
        // The test for a missing popSprite has to come before is_string(), which would otherwise
        // read through the end iterator.
        if (!score || sprite == tier.end() || !sprite->is_string())
            throw ScriptError(std::string(praiseKeys[i]) + " needs a whole \"score\" and a \"popSprite\" text");
        t.praise[i] = Praise{*score, sprite->get<std::string>()};
    }
    t.completeSprite = config.getString("CompleteSprite");

    t.play = PlayTuning::fromConfig(config);
    return t;
}
