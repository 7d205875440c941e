#include "script/meta/Map.h"

#include "engine/CommonTime.h"
#include "engine/EventCenter.h"
#include "engine/UserDefault.h"
#include "platform/core/CallFunc.h"
#include "platform/core/DelayTime.h"
#include "platform/core/MoveTo.h"
#include "platform/core/Sequence.h"
#include "script/features/MapHost.h"
#include "script/meta/LevelButton.h"
#include "script/meta/MapScene.h"
#include "script/shell/DataHelper.h"
#include "script/shell/Helper.h"
#include "script/shell/ShieldLayer.h"
#include "script/shell/SrcPicKeyToValue.h"

#include <algorithm>

// Every entry of the map runs one timed chain of map events: take over a win the map has not
// shown yet, scroll, set the buttons, open a due cloud, move the player's picture to a newly
// opened level, then maybe open its start dialog, and tell the tutorial the map is ready.
void Map::exeChainEvent()
{
    const std::shared_ptr<MapScene> scene = MapScene::instance();
    // A win whose reveal the map still owes (the app was restarted, or the map was reached
    // without the complete dialog's next button).
    if (const nlohmann::json mark = UserDefault::getKeyValue(MapHost::FORCE_QUIT_MARK, false); mark.is_number_integer()) {
        const int owed = mark.get<int>();
        checkCloudButtonLevel(owed, true);
        scene->playNextLevel(owed, false);
        needOpenNewLevel = true;
        UserDefault::setKeyValue(MapHost::FORCE_QUIT_MARK, false);
        resetCloud(false);
    }
    const int newLevel = scene->getNewLevel();
    setButtonToMiddleByHolder(holder(newLevel != -1 ? newLevel : DataHelper::getMaxLevel()));
    updateLevelButton(newLevel);
    LevelHolder* newHolder = holder(newLevel);
    LevelHolder* oldHolder = holder(newLevel - 1);
    const bool reveal = newHolder && oldHolder && LevelButton::getButtonSelfIconLevel() != DataHelper::getMaxLevel();

    EventCenter& events = EventCenter::instance();
    const double lockTime = isNeedOpenCloud ? CloudLock::getLockAnimationTime() : 0;
    if (isNeedOpenCloud)
        events.postEvent(EVENT_PLAY_UNLOCK, 0);
    const double fadeTime = isNeedOpenCloud ? CLOUD_FADE_TIME : 0;
    events.postEvent(EVENT_SET_MAP_CLOUD, lockTime, {fadeTime});
    double delay = lockTime + fadeTime;
    if (reveal) {
        ShieldLayer::addShieldLayer(scene->layer, false);
        events.postEvent(EVENT_MOVE_SELF_ICON, delay,
                         {newLevel, SELF_ICON_MOVE_TIME, SELF_ICON_DELAY_TIME, newHolder, oldHolder});
        delay += SELF_ICON_MOVE_TIME + SELF_ICON_DELAY_TIME;
        completeEventChain(delay + 0.1);
    }
    if (scene->isShowPlayDialog())
        events.postEvent(EVENT_SHOW_PLAY_DIALOG, delay + 0.1);
    events.postEvent(TUTORIAL_ENTER_MAP, delay + 0.001, {DataHelper::getMaxLevel(), scene});
}

void Map::completeEventChain(double delayTime)
{
    Common::delayExecute([weak = std::weak_ptr<Map>(std::static_pointer_cast<Map>(shared_from_this()))] {
        if (auto map = weak.lock())
            map->needOpenNewLevel = false;
        ShieldLayer::removeShieldLayer();
    }, delayTime);
}

// The won level pops its stars, then the player's picture walks to the new level, which opens.
void Map::moveSelfIcon(int newLevel, double moveTime, double delayTime, LevelHolder* newButtonHolder,
                       LevelHolder* oldButtonHolder)
{
    LevelButton& old = *oldButtonHolder->button;
    old.hightLight();
    const double pop = old.scaleStar(oldButtonHolder->star);
    old.unlockForwardButtonParticle();
    LevelButton::darkLight(*oldButtonHolder, false);
    platform::NodePtr picture = LevelButton::getSelfIcon();
    if (!picture)
        return;
    const std::weak_ptr<Map> weak = std::static_pointer_cast<Map>(shared_from_this());
    auto arrive = platform::CallFunc::create([weak, newLevel, button = newButtonHolder->button] {
        auto map = weak.lock();
        if (!map)
            return;
        Helper::playEffect(SOUND_CLOUD_REMOVE);
        button->unlockNewButtonParticle();
        button->hightLight();
        button->setUnLock(true, newLevel);
        button->setStar(0);
        map->hightlightlevel = newLevel;
    });
    picture->runAction(platform::Sequence::create(
        {platform::DelayTime::create(pop),
         platform::MoveTo::create(std::max(moveTime - pop, 0.0), newButtonHolder->button->getSelfIconPos()), arrive,
         platform::DelayTime::create(delayTime)}));
}

void Map::showPlayDialog()
{
    const std::shared_ptr<MapScene> scene = MapScene::instance();
    if (scene && scene->getNewLevel() != -1)
        MapScene::showPlayDialog(scene->getNewLevel());
}
