/*
 * Turns a press on one bar button into arming, disarming or buying a booster. The controller holds
 * the booster that is armed, so the buttons share that state through it and at most one is handled
 * as armed here. Owned counts live in DataHelper under the booster's name, and count_ is the last
 * one shown. initContent has to come before a press or a count change, since it sets that name.
 */
#include "script/features/GameBooster.h"

#include "engine/EventCenter.h"
#include "script/features/BoosterHost.h"
#include "script/features/BoosterReport.h"
#include "script/features/BoosterTouchController.h"
#include "script/features/BuyBoosterDialog.h"
#include "script/shell/DataHelper.h"
#include "script/shell/Helper.h"

namespace {

BoosterFace::Samples barSamples()
{
    return BoosterFace::Samples{"GameBoosterButtonIcon", "GameBoosterButtonLock", "GameBoosterButtonCountContainer",
                                "GameBoosterButtonCountBackground", "GameBoosterButtonCountLabel"};
}

} // namespace

std::shared_ptr<GameBooster> GameBooster::create(const std::string& holderName, float x, float y,
                                                 platform::Node& parent, BoosterHost& host,
                                                 BoosterTouchController& controller)
{
    // The sample is only copied, so each button of the bar gets its own clone and the sample's
    // draw order.
    const ButtonPtr sample = detachedSample(SAMPLE_BUTTON);
    ButtonPtr button = Button::clone(*sample, holderName);
    auto booster = std::make_shared<GameBooster>(button, host, controller);
    booster->holderName_ = holderName;
    button->setPosition(x, y);
    parent.addChild(button, sample->getLocalZOrder());
    // The booster owns the button and the button owns this callback; a shared pointer here would
    // keep both alive for ever.
    button->setClickupCallback([weak = std::weak_ptr<GameBooster>(booster)](const std::any&, float, float) {
        if (auto self = weak.lock()) {
            // Comes before the checks in clickupCallback, so the settings panel is collapsed even
            // when the press is then refused.
            self->host_.collapseSetting();
            self->clickupCallback();
        }
    });
    return booster;
}

GameBooster::GameBooster(ButtonPtr button, BoosterHost& host, BoosterTouchController& controller)
    : button_(std::move(button)), face_(*button_, barSamples()), host_(host), controller_(controller)
{
    // A new button starts disabled, and setEnable(true) has to follow before it is used.
    setEnable(false);
}

void GameBooster::clickupCallback()
{
    // The open purchase dialog is modal: the bar is under its mask.
    if (!host_.canTouch() || host_.isTouchingViewer() || BuyBoosterDialog::isOpen())
        return;
    // A second press on the armed booster puts it back and ends here, without an event or a
    // dialog.
    if (controller_.isSameBooster(*this)) {
        controller_.resetBooster(false);
        return;
    }
    // Another booster is disarmed first, even if this one turns out to have none left and the
    // dialog opens instead.
    if (controller_.isHasBooster())
        controller_.resetBooster(false);
    EventCenter::instance().postEvent("ClickButton", 0.001,
                                      {host_.boosterLevel(), holderName_, host_.uiLayer()});
    // The stored count decides, not count_, so a change that has not been shown yet still counts.
    if (DataHelper::getChartboosterCount(name_) > 0)
        controller_.resetBooster(true, this);
    else
        showBuyDialog();
}

void GameBooster::changeBoosterCount(int delta)
{
    // Starts from the stored count: 2 owned and a delta of -1 store and show 1, whatever count_
    // held.
    const int count = DataHelper::getChartboosterCount(name_) + delta;
    DataHelper::setChartboosterCount(name_, count);
    showCount(count);
}

void GameBooster::showCount(int count)
{
    count_ = count;
    face_.showCount(count);
}

void GameBooster::initContent(const std::string& boosterName)
{
    count_ = face_.initContent(boosterName);
    name_ = boosterName;
}

void GameBooster::setEnable(bool enable)
{
    face_.setEnable(enable);
    isEnable_ = enable;
    button_->setEnable(enable);
}

void GameBooster::showBuyDialog()
{
    BuyBoosterDialog& dialog = BuyBoosterDialog::instance();
    dialog.setContent(name_);
    // Reported only when show returns true, so a dialog that did not open leaves no report.
    if (dialog.show(Helper::runningInstance()))
        BoosterReport::postEvent("BuyBoosterDialogShow");
}
