#include "script/features/StandInBuyBoosterDialogHost.h"

#include "engine/CommonTime.h"
#include "engine/XLog.h"
#include "script/features/UseBooster.h"

void StandInBuyBoosterDialogHost::selectInPlayDialog(const std::string& name)
{
    UseBooster::standInStartChoice().select(name);
}

void StandInBuyBoosterDialogHost::selectInGameOverDialog(const std::string& name, int)
{
    UseBooster::standInOverChoice().select(name);
}

void StandInBuyBoosterDialogHost::showCoinShop(const platform::NodePtr&, std::function<void()> onClose)
{
    XLog::info("coin shop: none yet; closed at once");
    Common::delayExecute(std::move(onClose), 0);
}
