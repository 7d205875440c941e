/*
 * Builds the coin shop from layout samples and the configured packs, opens and closes it, and
 * turns purchase results into coins, fresh labels and a popup. A press on a buy button goes
 * through buttonCallback to the store link, and the result comes back through the callbacks that
 * registerBuyCoinEvent handed over. The shop, the store link and the pending popup timer live in
 * static holders, and the callbacks look the shop up when they run instead of keeping a pointer to
 * it. setStore has to come before registerBuyCoinEvent, because the callbacks go to the link in
 * place at that moment.
 */
#include "script/meta/BuyCoinDialog.h"

#include "engine/CommonTime.h"
#include "engine/XLog.h"
#include "engine/ui/CommonPlacement.h"
#include "engine/ui/LayoutMarks.h"
#include "engine/ui/NodeUtil.h"
#include "platform/render/Sprite.h"
#include "platform/services/DataNumber.h"
#include "script/level/LevelViewer.h"
#include "script/meta/BuyCoinSuccess.h"
#include "script/meta/DialogParent.h"
#include "script/meta/LayoutObject.h"
#include "script/meta/LifeCoinPanel.h"
#include "script/meta/PlayDialog.h"
#include "script/online/UserReport.h"
#include "script/shell/DataHelper.h"
#include "script/shell/GameConfig.h"
#include "script/shell/Helper.h"
#include "script/shell/ModalLayer.h"
#include "script/shell/SequencePlayer.h"
#include "script/shell/SrcPicKeyToValue.h"

namespace {

// The holder is allocated once and not deleted, so no static destructor takes the shop down at
// program exit; resetInstance is what destroys it.
std::unique_ptr<BuyCoinDialog>& single()
{
    static auto* shop = new std::unique_ptr<BuyCoinDialog>;
    return *shop;
}

// Answers that billing is unsupported and ignores purchases and callbacks, so with this link a
// press on a buy button ends in the NO_BILLING_TEXT popup.
BuyCoinDialog::Store standInStore()
{
    return {[] { return std::optional<bool>(false); }, [](const std::string&) {},
            [](BuyCoinDialog::Store::Success, BuyCoinDialog::Store::Success, BuyCoinDialog::Store::Failure) {}};
}

BuyCoinDialog::Store& store()
{
    static auto* link = new BuyCoinDialog::Store(standInStore());
    return *link;
}

// The timer that will open the result popup.
std::optional<platform::TimerId>& reminderShowHandler()
{
    static auto* handler = new std::optional<platform::TimerId>;
    return *handler;
}

// The order stored in the layout mark wins; the node's own local order is the fallback.
int zorderOf(const platform::Node& node) { return LayoutMarks::of(node).zorder.value_or(node.getLocalZOrder()); }

// A copy of a sample sprite showing another frame at the sample's shown size.
platform::SpritePtr framedCopy(const platform::Sprite& sample, const std::string& frame)
{
    platform::SpritePtr copy = NodeUtil::cloneSprite(sample);
    const platform::Size size = Common::getSpriteSize(sample);
    if (!copy->setSpriteFrame(frame))
        XLog::error("coin shop: no picture", frame);
    // The size is applied after the frame change, so that the new picture takes the sample's size
    // and not its own. A missing frame is logged and the copy is still returned.
    Common::setSpriteSize(*copy, size.width, size.height);
    return copy;
}

// The coins of a pack the shop can offer: its texts are texts and its count a whole number of 1 to
// MAX_PACK_COINS. Others are left out of the shop, and a purchase of one credits nothing.
std::optional<int> coinsOfPack(const nlohmann::json& pack)
{
    if (!pack.is_object())
        return std::nullopt;
    for (const char* field : {"sku", "title", "price", "coinRes"}) {
        const auto found = pack.find(field);
        if (found == pack.end() || !found->is_string())
            return std::nullopt;
    }
    const auto count = pack.find("count");
    if (count == pack.end())
        return std::nullopt;
    return platform::numberIn<int>(*count, 1, BuyCoinDialog::MAX_PACK_COINS);
}

}  // namespace

void BuyCoinDialog::setStore(Store link) { store() = std::move(link); }

