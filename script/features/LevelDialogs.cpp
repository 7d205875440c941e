#include "script/features/LevelDialogs.h"

#include "engine/CommonTime.h"

void LevelDialogs::startLevel()
{
    ++dialogResets;
    buyMovesCount = 1;
}

void LevelDialogs::openOffer(Offer offer, std::function<void(bool bought)> onClose)
{
    offersOpened.push_back(offer);
    const bool bought = offerAnswer && offerAnswer(offer);
    Common::delayExecute([onClose = std::move(onClose), bought] { onClose(bought); }, 0);
}
