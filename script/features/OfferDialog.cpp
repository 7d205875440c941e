/*
 * Runs the flow that the offers share. show refreshes the coins and the price and opens the
 * dialog, a purchase passes through pay or canPay, and goOn prepares the board before play
 * continues. When the coins fall short, the coin shop takes over and its close callback calls show
 * again.
 */
#include "script/features/OfferDialog.h"

#include "script/features/FeatureLayout.h"
#include "script/features/FeatureReports.h"
#include "script/features/MapHub.h"
#include "script/features/OfferHost.h"

#include "engine/ui/ActionOperator.h"
#include "script/shell/DataHelper.h"
#include "script/shell/Helper.h"
#include "script/shell/SrcPicKeyToValue.h"

namespace {

// The dialog shows a moment after the mask, so the board darkens first.
constexpr double kShowDelay = 0.2;

} // namespace

OfferDialog::OfferDialog(const Names& names, const Level& level)
    : level_(level), dialog_(FeatureLayout::node(names.node), level.screen.lock()), report_(names.report),
      buy_(FeatureLayout::button(names.buy)), close_(FeatureLayout::button(names.close)),
      totalCoin_(FeatureLayout::label(names.totalCoin)), price_(FeatureLayout::label(names.price))
{
    // Both callbacks capture this and call virtual methods, so a tap reaches the concrete offer,
    // which must still exist then.
    buy_->setClickupCallback([this](const std::any&, float, float) { buy(); });
    close_->setClickupCallback([this](const std::any&, float, float) { close(); });
}

bool OfferDialog::show()
{
    if (dialog_.isShow())
        return false;
    Helper::playEffect(SOUND_PANEL_IN);
    ActionOperator::instance().playActionByName(*buy_, "commonButtonScale", 0);
    // Coins and price are read anew at each show, so coins gained in the shop appear on return.
    resetCoinsLable();
    price_->setNumber(price());
    dialog_.open(kShowDelay);
    return true;
}

void OfferDialog::hide()
{
    dialog_.close();
}

void OfferDialog::resetCoinsLable()
{
    totalCoin_->setNumber(DataHelper::getCoin());
}

bool OfferDialog::canPay(int cost)
{
    // Coins equal to the cost are enough: a cost of 10 passes with exactly 10 coins.
    if (cost > DataHelper::getCoin()) {
        FeatureReports::instance().buyBooster(report_, false);
        openCoinShop();
        return false;
    }
    FeatureReports::instance().buyBooster(report_, true);
    Helper::playEffect(SOUND_PURCHASE_SUCCESS);
    return true;
}

bool OfferDialog::pay(int cost)
{
    if (!canPay(cost))
        return false;
    // canPay has only checked and reported; an offer that calls it alone must take the coins
    // itself.
    DataHelper::changeCoin(-cost);
    DataHelper::flush();
    return true;
}

void OfferDialog::openCoinShop()
{
    // Hidden first, because show refuses while the dialog still counts as shown.
    hide();
    MapHub::instance().showCoinShop(level_.screen.lock(), [this] { show(); });
}

void OfferDialog::goOn(bool setBasicMoves)
{
    OfferHost& host = level_.host;
    host.changeAllGingerToNormal();
    host.generateGingerMan();
    host.resetBoomToMax();
    if (setBasicMoves)
        host.setBasicMoves();
    host.continueGame();
}
