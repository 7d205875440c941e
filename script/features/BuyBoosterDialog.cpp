/*
 * Sells packs of boosters through a single dialog that is built on first use and then shown and
 * hidden again. setContent picks the booster, show puts the node on a parent and hides the dialog
 * that opened it, and buyBooster either completes the purchase or gives way to the coin shop.
 * closeDialog hides the node and brings the opener back, as named by runningDialog. Two fields
 * keep the phases apart: referenceCounter_ is 1 while the dialog is open, and isMovingOut_ is true
 * while it is being hidden.
 */
#include "script/features/BuyBoosterDialog.h"

#include "engine/ScriptError.h"
#include "engine/ui/UiLayoutFile.h"
#include "engine/ui/CommonPlacement.h"
#include "engine/ui/LayoutMarks.h"
#include "engine/ui/NamedObjects.h"
#include "script/shell/SequencePlayer.h"
#include "platform/core/Layer.h"
#include "platform/render/SpriteFrameCache.h"
#include "script/features/BoosterFace.h"
#include "script/features/BoosterHost.h"
#include "script/features/BoosterReport.h"
#include "script/features/ChartBoosterUtil.h"
#include "script/features/GameBooster.h"
#include "script/features/StandInBuyBoosterDialogHost.h"
#include "script/features/ToolBar.h"
#include "script/shell/DataHelper.h"
#include "script/shell/Helper.h"
#include "script/shell/SrcPicKeyToValue.h"
#include "script/shell/ModalLayer.h"

namespace {

constexpr const char* SHOW_SEQUENCE = "GameOverDialogShow";
constexpr const char* HIDE_SEQUENCE = "GameOverDialogHide";

// Everything that outlives a single call, in one place, so that resetInstance clears opener,
// dialog and host with one assignment. The opener's name can be set without building the dialog.
struct State {
    std::string runningDialog;
    std::unique_ptr<BuyBoosterDialog> dialog;
    std::shared_ptr<BuyBoosterDialogHost> host;
};

State& state()
{
    static State s;
    return s;
}

platform::NodePtr dialogNode()
{
    if (NamedObjects::instance().getObjectByName(BuyBoosterDialog::LAYOUT_NODE))
        return layoutSample<platform::Node>(BuyBoosterDialog::LAYOUT_NODE);
    // The screen's root is held until the dialog node has been taken from it.
    const platform::NodePtr root = UiLayoutParser::parse(BuyBoosterDialog::LAYOUT_FILE);
    if (!root)
        throw ScriptError(std::string("booster purchase dialog: ") + BuyBoosterDialog::LAYOUT_FILE + " gives no screen");
    return layoutSample<platform::Node>(BuyBoosterDialog::LAYOUT_NODE);
}

} // namespace

BuyBoosterDialog& BuyBoosterDialog::instance()
{
    // The pointer is stored after the constructor has returned, so the constructor must not call
    // instance() itself; its button callbacks do so later, on a click.
    if (!state().dialog)
        state().dialog = std::make_unique<BuyBoosterDialog>();
    return *state().dialog;
}

bool BuyBoosterDialog::isShow()
{
    // Stays true while the hide sequence plays, whereas isOpen turns false as soon as moveOut
    // starts. Neither builds the dialog.
    return state().dialog && state().dialog->node_->isVisible();
}

bool BuyBoosterDialog::isOpen()
{
    return state().dialog && state().dialog->referenceCounter_ == 1;
}

void BuyBoosterDialog::close()
{
    instance().closeDialog();
}

void BuyBoosterDialog::setHost(std::shared_ptr<BuyBoosterDialogHost> host)
{
    state().host = std::move(host);
}

void BuyBoosterDialog::resetInstance()
{
    state() = State{};
}

void BuyBoosterDialog::setRuningPlayDialog() { state().runningDialog = RUNNING_PLAY_DIALOG; }
void BuyBoosterDialog::setRunningGameDialog() { state().runningDialog = RUNNING_GAME_DIALOG; }
void BuyBoosterDialog::setRunningOverDialog() { state().runningDialog = RUNNING_OVER_DIALOG; }
const std::string& BuyBoosterDialog::runningDialog() { return state().runningDialog; }

