/*
 * Handles the end of a won level. After the cartoon, the dialog is shown, coins are paid, the best
 * result is kept and the next level is opened, with the stored data flushed last.
 */
#include "script/level/LevelViewer.h"

#include "engine/UserDefault.h"
#include "script/shell/DataHelper.h"

#include <cmath>

void LevelViewer::showCompleteEndCartoon()
{
    features.mascot.playComplete(forThisLevel([this] { showCompleteDialog(); }));
}

void LevelViewer::showCompleteDialog()
{
    const int stars = features.hud.scoreBar().getStar();
    features.dialogs.showComplete(stars);
    DataHelper::changeCoin(static_cast<int>(std::floor(getThisLevelCoin(stars))));
    saveLevelScore(level, stars, features.hud.scoreBar().getScore());
    openNextLevel();
}

int LevelViewer::getThisLevelCoin(int stars)
{
    auto self = instance();
    if (!self || !self->target || stars < 1 || stars > 3)
        return 0;
    // Stars 1 to 3 map to entries 0 to 2, so two stars pay the second coin parameter, rounded to a
    // whole number.
    return static_cast<int>(std::lround(self->target->coinParameters()[static_cast<std::size_t>(stars - 1)]));
}

void LevelViewer::saveLevelScore(int levelNumber, int stars, int score)
{
    DataHelper::setLevelStar(levelNumber, std::max(DataHelper::getLevelStar(levelNumber), stars));
    const int previous = DataHelper::getLevelScore(levelNumber);
    // Stars and score are kept as separate maxima, so a replay can raise one without lowering the
    // other.
    const int best = std::max(previous, score);
    DataHelper::setLevelScore(levelNumber, best);
    const std::optional<std::string> sid = features.services.playerSocialId ? features.services.playerSocialId() : std::nullopt;
    if (!sid)
        return;
    const std::string key = "MaskScoreisUpdate__" + std::to_string(levelNumber) + "_" + *sid;
    // With a social id, an update is sent for a new best score or while the flag for this level
    // and player isn't set. An equal score alone doesn't send one.
    if (score > previous || !DataHelper::getMaskScoreIsUpdate(key)) {
        DataHelper::setLevelScore(levelNumber, best);
        DataHelper::setMaskScoreIsUpdate(key, false);
        features.services.putUpdateScore();
    }
}

void LevelViewer::openNextLevel()
{
    const int next = level + 1;
    // A next level that already has stars keeps them, and nothing is opened past the last level.
    if (DataHelper::getLevelStar(next) <= 0 && next <= tuning.totalLevelCount) {
        UserDefault::setKeyValue("CurrentLevel", next);
        DataHelper::setLevelStar(next, 0);
    }
    DataHelper::flush();
}
