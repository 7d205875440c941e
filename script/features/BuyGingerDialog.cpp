/*
 * Runs the paid continuation after a gingerbread escaped: a purchase and a refusal both end in
 * close(), and buySuccess_ tells the two apart. buy() sets it after pay() has succeeded, so
 * close() lets play go on; otherwise the fail cartoon plays and its callback ends the game.
 */
#include "script/features/BuyGingerDialog.h"

#include "script/features/Cartoon.h"
#include "script/features/EndCartoon.h"
#include "script/features/FailReason.h"
#include "script/features/OfferHost.h"

#include "script/shell/GameConfig.h"
#include "script/shell/Helper.h"
#include "script/shell/SrcPicKeyToValue.h"

namespace {

constexpr OfferDialog::Names kNames{"buyGingerDialog", "buyGingerButton", "buyGingerCloseButton",
                                    "gingerDialogTotalCoin", "buyGingerNeedCoin", "ginger"};

} // namespace

BuyGingerDialog::BuyGingerDialog(const Level& level)
    : OfferDialog(kNames, level)
{
}

bool BuyGingerDialog::show(const std::optional<std::string>& gingerName)
{
    if (!OfferDialog::show())
        return false;
    if (gingerName)
        level_.cartoon.changeAnimation(*gingerName);
    return true;
}

int BuyGingerDialog::price() const
{
    return level_.tuning.getInt("AddGingerCost");
}

void BuyGingerDialog::buy()
{
    if (isMoving())
        return;
    if (!pay(price()))
        return;
    buySuccess_ = true;
    close();
    level_.cartoon.playNormal();
}

// A paid continuation always lets play go on: setBasicMoves gives at least 5 moves, so the coins
// are never taken for a level that then ends.
void BuyGingerDialog::close()
{
    Helper::playEffect(SOUND_PANEL_OUT);
    hide();
    if (buySuccess_)
        goOn(true);
    else
        level_.endCartoon.playFail([this] { failByGinger(); });
    // Reset for the next offer, where a refusal would otherwise count as paid.
    buySuccess_ = false;
}

void BuyGingerDialog::failByGinger()
{
    // The reason is set first, so that it is in place when gameOver() runs.
    level_.failReason.failGingerClimbTop();
    level_.host.gameOver();
}