BuyCoinDialog& BuyCoinDialog::create()
{
    // A second call returns the existing shop without reading the layout or the packs again.
    if (single())
        return *single();
    const std::string owner = "coin shop";
    std::unique_ptr<BuyCoinDialog> shop(new BuyCoinDialog);
    shop->dialog_ = layoutObject(LAYOUT_NAME, owner);
    shop->dialog_->setVisible(false);
    Samples& samples = shop->samples_;
    samples.iconBg = layoutObject<platform::Sprite>("buyCoinIconBg", owner);
    samples.icon = layoutObject<platform::Sprite>("buyCoinIcon", owner);
    samples.buyCoinLabel = layoutObject<StrokeTTFFont>("buyCoinLabel_1", owner);
    samples.needDollar = layoutObject<StrokeTTFFont>("needDollar_1", owner);
    samples.buttonLabel = layoutObject<StrokeTTFFont>("buttonLabel", owner);
    samples.buyButton = layoutObject<Button>("buyCoinButton_1", owner);
    samples.buyCoinMark = layoutObject<platform::Sprite>("buyCoinMark", owner);
    // The samples come out of the layout so that only their copies show. The pointers in samples_
    // hold on to them for fillSlot.
    for (const platform::NodePtr& sample : std::initializer_list<platform::NodePtr>{
             samples.iconBg, samples.icon, samples.buyCoinLabel, samples.needDollar, samples.buttonLabel,
             samples.buyButton, samples.buyCoinMark})
        sample->removeFromParent(false);
    const nlohmann::json packs = GameConfig::instance().getObject("buyCoinCount");
    for (const auto& [slot, pack] : packs.items()) {
        if (coinsOfPack(pack))
            shop->fillSlot(slot, pack);
        else
            XLog::error("coin shop: the pack", slot, "needs texts sku, title, price, coinRes and a count of 1 to",
                        MAX_PACK_COINS, "coins: left out");
    }
    layoutObject<Button>("buyCoinCloseButton", owner)->setClickupCallback([](const std::any&, float, float) {
        if (BuyCoinDialog* self = instance())
            self->close();
    });
    shop->totalCoinLabel_ = layoutObject<StrokeTTFFont>("buyCoinDialogLabel", owner);
    shop->dialog_->removeFromParent(false);
    // Only a finished shop is published: an exception further up leaves the holder empty, and
    // instance stays null until here.
    single() = std::move(shop);
    return *single();
}

// The pack must have passed coinsOfPack first, because at and get throw on a missing field or one
// that is not text. The key of the pack doubles as the name of the layout object that holds its
// widgets.
void BuyCoinDialog::fillSlot(const std::string& slot, const nlohmann::json& pack)
{
    const platform::NodePtr holder = layoutObject(slot, "coin shop");
    const std::string sku = pack.at("sku").get<std::string>();
    holder->addChild(NodeUtil::cloneSprite(*samples_.iconBg), zorderOf(*samples_.iconBg));
    holder->addChild(framedCopy(*samples_.icon, pack.at("coinRes").get<std::string>()), zorderOf(*samples_.icon));
    StrokeTTFFontPtr title = samples_.buyCoinLabel->clone();
    title->setString(pack.at("title").get<std::string>());
    holder->addChild(title, zorderOf(*samples_.buyCoinLabel));
    ButtonPtr button = Button::clone(*samples_.buyButton);
    // The button keeps its own copy of the store id, not the pack. The coins to credit are looked
    // up again by that id when the purchase succeeds.
    button->setClickupCallback([sku](const std::any&, float, float) { buttonCallback(sku); });
    StrokeTTFFontPtr price = samples_.needDollar->clone();
    price->setString(pack.at("price").get<std::string>());
    // Price and label are children of the button and not of the slot, so they move and hide
    // together with it.
    button->addChild(price, zorderOf(*samples_.needDollar));
    StrokeTTFFontPtr label = samples_.buttonLabel->clone();
    label->setString("buy");
    label->setVisible(false);
    button->addChild(label, zorderOf(*samples_.buttonLabel));
    holder->addChild(button, zorderOf(*samples_.buyButton));
    // The mark is optional and not covered by coinsOfPack, so its presence and type are tested
    // here.
    if (auto mark = pack.find("coinMarkRes"); mark != pack.end() && mark->is_string())
        holder->addChild(framedCopy(*samples_.buyCoinMark, mark->get<std::string>()), zorderOf(*samples_.buyCoinMark));
    buyButtons_[slot] = button;
}

