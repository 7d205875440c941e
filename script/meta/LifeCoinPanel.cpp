/*
 * Keeps one panel node alive while it changes parents. create finds the parts by their layout
 * names and records the panel's position and the label scales before detaching it. addToParent
 * writes these values back each time, so a change made on one screen does not carry over to the
 * next.
 */
#include "script/meta/LifeCoinPanel.h"

#include "engine/ui/LayoutMarks.h"
#include "script/meta/LayoutObject.h"
#include "script/shell/DataHelper.h"

namespace {

std::unique_ptr<LifeCoinPanel>& single()
{
    static auto* panel = new std::unique_ptr<LifeCoinPanel>;
    return *panel;
}

platform::Vec2 layoutScale(const platform::Node& node)
{
    // Each axis falls back to the node's current scale when the layout recorded none.
    const LayoutMarks& marks = LayoutMarks::of(node);
    return {static_cast<float>(marks.originalX.value_or(node.getScaleX())),
            static_cast<float>(marks.originalY.value_or(node.getScaleY()))};
}

}  // namespace

LifeCoinPanel& LifeCoinPanel::create()
{
    if (single())
        return *single();
    const std::string owner = "lives-and-coins panel";
    std::unique_ptr<LifeCoinPanel> panel(new LifeCoinPanel);
    panel->panel_ = layoutObject(LAYOUT_NAME, owner);
    const LayoutMarks& marks = LayoutMarks::of(*panel->panel_);
    panel->posX_ = marks.posX.value_or(panel->panel_->getPositionX());
    panel->posY_ = marks.posY.value_or(panel->panel_->getPositionY());
    panel->energyButton_ = layoutObject<Button>("LifeEnergyButton", owner);
    panel->coinButton_ = layoutObject<Button>("buyCoinButton", owner);
    panel->lifeLabel_ = layoutObject<StrokeTTFFont>("MapLifeCountLabel", owner);
    panel->coinLabel_ = layoutObject<StrokeTTFFont>("mapCoinNumber", owner);
    // Read once here, because addToParent later restores the labels to exactly these scales.
    panel->lifeScale_ = layoutScale(*panel->lifeLabel_);
    panel->coinScale_ = layoutScale(*panel->coinLabel_);
    // panel_ keeps the node alive while it has no parent.
    panel->panel_->removeFromParent(false);
    single() = std::move(panel);
    return *single();
}

LifeCoinPanel* LifeCoinPanel::instance() { return single().get(); }

void LifeCoinPanel::addToParent(const platform::NodePtr& parent)
{
    removeFromParent();
    // A label pulsed by a flight that was cut short would keep its odd scale.
    lifeLabel_->setScale(lifeScale_.x, lifeScale_.y);
    coinLabel_->setScale(coinScale_.x, coinScale_.y);
    parent->addChild(panel_);
    panel_->setPosition(static_cast<float>(posX_), static_cast<float>(posY_));
}

void LifeCoinPanel::removeFromParent()
{
    // A panel without a parent is left alone, so addToParent can call this every time.
    if (panel_->getParent())
        panel_->removeFromParent(false);
}

void LifeCoinPanel::resetCoinLabel() { coinLabel_->setString(std::to_string(DataHelper::getCoin())); }

void LifeCoinPanel::resetInstance() { single().reset(); }