BuyBoosterDialogHost& BuyBoosterDialog::host()
{
    // Also reached after setHost was given a null pointer. Callers fetch the host anew each time,
    // so a host set later takes effect at once.
    if (!state().host)
        state().host = std::make_shared<StandInBuyBoosterDialogHost>();
    return *state().host;
}

// node_ is declared ahead of the labels and buttons, so dialogNode() runs first and the layout
// exists when their names are looked up. A name that is missing or of another kind throws, and no
// dialog is stored.
BuyBoosterDialog::BuyBoosterDialog()
    : node_(dialogNode()),
      totalCoin_(layoutSample<StrokeTTFFont>("buyBoosterTotalCoin")),
      costlabel_(layoutSample<StrokeTTFFont>("BuyBoosterDialogCostLabel")),
      title_(layoutSample<StrokeTTFFont>("BuyBoosterDialogTitle")),
      packageCount_(layoutSample<StrokeTTFFont>("BuyDialogPackageCountLabel")),
      explain_(layoutSample<StrokeTTFFont>("BuyBoosterExplainLabel")),
      boostericon_(layoutSample<platform::Sprite>("BuyDialogCBIcon")),
      payButton_(layoutSample<Button>("payForBoosterButton")),
      closeButton_(layoutSample<Button>("CloseBuyBoosterButton"))
{
    ChartBoosterUtil::installUnlockRule();
    zorder_ = LayoutMarks::of(*node_).zorder.value_or(node_->getLocalZOrder());
    // Measured before setContent swaps the picture, since the layout's size is the reference for
    // later pictures.
    const platform::Size icon = Common::getSpriteSize(*boostericon_);
    iconWidth_ = icon.width;
    iconHeight_ = icon.height;
    // The mask is shared with other users of ModalLayer, so one already made is reused.
    maskLayer_ = ModalLayer::shared();
    if (!maskLayer_)
        maskLayer_ = ModalLayer::prepareShared(platform::Layer::create());
    node_->setVisible(false);
    node_->removeFromParent(false);
    payButton_->setClickupCallback([](const std::any&, float, float) { instance().buyBooster(); });
    closeButton_->setClickupCallback([](const std::any&, float, float) { close(); });
}

void BuyBoosterDialog::setContent(const std::string& name)
{
    const platform::SpriteFramePtr frame =
        platform::SpriteFrameCache::instance().getSpriteFrameByName(ChartBoosterUtil::getChartboosterIcon(name));
    // Without a loaded frame the icon keeps the picture it had, and the texts below still change.
    if (frame) {
        boostericon_->setSpriteFrame(frame);
        // The width is fixed and the height follows the picture's proportions: with iconWidth_ 60,
        // a frame of 80 by 120 is shown 60 by 90. A width of 0 is skipped, as it would be a
        // divisor.
        const platform::Size size = frame->getOriginalSize();
        if (size.width > 0)
            Common::setSpriteSize(*boostericon_, iconWidth_, iconWidth_ / size.width * size.height);
    }
    title_->setString(ChartBoosterUtil::getChartboosterPackageTitle(name));
    packageCount_->setString("x" + std::to_string(ChartBoosterUtil::getChartboosterPackageCount(name)));
    explain_->setString(ChartBoosterUtil::getChartboosterPackageExplain(name));
    costlabel_->setString(std::to_string(ChartBoosterUtil::getCost(name)));
    // This is the name buyBooster charges for, so setContent must run before the dialog is first
    // shown. A show after the coin shop relies on it being kept.
    boostername_ = name;
}

bool BuyBoosterDialog::show(platform::NodePtr parent)
{
    // The checks that can refuse come before any change, so a false return leaves the dialog and
    // its opener as they were.
    if (host().isBuyLifeDialogShowing() || host().isPlayDialogFlyingIcon() || referenceCounter_ == 1)
        return false;
    if (!parent && ToolBar::instance())
        parent = ToolBar::instance()->host().uiLayer();
    if (!parent)
        return false;
    // Opening again while a hide still plays (the coin shop closed quickly) ends that hide first,
    // or its end would take the dialog off the screen again.
    if (isMovingOut_) {
        SequencePlayer::stop(*node_, HIDE_SEQUENCE);
        // Left set, the flag would make the next moveOut return without hiding anything.
        isMovingOut_ = false;
    }
    referenceCounter_ = 1;
    node_->setVisible(true);
    Helper::playEffect(SOUND_PANEL_IN);
    // The in-level bar has no dialog to hide, so nothing is done for it here.
    if (runningDialog() == RUNNING_PLAY_DIALOG)
        host().hidePlayDialog();
    else if (runningDialog() == RUNNING_OVER_DIALOG)
        host().hideGameOverDialog();
    host().showSpareWidgets(false);
    resetTotalCoin();
    // A node can have one parent at a time, and after an interrupted hide it may still be on the
    // old one.
    node_->removeFromParent(false);
    parent->addChild(node_, zorder_);
    maskLayer_->addToParentNode(parent);
    SequencePlayer::play(*node_, SHOW_SEQUENCE);
    return true;
}

