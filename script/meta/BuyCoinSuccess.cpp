/*
 * Shows the result of a coin purchase and closes it again by button or by timer. Callers set the
 * mark and the message separately; show refreshes the coin labels, puts the dialog on its parent
 * and starts the timer. The single popup sits in a static holder, and button and timer find it
 * through instance when they fire, so neither keeps a pointer to it.
 */
#include "script/meta/BuyCoinSuccess.h"

#include "engine/CommonTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutMarks.h"
#include "script/features/BuyBoosterDialog.h"
#include "script/level/LevelViewer.h"
#include "script/meta/BuyCoinDialog.h"
#include "script/meta/BuyLifeDialog.h"
#include "script/meta/LayoutObject.h"
#include "script/meta/LifeCoinPanel.h"
#include "script/shell/SequencePlayer.h"

namespace {

std::unique_ptr<BuyCoinSuccess>& single()
{
    static auto* popup = new std::unique_ptr<BuyCoinSuccess>;
    return *popup;
}

}  // namespace

BuyCoinSuccess& BuyCoinSuccess::create()
{
    if (single())
        return *single();
    const std::string owner = "purchase result popup";
    std::unique_ptr<BuyCoinSuccess> popup(new BuyCoinSuccess);
    popup->dialog_ = layoutObject(LAYOUT_NAME, owner);
    popup->dialog_->setVisible(false);
    popup->buySuccessIcon_ = layoutObject("MarkBuySuccessful", owner);
    popup->buyFailedIcon_ = layoutObject("MarkBuyFailed", owner);
    popup->message_ = layoutObject<StrokeTTFFont>("buyCoinOkLabel", owner);
    layoutObject<Button>("buyOkButton", owner)->setClickupCallback([](const std::any&, float, float) {
        if (BuyCoinSuccess* self = instance())
            self->close();
    });
    popup->dialog_->removeFromParent(false);
    single() = std::move(popup);
    return *single();
}

BuyCoinSuccess* BuyCoinSuccess::instance() { return single().get(); }

bool BuyCoinSuccess::isShow() { return single() && single()->dialog_->isVisible(); }

void BuyCoinSuccess::show(const platform::NodePtr& parent)
{
    // A call while the popup is open changes nothing, so the running auto-close is not extended
    // either.
    if (referenceCounter_ > 0 || !parent)
        return;
    referenceCounter_ = 1;
    // close does not detach the dialog, so it may still hang on an earlier parent.
    dialog_->removeFromParent(false);
    dialog_->setVisible(true);
    resetAllShowCoinsLabel();
    parent->addChild(dialog_, LayoutMarks::of(*dialog_).zorder.value_or(0));
    SequencePlayer::play(*dialog_, SHOW_ACTION);
    // Closing by button leaves the timer pending. Opened at 0 s, closed at 1 s and reopened at 2
    // s, the popup would vanish at 3 s instead of 5 s if the old timer stayed.
    if (showHandler_)
        Common::cancelDelayExecute(*showHandler_);
    showHandler_ = Common::delayExecute(
        [] {
            if (BuyCoinSuccess* self = instance()) {
                // The timer is spent, so its id goes before close, and the next show has nothing
                // to cancel.
                self->showHandler_.reset();
                self->close();
            }
        },
        AUTO_CLOSE);
}

void BuyCoinSuccess::close()
{
    if (referenceCounter_ == 0)
        return;
    // Cleared before the hide plays, so show works again during the hide.
    referenceCounter_ = 0;
    SequencePlayer::play(*dialog_, HIDE_ACTION);
}

void BuyCoinSuccess::showAnimationIconByResult(bool isBuySuccess)
{
    buySuccessIcon_->setVisible(isBuySuccess);
    buyFailedIcon_->setVisible(!isBuySuccess);
}

void BuyCoinSuccess::setMessage(const std::string& text) { message_->setString(text); }

void BuyCoinSuccess::resetAllShowCoinsLabel()
{
    if (LifeCoinPanel* panel = LifeCoinPanel::instance())
        panel->resetCoinLabel();
    if (BuyLifeDialog* lives = BuyLifeDialog::instance())
        lives->resetTotalCoinLabel();
    if (BuyCoinDialog* shop = BuyCoinDialog::instance())
        shop->resetTotalCoinLabel();
    if (BuyBoosterDialog::isShow())
        BuyBoosterDialog::instance().resetTotalCoin();
    // The shared pointer keeps the level alive while its dialogs are refreshed.
    if (const std::shared_ptr<LevelViewer> level = LevelViewer::instance()) {
        LevelDialogs& dialogs = level->features.dialogs;
        if (dialogs.buyMoves)
            dialogs.buyMoves->resetCoinsLable();
        if (dialogs.complete)
            dialogs.complete->resetTotalCoin();
    }
}

void BuyCoinSuccess::resetInstance()
{
    // The timer's id is stored in the popup and would be lost with it, so it is cancelled first.
    if (single() && single()->showHandler_)
        Common::cancelDelayExecute(*single()->showHandler_);
    single().reset();
}
