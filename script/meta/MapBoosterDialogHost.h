#pragma once

#include "script/features/BuyBoosterDialogHost.h"
#include "script/features/StandInBuyBoosterDialogHost.h"

// The booster purchase dialog's surroundings on the map: the level start dialog it hides, reopens
// and selects in, the lives-and-coins panel, the coin shop and the buy-lives dialog. The level
// failed dialog's part stays with the stand-in until that dialog exists.
class MapBoosterDialogHost : public BuyBoosterDialogHost {
public:
    bool isBuyLifeDialogShowing() override;
    bool isPlayDialogFlyingIcon() override;
    void hidePlayDialog() override;
    void showPlayDialog() override;
    void selectInPlayDialog(const std::string& name) override;
    void hideGameOverDialog() override { failedDialog_.hideGameOverDialog(); }
    void showGameOverDialog() override { failedDialog_.showGameOverDialog(); }
    void selectInGameOverDialog(const std::string& name, int count) override
    {
        failedDialog_.selectInGameOverDialog(name, count);
    }
    void showSpareWidgets(bool show) override;
    void updateCoin() override;
    void showCoinShop(const platform::NodePtr& parent, std::function<void()> onClose) override;

private:
    StandInBuyBoosterDialogHost failedDialog_;
};
