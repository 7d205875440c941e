/*
 * Counts jewel coins as they land. Each jewelFly slides the panel in and sends an icon that waits
 * for the slide, flies to the panel's jewel and goes back to the pool. flyIconCount_ rises at the
 * start and falls at the landing, and the panel slides out only when it is back at 0. totalCoin_
 * changes at the landing, so the label does not run ahead of the jewels.
 */
#include "script/features/GameFlyJewelBar.h"

#include "script/features/FeatureLayout.h"

#include "engine/ui/ActionOperator.h"
#include "engine/ui/ActionUtil.h"
#include "engine/ui/CommonPlacement.h"
#include "platform/core/CallFunc.h"
#include "platform/core/DelayTime.h"
#include "platform/core/Sequence.h"
#include "script/shell/ChessLayer.h"

#include <stdexcept>

namespace {

constexpr const char* kIconFrame = "1007.png";
constexpr const char* kMoveIn = "flyJewelMoveIn";
constexpr const char* kMoveOut = "flyJewelMoveOut";

} // namespace

std::unique_ptr<GameFlyJewelBar> GameFlyJewelBar::create(platform::NodePtr screen, float iconWidth, float iconHeight)
{
    auto bar = std::make_unique<GameFlyJewelBar>();
    bar->screen_ = std::move(screen);
    bar->panel_ = FeatureLayout::node("GameFlyJewel");
    bar->jewelIcon_ = FeatureLayout::node("GameFlyJewelIcon");
    bar->totalCoinLabel_ = FeatureLayout::label("GameFlyJewelLabel");
    bar->panel_->setVisible(false);
    bar->iconWidth_ = iconWidth;
    bar->iconHeight_ = iconHeight;
    for (int i = 0; i < POOL_SIZE; ++i)
        bar->flyIconPool_.push_back(bar->getIconFromPool());
    // The layout position, taken before any slide moves the panel; reset returns to it even from
    // the middle of a slide.
    bar->home_ = bar->panel_->getPosition();
    return bar;
}

void GameFlyJewelBar::reset()
{
    totalCoin_ = 0;
    flyIconCount_ = 0;
    panel_->stopAllActions();
    panel_->setVisible(false);
    panel_->setPosition(home_);
}

// Takes the icon that has rested longest, or makes a new one when the pool is empty, so a burst of
// jewels is not limited by the pool. The caller owns the icon until putIconIntoPool.
platform::SpritePtr GameFlyJewelBar::getIconFromPool()
{
    if (!flyIconPool_.empty()) {
        platform::SpritePtr icon = flyIconPool_.front();
        flyIconPool_.erase(flyIconPool_.begin());
        return icon;
    }
    platform::SpritePtr icon = platform::Sprite::createWithSpriteFrameName(kIconFrame);
    if (!icon)
        throw std::runtime_error(std::string("no sprite frame named ") + kIconFrame);
    Common::setSpriteSize(*icon, iconWidth_, iconHeight_);
    return icon;
}

void GameFlyJewelBar::putIconIntoPool(const platform::SpritePtr& icon)
{
    flyIconPool_.push_back(icon);
}

void GameFlyJewelBar::jewelFly(double posX, double posY, platform::Vec2 boardOrigin)
{
    // Without a screen nothing flies, and neither counter changes.
    const platform::NodePtr screen = screen_.lock();
    if (!screen)
        return;
    platform::SpritePtr icon = getIconFromPool();
    icon->stopAllActions();
    // A pooled icon still stands where it last landed, so it stays hidden until it has been moved
    // to its start.
    icon->setVisible(false);
    screen->addChild(icon, CHESSLAYER_TOP);
    // From the board's coordinates to the screen's: point (40, 60) on a board at (10, 100) starts
    // at (50, 160).
    const platform::Vec2 start{static_cast<float>(posX) + boardOrigin.x, static_cast<float>(posY) + boardOrigin.y};
    // As long as the panel's slide takes, so that the icon sets off when its target has come to
    // rest.
    const double wait = ActionOperator::instance().getActionRunTimeByName(kMoveIn);
    icon->runAction(platform::Sequence::create(
        {platform::DelayTime::create(wait), platform::CallFunc::create([this, icon, start] {
             icon->setPosition(start);
             icon->setVisible(true);
             ActionUtil::NodeFlyToNode(*icon, *jewelIcon_, FLY_TIME, [this, icon] {
                 // Detached before it is pooled, because the next flight adds it to the screen
                 // again.
                 icon->removeFromParent(false);
                 putIconIntoPool(icon);
                 addCoinsToLabel(1);
             });
         })}));
    panelIn();
}

void GameFlyJewelBar::panelIn()
{
    ++flyIconCount_;
    // Shows the coins landed so far; the jewel now setting off is added when it arrives.
    totalCoinLabel_->setNumber(totalCoin_);
    ActionOperator::instance().playActionByName(*panel_, kMoveIn, 0);
}

void GameFlyJewelBar::panelOut()
{
    ActionOperator::instance().playActionByName(*panel_, kMoveOut, 0);
}

void GameFlyJewelBar::addCoinsToLabel(int count)
{
    totalCoin_ += count;
    totalCoinLabel_->setNumber(totalCoin_);
    --flyIconCount_;
    auto thenLeave = platform::Sequence::create({platform::DelayTime::create(STAY_TIME), platform::CallFunc::create([this] {
                                                     // Checked when the stay is over, not at the landing.
                                                     // With two jewels in the air and the first landed,
                                                     // flyIconCount_ is 1: if the second is still flying
                                                     // at the check the panel stays, and the second's own
                                                     // check sends it out.
                                                     if (flyIconCount_ <= 0)
                                                         panelOut();
                                                 })});
    ActionOperator::instance().playActionByName(*totalCoinLabel_, "MoveLabelAnimation", 0, thenLeave);
}
