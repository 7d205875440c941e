#include "script/features/LevelDialogs.h"

#include "engine/CommonTime.h"
#include "engine/UserDefault.h"
#include "script/features/MapHost.h"
#include "script/shell/DataHelper.h"
#include "script/shell/GameConfig.h"
#include "script/shell/Helper.h"

LevelDialogs::~LevelDialogs() { cancelLeaving(); }

// What the dialogs showed belongs to the level that showed it.
void LevelDialogs::startLevel()
{
    ++dialogResets;
    buyMovesCount = 1;
    failReason.clear();
    gameOverShows = 0;
    completeStars.clear();
    cancelLeaving();
}

void LevelDialogs::openOffer(Offer offer, std::function<void(bool bought)> onClose)
{
    offersOpened.push_back(offer);
    const bool bought = offerAnswer && offerAnswer(offer);
    Common::delayExecute([onClose = std::move(onClose), bought] { onClose(bought); }, 0);
}

void LevelDialogs::showGameOver()
{
    ++gameOverShows;
    leaveLater([] { Helper::enterMapScene(); });
}

// The complete dialog tells the map which level comes next and, when the highest opened level
// was won, leaves the reveal mark that survives a restart; its next button clears the mark.
void LevelDialogs::showComplete(int level, int stars)
{
    completeStars.push_back(stars);
    MapHost* map = MapHost::installed();
    if (!map)
        return;
    map->checkCloudButtonLevel(level);
    map->setOpenNextLevelState(level);
    map->playNextLevel(level + 1, false);
    if (level == DataHelper::getMaxLevel())
        UserDefault::setKeyValue(MapHost::FORCE_QUIT_MARK, level + 1);
    const int last = GameConfig::instance().getInt("TotalLevelCount");
    leaveLater([level, last] {
        // After the last level the way back leaves the mark for the map to take.
        if (level >= last) {
            Helper::enterMapScene();
            return;
        }
        if (MapHost* next = MapHost::installed())
            next->playNextLevel(level + 1, true);
        Helper::enterMapScene();
        UserDefault::setKeyValue(MapHost::FORCE_QUIT_MARK, false);
    });
}

void LevelDialogs::leaveLater(std::function<void()> leave)
{
    if (!MapHost::installed())
        return;
    cancelLeaving();
    leaving_ = Common::delayExecute([this, leave = std::move(leave)] {
        leaving_.reset();
        leave();
    }, DIALOG_TIME);
}

void LevelDialogs::cancelLeaving()
{
    if (leaving_)
        Common::cancelDelayExecute(*leaving_);
    leaving_.reset();
}