BuyCoinDialog* BuyCoinDialog::instance() { return single().get(); }

bool BuyCoinDialog::isShow() { return single() && single()->dialog_->isVisible(); }

void BuyCoinDialog::registerBuyCoinEvent()
{
    // An empty function is skipped, since calling it would throw. Success and silent success share
    // one handler, so an earlier purchase found later is credited and announced like a fresh one.
    if (store().registerCallbacks)
        store().registerCallbacks(&showBuySuccessDialog, &showBuySuccessDialog, &showBuyFailedDialog);
}

void BuyCoinDialog::show(const platform::NodePtr& parent)
{
    // referenceCounter_ only takes the values 0 and 1: show sets it and finishClose clears it, so
    // it serves as the open flag and covers the hide as well.
    if (PlayDialog::isShow() || referenceCounter_ > 0 || !parent)
        return;
    UserReport::postEvent("BuyCoinDialogShow");
    referenceCounter_ = 1;
    dialog_->setVisible(true);
    // finishClose does not detach the dialog, so it may still hang on the layer of its last
    // showing and has to come off before addChild below.
    dialog_->removeFromParent(false);
    Helper::playEffect(SOUND_PANEL_IN);
    showSpareWidgets(false);
    resetTotalCoinLabel();
    const platform::NodePtr layer = DialogParent::layerFor(parent);
    if (ModalLayerPtr mask = ModalLayer::shared())
        mask->addToParentNode(layer);
    layer->addChild(dialog_, zorderOf(*dialog_));
    SequencePlayer::play(*dialog_, SHOW_ACTION);
}

void BuyCoinDialog::close(bool imm)
{
    // Closing a shop that is not open must return before the stack is touched, or a waiting
    // callback would be lost.
    if (referenceCounter_ == 0)
        return;
    Helper::playEffect(SOUND_PANEL_OUT);
    // Taken off before the hide starts, so a callback pushed while the shop hides stays on the
    // stack for a later close.
    std::function<void()> callback = getCallbackFromStack();
    if (imm) {
        SequencePlayer::stop(*dialog_, HIDE_ACTION);
        dialog_->setVisible(false);
        dialog_->removeFromParent(false);
        finishClose();
        return;
    }
    // The counter drops only at the end, so the shop cannot open again while it hides.
    SequencePlayer::play(*dialog_, HIDE_ACTION, 0, [callback = std::move(callback)] {
        // finishClose goes first: the callback may open another dialog or this shop again, which
        // needs the mask released and the counter back at 0.
        if (BuyCoinDialog* self = instance())
            self->finishClose();
        if (callback)
            callback();
    });
}

void BuyCoinDialog::finishClose()
{
    if (ModalLayerPtr mask = ModalLayer::shared())
        mask->removeFromParent();
    showSpareWidgets(true);
    referenceCounter_ = 0;
}

// Replaces nothing, it pushes. With A pushed and then B, the next close takes B and the one after
// it takes A.
void BuyCoinDialog::resetCloseCallback(std::function<void()> func) { closeCallback_.push_back(std::move(func)); }

// Removes the callback pushed last and returns it. On an empty stack the result is an empty
// function, so the caller has to test it before calling.
std::function<void()> BuyCoinDialog::getCallbackFromStack()
{
    if (closeCallback_.empty())
        return {};
    std::function<void()> top = std::move(closeCallback_.back());
    closeCallback_.pop_back();
    return top;
}

void BuyCoinDialog::showSpareWidgets(bool isShow)
{
    LifeCoinPanel* panel = LifeCoinPanel::instance();
    if (!panel)
        return;
    panel->node()->setVisible(isShow);
    if (isShow)
        panel->resetCoinLabel();
}

