#pragma once

#include "platform/core/Node.h"

#include <functional>
#include <string>

// What the booster purchase dialog needs of the map scene and of the dialogs it serves: the
// level start dialog and the level failed dialog it hides, reopens and updates, the map's top
// panel of lives and coins, and the coin shop it gives way to when the coins fall short.
class BuyBoosterDialogHost {
public:
    virtual ~BuyBoosterDialogHost() = default;

    // The dialog refuses to open while either holds.
    virtual bool isBuyLifeDialogShowing() = 0;
    virtual bool isPlayDialogFlyingIcon() = 0;

    // The level start dialog: hidden while the purchase dialog shows, reopened for the map's
    // current level, and its button of the bought booster selected.
    virtual void hidePlayDialog() = 0;
    virtual void showPlayDialog() = 0;
    virtual void selectInPlayDialog(const std::string& name) = 0;

    // The level failed dialog: the same, its button showing the new count.
    virtual void hideGameOverDialog() = 0;
    virtual void showGameOverDialog() = 0;
    virtual void selectInGameOverDialog(const std::string& name, int count) = 0;

    // The map's top panel of lives and coins, and its coin number.
    virtual void showSpareWidgets(bool show) = 0;
    virtual void updateCoin() = 0;

    // Opens the coin shop on the parent; onClose runs after the shop has closed.
    virtual void showCoinShop(const platform::NodePtr& parent, std::function<void()> onClose) = 0;
};
