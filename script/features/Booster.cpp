/*
 * Builds one button of a booster row by cloning layout samples, and keeps the owned count, enabled
 * state and selection in step with what is drawn. create returns the object locked; initContent
 * then gives it a booster and a count, and setEnable unlocks it. A press ends in clickupCallback,
 * where the count decides between selecting and buying.
 */
#include "script/features/Booster.h"

#include "engine/EventCenter.h"
#include "engine/ui/CommonPlacement.h"
#include "engine/ui/NodeUtil.h"
#include "script/features/BoosterReport.h"
#include "script/features/BuyBoosterDialog.h"
#include "script/shell/DataHelper.h"
#include "script/shell/Helper.h"

namespace {

BoosterFace::Samples rowSamples()
{
    return BoosterFace::Samples{"BoosterIcon", "BoosterLock", "BoosterCountContainer",
                                "BoosterCountContainerBackground", "BoosterCountLabel"};
}

// Made before the face, so that the picture is drawn over it.
platform::SpritePtr background(Button& button)
{
    const platform::SpritePtr sample = layoutSample<platform::Sprite>("BoosterBg");
    platform::SpritePtr bg = platform::Sprite::createWithSpriteFrame(sample->getSpriteFrame());
    // The new sprite takes the sample's shown size, not the size of its frame, so a sample scaled
    // in the layout looks the same here.
    const platform::Size shown = Common::getSpriteSize(*sample);
    Common::setSpriteSize(*bg, shown.width, shown.height);
    const platform::Size size = button.getContentSize();
    bg->setPosition(size.width / 2, size.height / 2);
    button.addChild(bg, sample->getLocalZOrder());
    return bg;
}

} // namespace

std::shared_ptr<Booster> Booster::create(float x, float y, const platform::NodePtr& parent,
                                         const std::string& holderName)
{
    const ButtonPtr sample = detachedSample(SAMPLE_BUTTON);
    sample->setVisible(false);
    ButtonPtr button = Button::clone(*sample, holderName);
    button->setVisible(true);
    auto booster = std::make_shared<Booster>(button);
    button->setPosition(x, y);
    if (parent)
        parent->addChild(button, sample->getLocalZOrder());
    // The booster owns the button and the button owns this callback, so a strong pointer here
    // would keep both alive for good; once the booster is gone, a press does nothing.
    button->setClickupCallback([weak = std::weak_ptr<Booster>(booster), holderName](const std::any&, float, float) {
        auto self = weak.lock();
        if (!self)
            return;
        // The event carries the row's parent, two levels above the button, or null when the button
        // has no such ancestor.
        platform::Node* row = self->button_->getParent();
        platform::NodePtr dialog = row && row->getParent() ? row->getParent()->shared_from_this() : nullptr;
        EventCenter::instance().postEvent("ClickButton", 0.001, {-1, holderName, dialog});
        self->clickupCallback();
    });
    return booster;
}

// background_, face_ and selector_ are built from *button_, so button_ has to stay declared before
// them.
Booster::Booster(ButtonPtr button)
    : button_(std::move(button)),
      background_(background(*button_)),
      face_(*button_, rowSamples()),
      selector_(NodeUtil::cloneSprite(*layoutSample<platform::Sprite>("BoosterSelecer")))
{
    button_->addChild(selector_, selector_->getLocalZOrder());
    selector_->setVisible(false);
    setEnable(false);
}

void Booster::initContent(const std::string& boosterName)
{
    // The face throws on a missing picture before anything is assigned, so the old name and count
    // then stay.
    count_ = face_.initContent(boosterName);
    name_ = boosterName;
}

void Booster::setEnable(bool enable)
{
    face_.setEnable(enable);
    isEnable_ = enable;
    button_->setEnable(enable);
}

void Booster::showBuyDialog()
{
    BuyBoosterDialog& dialog = BuyBoosterDialog::instance();
    dialog.setContent(name_);
    if (dialog.show(Helper::runningInstance()))
        BoosterReport::postEvent("BuyBoosterDialogShow");
}

void Booster::setSelect(bool select)
{
    selector_->setVisible(select);
    isSelect_ = select;
    face_.showBadge(!select);
}

void Booster::hideSelector()
{
    selector_->setVisible(false);
}

void Booster::used()
{
    // With 3 owned, 2 is stored; drawing the new number is left to showCount.
    count_ -= 1;
    DataHelper::setChartboosterCount(name_, count_);
}

void Booster::showCount(int count)
{
    count_ = count;
    face_.showCount(count);
}

void Booster::clickupCallback()
{
    if (count_ > 0)
        toggleSelect();
    else
        showBuyDialog();
}
