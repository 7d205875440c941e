/*
 * Draws the inside of a booster button: icon, lock and count badge, cloned from named layout
 * samples so that several buttons can share one set. The constructor hangs the clones on the
 * button and records the icon's size; initContent then fills in picture and count, and setEnable
 * shows either the lock or the icon with its badge.
 */
#include "script/features/BoosterFace.h"

#include "engine/ScriptError.h"
#include "engine/ui/CommonPlacement.h"
#include "engine/ui/NodeUtil.h"
#include "engine/ui/NamedObjects.h"
#include "platform/render/SpriteFrameCache.h"
#include "script/features/ChartBoosterUtil.h"
#include "script/shell/DataHelper.h"

#include <map>

ButtonPtr detachedSample(const std::string& name)
{
    // The map keeps a sample alive after it has left its parent. A button found by name replaces
    // the kept one, so a newly loaded layout wins; with neither, the call throws.
    static std::map<std::string, ButtonPtr> kept;
    ButtonPtr& sample = kept[name];
    if (auto fresh = std::dynamic_pointer_cast<Button>(NamedObjects::instance().getObjectByName(name)))
        sample = fresh;
    if (!sample)
        throw ScriptError("booster: the layout has no button \"" + name + "\"");
    sample->removeFromParent(false);
    return sample;
}

BoosterFace::BoosterFace(platform::Node& button, const Samples& samples)
{
    boosterIcon_ = NodeUtil::cloneSprite(*layoutSample<platform::Sprite>(samples.icon));
    // Recorded before any booster picture is set, as the size that later pictures are fitted to.
    const platform::Size shown = Common::getSpriteSize(*boosterIcon_);
    iconWidth_ = shown.width;
    iconHeight_ = shown.height;
    button.addChild(boosterIcon_, boosterIcon_->getLocalZOrder());

    lock_ = NodeUtil::cloneSprite(*layoutSample<platform::Sprite>(samples.lock));
    button.addChild(lock_, lock_->getLocalZOrder());

    const platform::NodePtr container = layoutSample<platform::Node>(samples.countContainer);
    countContainer_ = NodeUtil::cloneNode(*container);
    platform::SpritePtr background = NodeUtil::cloneSprite(*layoutSample<platform::Sprite>(samples.countBackground));
    countContainer_->addChild(background, background->getLocalZOrder());
    countLabel_ = layoutSample<StrokeTTFFont>(samples.countLabel)->clone();
    countContainer_->addChild(countLabel_, countLabel_->getLocalZOrder());
    button.addChild(countContainer_, countContainer_->getLocalZOrder());
}

int BoosterFace::initContent(const std::string& name)
{
    const platform::SpriteFramePtr frame =
        platform::SpriteFrameCache::instance().getSpriteFrameByName(ChartBoosterUtil::getChartboosterIcon(name));
    // Thrown before the icon or the label changes.
    if (!frame)
        throw ScriptError("Booster:initContent(boostername):" + name);
    boosterIcon_->setSpriteFrame(frame);
    // A new frame brings its own size: a picture of 120 by 120 in an icon of 60 by 60 is fitted
    // back to 60 by 60.
    Common::setSpriteSize(*boosterIcon_, iconWidth_, iconHeight_);
    const int count = DataHelper::getChartboosterCount(name);
    showCount(count);
    return count;
}

void BoosterFace::showCount(int count)
{
    countLabel_->setString(std::to_string(count));
}

void BoosterFace::setEnable(bool enable)
{
    lock_->setVisible(!enable);
    boosterIcon_->setVisible(enable);
    countContainer_->setVisible(enable);
}