void BuyBoosterDialog::buyBooster()
{
    const std::string name = boostername_;
    const int coins = DataHelper::getCoin();
    const int cost = ChartBoosterUtil::getCost(name);
    // Coins equal to the price are enough: 100 coins buy a pack costing 100.
    if (cost > coins) {
        BoosterReport::buyBooster(name, false);
        // moveOut is used instead of closeDialog, so the opener stays hidden behind the coin shop.
        // When the shop closes, show brings this dialog back with the same content.
        moveOut([this] { node_->setVisible(false); });
        host().showCoinShop(Helper::runningInstance(), [] { instance().show(Helper::runningInstance()); });
        return;
    }
    Helper::playEffect(SOUND_PURCHASE_SUCCESS);
    BoosterReport::buyBooster(name, true);
    // The new total, not the pack size: 2 owned and a pack of 3 give 5, which is what is stored
    // and shown on the button.
    const int count = DataHelper::getChartboosterCount(name) + ChartBoosterUtil::getChartboosterPackageCount(name);
    DataHelper::buyChartbooster(name, count, cost);
    GameBooster* barButton = nullptr;
    if (runningDialog() == RUNNING_GAME_DIALOG) {
        // The button is remembered for the press at the end; it stays null without a tool bar or
        // without a button of that name.
        barButton = ToolBar::instance() ? ToolBar::instance()->button(name) : nullptr;
        if (barButton)
            barButton->showCount(count);
    } else if (runningDialog() == RUNNING_OVER_DIALOG) {
        host().selectInGameOverDialog(name, count);
    } else {
        host().selectInPlayDialog(name);
    }
    host().updateCoin();
    resetTotalCoin();
    closeDialog();
    // Pressed for the player once the dialog has let go, so that the press is not refused.
    if (barButton)
        barButton->clickupCallback();
}

// The opener comes back right away, while the hide sequence may still be playing.
void BuyBoosterDialog::closeDialog()
{
    moveOut();
    host().showSpareWidgets(true);
    if (runningDialog() == RUNNING_PLAY_DIALOG)
        host().showPlayDialog();
    else if (runningDialog() == RUNNING_OVER_DIALOG)
        host().showGameOverDialog();
}

void BuyBoosterDialog::moveOut(std::function<void()> onEnd, bool atOnce)
{
    if (isMovingOut_ || referenceCounter_ == 0)
        return;
    // Cleared at the start, so isOpen is false during the hide and a second moveOut is refused.
    referenceCounter_ = 0;
    Helper::playEffect(SOUND_PANEL_OUT);
    isMovingOut_ = true;
    maskLayer_->removeFromParent();
    if (atOnce) {
        endHide();
        return;
    }
    // onEnd runs before endHide, while the node is still on its parent. A show called from onEnd
    // would therefore be undone by the endHide that follows.
    SequencePlayer::play(*node_, HIDE_SEQUENCE, 0, [this, onEnd = std::move(onEnd)] {
        if (onEnd)
            onEnd();
        endHide();
    });
}

void BuyBoosterDialog::endHide()
{
    node_->setVisible(false);
    // node_ keeps the detached node alive for the next show.
    node_->removeFromParent(false);
    isMovingOut_ = false;
}

void BuyBoosterDialog::resetTotalCoin()
{
    totalCoin_->setString(std::to_string(DataHelper::getCoin()));
}

std::string BuyBoosterDialog::labelText(const std::string& name) const
{
    for (const StrokeTTFFontPtr& label : {totalCoin_, costlabel_, title_, packageCount_, explain_}) {
        // Matches the layout name, not the member name. An unknown name and a label without text
        // both give an empty string.
        if (LayoutMarks::of(*label).name == name)
            return label->getString().value_or("");
    }
    return {};
}