void BuyCoinDialog::resetTotalCoinLabel() { totalCoinLabel_->setString(std::to_string(DataHelper::getCoin())); }

// Reads the packs anew and returns a copy, as the local document ends with the call. An entry that
// is not an object has no "sku" to find and is passed over. If two packs share an id, the first in
// iteration order is returned. The result is not validated here, which is why showBuySuccessDialog
// runs it through coinsOfPack.
std::optional<nlohmann::json> BuyCoinDialog::getItemBySku(const std::string& sku)
{
    const nlohmann::json packs = GameConfig::instance().getObject("buyCoinCount");
    for (const auto& [slot, pack] : packs.items()) {
        auto id = pack.find("sku");
        if (id != pack.end() && *id == sku)
            return pack;
    }
    return std::nullopt;
}

void BuyCoinDialog::buttonCallback(const std::string& sku)
{
    // Stays empty when no level is running, so the report can tell a purchase on the map from one
    // made in a level.
    std::optional<int> moves;
    if (auto level = LevelViewer::instance())
        moves = level->session.moveTimes;
    UserReport::iapStart(sku, moves);
    // Three cases count as no billing: no function set, no answer (an empty optional) and a plain
    // false. Otherwise the purchase is only started here, and its outcome is reported by the
    // store's callbacks.
    if (store().isBillingSupport && store().isBillingSupport().value_or(false)) {
        store().purchaseItem(sku);
        return;
    }
    UserReport::iapComplete(sku, false, "BillingNotSupport");
    scheduleResultPopup(NO_BILLING_TEXT, false);
}

void BuyCoinDialog::showBuySuccessDialog(const std::string& sku)
{
    Helper::playEffect(SOUND_BUY_COIN_SUCCESS);
    UserReport::iapComplete(sku, true, "");
    // Not flushed here: the store wrote the order's mark and these coins in one write.
    if (const std::optional<nlohmann::json> pack = getItemBySku(sku)) {
        if (const std::optional<int> coins = coinsOfPack(*pack))
            DataHelper::changeCoin(*coins);
    }
    scheduleResultPopup(SUCCESS_TEXT, true);
    // The labels read the stored coins, so they are refreshed after changeCoin. A result can
    // arrive when neither shop nor panel exists, hence the null checks.
    if (BuyCoinDialog* shop = instance())
        shop->resetTotalCoinLabel();
    if (LifeCoinPanel* panel = LifeCoinPanel::instance())
        panel->resetCoinLabel();
}

// A failed purchase is reported but opens no popup; the failure popup belongs to the case without
// billing.
void BuyCoinDialog::showBuyFailedDialog(const std::string& sku, const std::string& reason)
{
    UserReport::iapComplete(sku, false, reason);
}

void BuyCoinDialog::scheduleResultPopup(const std::string& text, bool isSuccess)
{
    // At most one popup is pending: a second result within POPUP_DELAY cancels the first timer,
    // and its own text is the one shown.
    if (reminderShowHandler())
        Common::cancelDelayExecute(*reminderShowHandler());
    reminderShowHandler() = Common::delayExecute(
        [text] {
            // This timer has fired, so its id is cleared before anything else; otherwise the next
            // result would try to cancel a spent timer.
            reminderShowHandler().reset();
            if (BuyCoinSuccess* popup = BuyCoinSuccess::instance()) {
                popup->setMessage(text);
                popup->show(Helper::runningInstance());
            }
        },
        POPUP_DELAY);
    // The mark is switched at once, while the text and the opening wait for the timer.
    if (BuyCoinSuccess* popup = BuyCoinSuccess::instance())
        popup->showAnimationIconByResult(isSuccess);
}

// Null for an unknown slot, which includes a pack that create left out.
ButtonPtr BuyCoinDialog::buyButtonOf(const std::string& slot) const
{
    auto it = buyButtons_.find(slot);
    return it == buyButtons_.end() ? nullptr : it->second;
}

void BuyCoinDialog::resetInstance()
{
    if (reminderShowHandler()) {
        Common::cancelDelayExecute(*reminderShowHandler());
        reminderShowHandler().reset();
    }
    store() = standInStore();
    single().reset();
}
