#include "script/features/BuyCancelBoom.h"

#include "script/features/FailReason.h"
#include "script/features/OfferHost.h"

#include "script/shell/GameConfig.h"
#include "script/shell/Helper.h"
#include "script/shell/SrcPicKeyToValue.h"

namespace {

constexpr OfferDialog::Names kNames{"buyCancelBoom", "buyCancelButton", "closeBuyCancelBoom", "cancelBoomTotalCoin",
                                    "buyCancelButtonLabel", "cancelboom"};

} // namespace

BuyCancelBoom::BuyCancelBoom(const Level& level)
    : OfferDialog(kNames, level)
{
}

int BuyCancelBoom::price() const
{
    return level_.tuning.getInt("CancelBoomCost");
}

void BuyCancelBoom::buy()
{
    if (isMoving())
        return;
    if (!pay(price()))
        return;
    buySuccess_ = true;
    close();
}

// A paid defusing always lets play go on, with at least 5 moves. A refusal names the reason at
// once; the first bomb at zero then explodes and the level ends after its explosion.
void BuyCancelBoom::close()
{
    Helper::playEffect(SOUND_PANEL_OUT);
    hide();
    if (buySuccess_) {
        goOn(true);
    } else {
        level_.failReason.failBoom();
        level_.host.findCanExplosionBoom();
    }
    buySuccess_ = false;
}
