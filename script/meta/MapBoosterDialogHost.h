#pragma once

#include "script/features/BuyBoosterDialogHost.h"

// The booster purchase dialog's surroundings once the map exists: the level start dialog and the
// level failed dialog it hides, reopens and selects in, the lives-and-coins panel, the coin shop
// and the buy-lives dialog.
class MapBoosterDialogHost : public BuyBoosterDialogHost {
public:
    bool isBuyLifeDialogShowing() override;
    bool isPlayDialogFlyingIcon() override;
    void hidePlayDialog() override;
    void showPlayDialog() override;
    void selectInPlayDialog(const std::string& name) override;
    void hideGameOverDialog() override;
    void showGameOverDialog() override;
    void selectInGameOverDialog(const std::string& name, int count) override;
    void showSpareWidgets(bool show) override;
    void updateCoin() override;
    void showCoinShop(const platform::NodePtr& parent, std::function<void()> onClose) override;
};
