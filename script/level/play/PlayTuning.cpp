/*
 * Builds the board play's tuning from the game config in a single pass: plain numbers go straight
 * into fields, then the table of piece changes is checked entry by entry. Nothing is shared or
 * kept between calls, and a bad table throws, so the caller gets either a complete PlayTuning or
 * none.
 */
#include "script/level/play/PlayTuning.h"

#include "platform/services/DataNumber.h"
#include "script/shell/GameConfig.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

PlayTuning PlayTuning::fromConfig(GameConfig& config)
{
    PlayTuning tuning;
    tuning.board = BoardTuning::fromConfig(config);
    tuning.chessDropTime = config.getNumber("ChessDropTime");
    tuning.sunRemoveDelay = config.getNumber("SunRemoveDelay");
    tuning.generateMouseSteps = config.getInt("GenerateMouseSteps");
    tuning.generateGingerSteps = config.getInt("GenerateGingerSteps");
    tuning.autoHintTime = config.getNumber("AutoHintTime");
    tuning.shuffleBeganDelay = config.getNumber("ShuffleBeganDelay");
    tuning.shuffleScaleDelay = config.getNumber("ShuffleScaleDelay");
    tuning.shuffleScaleTime = config.getNumber("ShuffleScaleTime");
    tuning.bounceFlyTime = config.getNumber("BounceFlyTime");
    tuning.scoreBounceStar = config.getInt("ScoreBounceStar");
    const nlohmann::json table = config.getObject("RandomChange");
    // Iterating an array with items() would give its indexes as keys, so anything but an object is
    // refused first.
    if (!table.is_object())
        throw std::runtime_error("RandomChange is not an object");
    for (const auto& [from, to] : table.items()) {
        // Only whole numbers from 0 to 65535 pass, the range of the 16-bit piece id in a board
        // record; 3.5, -1 or the text "12" throws.
        const auto id = to.is_number_integer() ? platform::numberIn<int>(to, 0, 65535) : std::nullopt;
        if (!id)
            throw std::runtime_error("RandomChange entry " + from + " is not a piece id");
        tuning.randomChange[from] = *id;
    }
    return tuning;
}
