/*
 * Passes requests from the level's dialogs on to the map's lives bar, shops and lives-and-coins
 * panel. Each method looks its target up at the time of the call and keeps no pointer, so it also
 * copes with a part that does not exist. What the caller gets then differs: a stored value, false,
 * null or no effect.
 */
#include "script/meta/MapSceneHub.h"

#include "engine/CommonTime.h"
#include "engine/ui/NamedObjects.h"
#include "script/meta/BuyCoinDialog.h"
#include "script/meta/BuyLifeDialog.h"
#include "script/meta/LifeBar.h"
#include "script/meta/LifeCoinPanel.h"
#include "script/shell/DataHelper.h"

namespace {

constexpr const char* kCoinIcon = "MapJewelIcon";

} // namespace

int MapSceneHub::getLifeCount()
{
    // Without a bar the stored count is used.
    const LifeBar* lives = LifeBar::instance();
    return lives ? lives->getLifeCount() : DataHelper::getLifeCount();
}

// The lives bar keeps the refill clock, so every change goes through it.
void MapSceneHub::changeLife(int change)
{
    if (LifeBar* lives = LifeBar::instance())
        lives->changeLife(change);
}

// False means that the dialog did not open; onClose is then neither kept nor called, and the
// caller has to carry on by itself.
bool MapSceneHub::showBuyLife(const platform::NodePtr& parent, std::function<void()> onClose)
{
    BuyLifeDialog* dialog = BuyLifeDialog::instance();
    if (!dialog || !dialog->show(parent))
        return false;
    dialog->addCloseCallback(std::move(onClose));
    return true;
}

void MapSceneHub::showCoinShop(const platform::NodePtr& parent, std::function<void()> onClose)
{
    BuyCoinDialog* shop = BuyCoinDialog::instance();
    if (!shop) {
        // The caller still gets its onClose without a shop, but through the scheduler and not from
        // inside this call.
        Common::delayExecute(std::move(onClose), 0);
        return;
    }
    // Set before the shop opens, so a close cannot come ahead of its callback.
    shop->resetCloseCallback(std::move(onClose));
    shop->show(parent);
}

void MapSceneHub::addLifeCoinPanel(const platform::NodePtr& parent)
{
    if (LifeCoinPanel* panel = LifeCoinPanel::instance())
        panel->addToParent(parent);
}

void MapSceneHub::removeLifeCoinPanel()
{
    if (LifeCoinPanel* panel = LifeCoinPanel::instance())
        panel->removeFromParent();
}

void MapSceneHub::setCoinLabel(int coins)
{
    if (LifeCoinPanel* panel = LifeCoinPanel::instance())
        panel->coinLabel()->setNumber(coins);
}

platform::NodePtr MapSceneHub::coinLabel()
{
    const LifeCoinPanel* panel = LifeCoinPanel::instance();
    return panel ? panel->coinLabel() : nullptr;
}

platform::NodePtr MapSceneHub::coinIcon() { return NamedObjects::instance().getObjectByName(kCoinIcon); }
