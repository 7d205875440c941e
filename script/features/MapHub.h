#pragma once

#include "platform/core/Node.h"

#include <functional>
#include <memory>
#include <string>

// What the level's features reach on the world map's side: the lives bar, the lives-and-coins
// panel, the coin shop and the buy-lives dialog (the map's unlock bookkeeping is MapHost).
// The map installs its own; until then a working stand-in serves: lives kept in the save, a coin
// panel of the level screen, and shops that close at once without a purchase.
class MapHub {
public:
    virtual ~MapHub() = default;

    // The installed hub, else the stand-in.
    static MapHub& instance();
    // Null puts the stand-in back.
    static void install(std::shared_ptr<MapHub> hub);

    // Lives bar.
    virtual int getLifeCount() = 0;
    virtual void changeLife(int change) = 0;
    // The buy-lives dialog on parent; onClose runs when it closes. False when it did not open.
    virtual bool showBuyLife(const platform::NodePtr& parent, std::function<void()> onClose) = 0;

    // Coin shop: onClose runs after the shop's next close (the last pushed runs first).
    virtual void showCoinShop(const platform::NodePtr& parent, std::function<void()> onClose) = 0;

    // Lives-and-coins panel: shown on a parent, taken off again, its coin label and coin icon.
    virtual void addLifeCoinPanel(const platform::NodePtr& parent) = 0;
    virtual void removeLifeCoinPanel() = 0;
    virtual void setCoinLabel(int coins) = 0;
    virtual platform::NodePtr coinLabel() = 0;
    virtual platform::NodePtr coinIcon() = 0;
};
