/*
 * Passes the booster purchase dialog's questions and requests on to the dialogs and panels of the
 * map. Where an instance is needed it is looked up on every call and not kept, so a dialog that
 * does not exist turns a request into nothing and a question into false.
 */
#include "script/meta/MapBoosterDialogHost.h"

#include "script/features/GameOverDialog.h"
#include "script/meta/BuyCoinDialog.h"
#include "script/meta/BuyLifeDialog.h"
#include "script/meta/LifeCoinPanel.h"
#include "script/meta/PlayDialog.h"

bool MapBoosterDialogHost::isBuyLifeDialogShowing() { return BuyLifeDialog::isShow(); }

bool MapBoosterDialogHost::isPlayDialogFlyingIcon()
{
    PlayDialog* dialog = PlayDialog::instance();
    return dialog && dialog->isFlyIcon();
}

void MapBoosterDialogHost::hidePlayDialog()
{
    if (PlayDialog* dialog = PlayDialog::instance())
        dialog->hide();
}

void MapBoosterDialogHost::showPlayDialog()
{
    if (PlayDialog* dialog = PlayDialog::instance())
        dialog->show(dialog->level());
}

void MapBoosterDialogHost::selectInPlayDialog(const std::string& name)
{
    if (PlayDialog* dialog = PlayDialog::instance())
        dialog->boosters().select(name);
}

void MapBoosterDialogHost::hideGameOverDialog()
{
    if (GameOverDialog* failed = GameOverDialog::instance())
        failed->hide();
}

void MapBoosterDialogHost::showGameOverDialog()
{
    if (GameOverDialog* failed = GameOverDialog::instance())
        failed->show(false);
}

// The count is the one just stored, which the row reads itself.
void MapBoosterDialogHost::selectInGameOverDialog(const std::string& name, int)
{
    if (GameOverDialog* failed = GameOverDialog::instance())
        failed->boosters().select(name);
}

void MapBoosterDialogHost::showSpareWidgets(bool show) { BuyCoinDialog::showSpareWidgets(show); }

void MapBoosterDialogHost::updateCoin()
{
    if (LifeCoinPanel* panel = LifeCoinPanel::instance())
        panel->resetCoinLabel();
}

void MapBoosterDialogHost::showCoinShop(const platform::NodePtr& parent, std::function<void()> onClose)
{
    BuyCoinDialog* shop = BuyCoinDialog::instance();
    if (!shop) {
        // Without a shop no close would ever be reported, so the callback runs at once and the
        // caller can go on. It must not be empty, since calling an empty std::function throws.
        onClose();
        return;
    }
    // Set before show, so the callback is in place once the shop opens.
    shop->resetCloseCallback(std::move(onClose));
    shop->show(parent);
}
