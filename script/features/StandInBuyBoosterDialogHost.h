#pragma once

#include "script/features/BuyBoosterDialogHost.h"

// The purchase dialog's surroundings before the map scene exists: no level start dialog or top
// panel to hide and reopen; a purchase from the start dialog selects the booster in the stand-in
// row of pre-level boosters; the level's failed dialog is hidden, reopened and selected in; the
// coin shop closes at once, so the dialog comes back.
class StandInBuyBoosterDialogHost : public BuyBoosterDialogHost {
public:
    bool isBuyLifeDialogShowing() override { return false; }
    bool isPlayDialogFlyingIcon() override { return false; }
    void hidePlayDialog() override {}
    void showPlayDialog() override {}
    void selectInPlayDialog(const std::string& name) override;
    void hideGameOverDialog() override;
    void showGameOverDialog() override;
    void selectInGameOverDialog(const std::string& name, int count) override;
    void showSpareWidgets(bool) override {}
    void updateCoin() override {}
    void showCoinShop(const platform::NodePtr& parent, std::function<void()> onClose) override;
};
