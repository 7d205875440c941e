/*
 * Passes the purchase dialog's requests on to the pre-level booster row and the failed dialog, and
 * answers a request for the coin shop by scheduling its close callback.
 */
#include "script/features/StandInBuyBoosterDialogHost.h"

#include "engine/CommonTime.h"
#include "engine/XLog.h"
#include "script/features/GameOverDialog.h"
#include "script/features/UseBooster.h"

void StandInBuyBoosterDialogHost::selectInPlayDialog(const std::string& name)
{
    UseBooster::standInStartChoice().select(name);
}

void StandInBuyBoosterDialogHost::hideGameOverDialog()
{
    // With no failed dialog there is nothing to hide; the same test guards reopening and
    // selecting.
    if (GameOverDialog* failed = GameOverDialog::instance())
        failed->hide();
}

void StandInBuyBoosterDialogHost::showGameOverDialog()
{
    if (GameOverDialog* failed = GameOverDialog::instance())
        failed->show(false);
}

// The count is the one just stored, which the row reads itself.
void StandInBuyBoosterDialogHost::selectInGameOverDialog(const std::string& name, int)
{
    if (GameOverDialog* failed = GameOverDialog::instance())
        failed->boosters().select(name);
}

void StandInBuyBoosterDialogHost::showCoinShop(const platform::NodePtr&, std::function<void()> onClose)
{
    XLog::info("coin shop: none yet; closed at once");
    // The callback is handed over with a delay of 0 rather than called directly from this request.
    Common::delayExecute(std::move(onClose), 0);
}
