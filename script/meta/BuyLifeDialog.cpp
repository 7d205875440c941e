/*
 * Sells a full set of lives for coins and shows the life count and the countdown to the next life.
 * With enough coins the purchase is settled on the spot; with too few the dialog closes, the coin
 * shop opens in its place, and a callback on the shop's close stack brings this dialog back.
 * referenceCounter_ is the open flag, while maskHeld_ remembers the hold on the shared modal mask,
 * which can outlast a hide that was cut short. create has to run first, and the callbacks look the
 * dialog up through instance.
 */
#include "script/meta/BuyLifeDialog.h"

#include "engine/ui/ActionOperator.h"
#include "script/features/BuyBoosterDialog.h"
#include "script/meta/BuyCoinDialog.h"
#include "script/meta/DialogParent.h"
#include "script/meta/LayoutObject.h"
#include "script/meta/LifeBar.h"
#include "script/meta/PlayDialog.h"
#include "script/online/UserReport.h"
#include "script/shell/DataHelper.h"
#include "script/shell/GameConfig.h"
#include "script/shell/Helper.h"
#include "script/shell/ModalLayer.h"
#include "script/shell/SequencePlayer.h"
#include "script/shell/SrcPicKeyToValue.h"

#include "engine/ui/LayoutMarks.h"
#include "platform/core/CallFunc.h"

namespace {

std::unique_ptr<BuyLifeDialog>& single()
{
    static auto* dialog = new std::unique_ptr<BuyLifeDialog>;
    return *dialog;
}

int price() { return GameConfig::instance().getInt("buyLifeNeedCoin"); }

std::string lifeCountText() { return std::to_string(DataHelper::getLifeCount()) + "/" + std::to_string(LifeBar::MAX_LIFE_COUNT); }

}  // namespace

BuyLifeDialog& BuyLifeDialog::create()
{
    if (single())
        return *single();
    const std::string owner = "buy-lives dialog";
    std::unique_ptr<BuyLifeDialog> dialog(new BuyLifeDialog);
    dialog->dialog_ = layoutObject(LAYOUT_NAME, owner);
    dialog->dialog_->setVisible(false);
    dialog->totalCoinLabel_ = layoutObject<StrokeTTFFont>("buyLifeTotalCoinLabel", owner);
    dialog->totalLifeLabel_ = layoutObject<StrokeTTFFont>("buyLifeDialogCount", owner);
    dialog->countDownLabel_ = layoutObject<StrokeTTFFont>("buyLifeCountDown", owner);
    dialog->refillAllLives_ = layoutObject<StrokeTTFFont>("refillAllLives", owner);
    dialog->nextLifeTimeNode_ = layoutObject("nextLifeTimeNode", owner);
    layoutObject<StrokeTTFFont>("needCoin", owner)->setString(std::to_string(price()));
    dialog->buyButton_ = layoutObject<Button>("buyLifeButton", owner);
    dialog->buyButton_->setClickupCallback([](const std::any&, float, float) {
        if (BuyLifeDialog* self = instance())
            self->buyButtonUpCallback();
    });
    layoutObject<Button>("buyLifeCloseButton", owner)->setClickupCallback([](const std::any&, float, float) {
        BuyLifeDialog* self = instance();
        if (!self)
            return;
        // The callback is moved out and the member emptied before the close, so it runs once and a
        // later close does not repeat it. The explicit reset is needed because a moved-from
        // function is in an unspecified state.
        std::function<void()> callback = std::move(self->closeCallback_);
        self->closeCallback_ = {};
        self->close(std::move(callback));
    });
    dialog->refillAllLives_->setString(REFILL_TEXT);
    dialog->dialog_->removeFromParent(false);
    single() = std::move(dialog);
    return *single();
}

BuyLifeDialog* BuyLifeDialog::instance() { return single().get(); }

bool BuyLifeDialog::isShow() { return single() && single()->dialog_->isVisible(); }

bool BuyLifeDialog::show(const platform::NodePtr& parent)
{
    if (PlayDialog::isShow() || BuyBoosterDialog::isShow() || referenceCounter_ > 0)
        return false;
    referenceCounter_ = 1;
    dialog_->setVisible(true);
    Helper::playEffect(SOUND_PANEL_IN);
    dialog_->removeFromParent(false);
    // Has to be set before resetCountDownLabel below, which returns at once while it is false.
    isShowing_ = true;
    BuyCoinDialog::showSpareWidgets(false);
    resetTotalCoinLabel();
    resetLifeCount();
    // The label's own text is passed back in, so the countdown reads as before while the call
    // still switches between the full and the refill view.
    resetCountDownLabel(countDownLabel_->getString().value_or(""));
    const platform::NodePtr layer = DialogParent::layerFor(parent);
    if (ModalLayerPtr mask = ModalLayer::shared()) {
        // A hide cut short by this show never lowers the mask it held: let go of that hold here.
        if (maskHeld_)
            mask->removeFromParent();
        mask->addToParentNode(layer);
        maskHeld_ = true;
    }
    parent->addChild(dialog_, LayoutMarks::of(*dialog_).zorder.value_or(0));
    cancelBuyButton();
    SequencePlayer::play(*dialog_, SHOW_ACTION);
    return true;
}

