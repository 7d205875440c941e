/*
 * Closes a won level in a chain: the win animation's end opens the dialog, which then pays the
 * coins, stores the result and opens the next level. The stores go through DataHelper, and the
 * flush at the end of openNextLevel() comes last so that it covers them all.
 */
#include "script/level/LevelResults.h"

#include "script/level/LevelSession.h"
#include "script/level/LevelTuning.h"

#include "engine/UserDefault.h"
#include "script/board/LevelRun.h"
#include "script/features/LevelFeatures.h"
#include "script/shell/DataHelper.h"

#include <cmath>

LevelResults::LevelResults(const LevelSession& session, LevelFeatures& features, const LevelTuning& tuning,
                           const LevelRun& run)
    : session_(session), features_(features), tuning_(tuning), run_(run)
{
}

void LevelResults::showCompleteEndCartoon()
{
    features_.endCartoon->playComplete(run_.guard([this] { showCompleteDialog(); }));
}

void LevelResults::showCompleteDialog()
{
    const int stars = features_.hud.scoreBar().getStar();
    features_.dialogs.complete->show(stars);
    DataHelper::changeCoin(getThisLevelCoin(stars));
    saveLevelScore(session_.level, stars, features_.hud.scoreBar().getScore());
    openNextLevel();
}

int LevelResults::getThisLevelCoin(int stars) const
{
    // Keeps the index below within 0 to 2. An entry of 12.5 for the stars reached pays 13.
    if (!session_.target || stars < 1 || stars > 3)
        return 0;
    return static_cast<int>(std::lround(session_.target->coinParameters()[static_cast<std::size_t>(stars - 1)]));
}

void LevelResults::saveLevelScore(int levelNumber, int stars, int score)
{
    DataHelper::setLevelStar(levelNumber, std::max(DataHelper::getLevelStar(levelNumber), stars));
    // Read before the store below, since the upload test needs the score from before this game.
    const int previous = DataHelper::getLevelScore(levelNumber);
    const int best = std::max(previous, score);
    DataHelper::setLevelScore(levelNumber, best);
    const std::optional<std::string> sid =
        features_.services.playerSocialId ? features_.services.playerSocialId() : std::nullopt;
    if (!sid)
        return;
    const std::string key = "MaskScoreisUpdate__" + std::to_string(levelNumber) + "_" + *sid;
    // With 500 stored, a score of 400 asks for an upload only while the flag is not set, and the
    // score stored is still 500.
    if (score > previous || !DataHelper::getMaskScoreIsUpdate(key)) {
        DataHelper::setLevelScore(levelNumber, best);
        DataHelper::setMaskScoreIsUpdate(key, false);
        features_.services.putUpdateScore();
    }
}

void LevelResults::openNextLevel()
{
    const int next = session_.level + 1;
    // A next level that already has stars keeps them and leaves CurrentLevel alone; after the last
    // level there is nothing to open.
    if (DataHelper::getLevelStar(next) <= 0 && next <= tuning_.totalLevelCount) {
        UserDefault::setKeyValue("CurrentLevel", next);
        DataHelper::setLevelStar(next, 0);
    }
    // Outside the condition, because the coins and score need writing even when no level is
    // opened.
    DataHelper::flush();
}
