/*
 * Runs a two-stage firework with two sprites and chained actions: the tail rises, and the end of
 * its sequence places and grows the burst. When the burst is full, hideFirework hides both sprites
 * and takes them off their parent. The object keeps owning them, so it can be launched again, but
 * setParent has to be called before each new launch for anything to show.
 */
#include "script/features/Firework.h"

#include "engine/ui/CommonPlacement.h"
#include "platform/core/CallFunc.h"
#include "platform/core/DelayTime.h"
#include "platform/core/EaseOut.h"
#include "platform/core/MoveBy.h"
#include "platform/core/ScaleTo.h"
#include "platform/core/Sequence.h"
#include "script/shell/GameConfig.h"

#include <stdexcept>

std::unique_ptr<Firework> Firework::create(const std::string& resName, const std::string& tailName, double resWidth,
                                           double resHeight)
{
    auto firework = std::make_unique<Firework>();
    firework->burst_ = platform::Sprite::createWithSpriteFrameName(resName);
    firework->tail_ = platform::Sprite::createWithSpriteFrameName(tailName);
    if (!firework->burst_ || !firework->tail_)
        throw std::runtime_error("no firework frame named " + resName + " or " + tailName);
    Common::setSpriteSize(*firework->burst_, resWidth, resHeight);
    // Kept because each launch shrinks the burst to 0; these scales are what it grows back to,
    // giving resWidth by resHeight.
    firework->scaleX_ = firework->burst_->getScaleX();
    firework->scaleY_ = firework->burst_->getScaleY();
    const platform::Size tail = firework->tail_->getContentSize();
    const double tailWidth = resWidth / 10;
    // At resWidth 200 the tail is 20 wide, and a tail frame of 10 by 40 makes it 80 high. A frame
    // without width gets height 0 instead of a division by zero.
    Common::setSpriteSize(*firework->tail_, tailWidth, tail.width > 0 ? tailWidth * tail.height / tail.width : 0);
    firework->burst_->setVisible(false);
    firework->tail_->setVisible(false);
    return firework;
}

void Firework::setParent(platform::Node& parent, int zorder)
{
    // One attached sprite is enough to leave both where they are, so a repeated call during a
    // flight changes neither parent nor draw order.
    if (burst_->getParent() || tail_->getParent())
        return;
    parent.addChild(burst_, zorder);
    parent.addChild(tail_, zorder);
}

void Firework::showTail(bool isShow)
{
    tail_->setVisible(isShow);
}

void Firework::hideFirework()
{
    for (const platform::SpritePtr& sprite : {burst_, tail_}) {
        sprite->setVisible(false);
        sprite->stopAllActions();
        sprite->removeFromParent(false);
    }
}

void Firework::launch(double oriX, double oriY, double launchHeight, std::optional<double> delayTime)
{
    GameConfig& config = GameConfig::instance();
    showTail(true);
    tail_->setPosition({static_cast<float>(oriX), static_cast<float>(oriY)});
    auto rise = platform::EaseOut::create(
        platform::MoveBy::create(config.getNumber("FireworkFlyTime"), {0, static_cast<float>(launchHeight)}), 2);
    // A tail still rising from an earlier launch is stopped, or two movements would add up.
    tail_->stopAllActions();
    std::vector<platform::FiniteTimeActionPtr> steps;
    if (delayTime) {
        // The tail already stands at its start but stays hidden through the delay: with 0.4 it
        // appears after 0.4 s and begins to rise at once.
        showTail(false);
        steps.push_back(platform::DelayTime::create(*delayTime));
        steps.push_back(platform::CallFunc::create([this] { showTail(true); }));
    }
    steps.push_back(rise);
    steps.push_back(platform::CallFunc::create([this] {
        showTail(false);
        // Read when the rise is over, so the burst opens at the tail's end point: a launch from y
        // 100 by 300 bursts at y 400.
        burst_->setPosition(tail_->getPosition());
        burst_->setScale(0, 0);
        burst_->setVisible(true);
        burst_->stopAllActions();
        auto grow = platform::EaseOut::create(
            platform::ScaleTo::create(GameConfig::instance().getNumber("FireworkScaleTime"), scaleX_, scaleY_), 2);
        burst_->runAction(platform::Sequence::create({grow, platform::CallFunc::create([this] { hideFirework(); })}));
    }));
    tail_->runAction(platform::Sequence::create(steps));
}