void BuyLifeDialog::close(std::function<void()> callback)
{
    if (referenceCounter_ == 0)
        return;
    // Cleared before the hide plays, so show can reopen the dialog meanwhile. The end callback
    // then finds the counter at 1 and leaves the mask to the new showing.
    referenceCounter_ = 0;
    Helper::playEffect(SOUND_PANEL_OUT);
    isShowing_ = false;
    BuyCoinDialog::showSpareWidgets(true);
    SequencePlayer::play(*dialog_, HIDE_ACTION, 0, [callback = std::move(callback)] {
        BuyLifeDialog* self = instance();
        if (self && self->maskHeld_ && self->referenceCounter_ == 0) {
            if (ModalLayerPtr mask = ModalLayer::shared())
                mask->removeFromParent();
            self->maskHeld_ = false;
        }
        // Runs after the mask is released, so that a dialog opened by the callback can raise it
        // again. It runs even if this dialog is gone by then.
        if (callback)
            callback();
    });
}

// Holds one callback, unlike the shop's stack: a new one replaces the last. The close button is
// what uses it up; the redirect to the shop passes its own callback and leaves this one waiting.
void BuyLifeDialog::addCloseCallback(std::function<void()> callback) { closeCallback_ = std::move(callback); }

void BuyLifeDialog::buyButtonUpCallback()
{
    const int cost = price();
    // Exactly the price is enough: with a cost of 100, 100 coins buy the lives and leave 0.
    if (DataHelper::getCoin() >= cost) {
        UserReport::buyBooster("life", true);
        Helper::playEffect(SOUND_PURCHASE_SUCCESS);
        DataHelper::changeCoin(-cost);
        resetTotalCoinLabel();
        // The count is set to the maximum and not raised by one, so the price is the same however
        // many lives are missing.
        DataHelper::setLifeCount(LifeBar::MAX_LIFE_COUNT);
        if (LifeBar* lives = LifeBar::instance())
            lives->resetLifeCountLabel();
        resetLifeCount();
        buyButton_->setVisible(false);
        return;
    }
    UserReport::buyBooster("life", false);
    close([] {
        if (BuyCoinDialog* shop = BuyCoinDialog::instance())
            shop->show(Helper::runningInstance());
    });
    if (BuyCoinDialog* shop = BuyCoinDialog::instance()) {
        // Pushed last, so the shop's next close takes it. After an animated close it reopens this
        // dialog, and show reads the coin count anew.
        shop->resetCloseCallback([] {
            if (BuyLifeDialog* self = instance())
                self->show(Helper::runningInstance());
        });
    }
}

void BuyLifeDialog::resetTotalCoinLabel() { totalCoinLabel_->setString(std::to_string(DataHelper::getCoin())); }

void BuyLifeDialog::resetLifeCount() { totalLifeLabel_->setString(lifeCountText()); }

void BuyLifeDialog::resetCountDownLabel(const std::string& text)
{
    if (!isShowing_)
        return;
    if (DataHelper::getLifeCount() >= LifeBar::MAX_LIFE_COUNT) {
        refillAllLives_->setString(FULL_TEXT);
        buyButton_->setVisible(false);
        nextLifeTimeNode_->setVisible(false);
        return;
    }
    // A hidden countdown means the full view was showing, so the refill text is put back only on
    // that change and not on each call.
    if (!nextLifeTimeNode_->isVisible()) {
        nextLifeTimeNode_->setVisible(true);
        refillAllLives_->setString(REFILL_TEXT);
    }
    countDownLabel_->setString(text);
}

// Sets the button both ways: visible below the maximum, hidden at it. show needs this because a
// purchase hides the button.
void BuyLifeDialog::cancelBuyButton() { buyButton_->setVisible(DataHelper::getLifeCount() < LifeBar::MAX_LIFE_COUNT); }

// A hide may still be playing at this point; its end callback then finds instance null and skips
// the mask.
void BuyLifeDialog::resetInstance() { single().reset(); }
