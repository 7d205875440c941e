#include "script/level/play/PlayTuning.h"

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
    const auto table = config.getObject("RandomChange").get<std::map<std::string, nlohmann::json>>();
    for (const auto& [from, to] : table) {
        if (!to.is_number_integer())
            throw std::runtime_error("RandomChange entry " + from + " is not a piece id");
        tuning.randomChange[from] = to.get<int>();
    }
    return tuning;
}
