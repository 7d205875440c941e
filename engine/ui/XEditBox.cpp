/*
 * Pairs a platform edit box, which takes the input, with a label that draws the text; setString
 * writes to both. Edit box events pass through lambdas to the stored callbacks, together with the
 * argument saved beside each. Touch is enabled on entering the scene and disabled on leaving it.
 */
#include "engine/ui/XEditBox.h"

#include <climits>
#include <stdexcept>

#include "engine/UiLayoutParser.h"
#include "engine/ui/CommonPlacement.h"
#include "engine/ui/LayoutMarks.h"
#include "platform/render/Scale9Sprite.h"

XEditBoxPtr XEditBox::create(bool useBmpFont, int kInputPosType)
{
    auto input = std::make_shared<XEditBox>();
    input->inputPosType_ = kInputPosType;
    input->box_ = platform::EditBox::create({10, 10});
    input->box_->setReturnType(platform::EditBox::ReturnType::Send);
    input->box_->setInputMode(platform::EditBox::InputMode::SingleLine);
    input->addChild(input->box_);
    input->label_ = StrokeTTFFont::create(useBmpFont);
    input->label_->setAnchorPoint({0, 0.5f});
    input->addChild(input->label_, 1);
    input->setContentSize({10, 10});
    // This node owns the edit box and the edit box stores these lambdas, so a strong capture would
    // form a cycle that keeps both alive.
    std::weak_ptr<XEditBox> self = input;
    input->box_->setBeganCallback([self] {
        auto box = self.lock();
        if (!box || !box->beganCallback_)
            return true;
        // An empty result differs from false, so a callback that returns nothing still lets
        // editing begin.
        return box->beganCallback_(box->beganCallbackArgs_) != std::optional<bool>(false);
    });
    input->box_->setReturnCallback([self] {
        auto box = self.lock();
        if (box && box->returnCallback_)
            box->returnCallback_(box->returnCallbackArgs_);
    });
    input->setNodeEventEnabled(true);
    LayoutMarks::of(*input).type = "XEditBox";
    return input;
}

void XEditBox::setBeganCallback(BeganCallback cb, std::any args)
{
    beganCallback_ = std::move(cb);
    beganCallbackArgs_ = std::move(args);
}

void XEditBox::setReturnCallback(Callback cb, std::any args)
{
    returnCallback_ = std::move(cb);
    returnCallbackArgs_ = std::move(args);
}

void XEditBox::setkeyboardImeHeightCallback(Callback cb, std::any args)
{
    keyboardImeHeightCallback_ = std::move(cb);
    keyboardImeHeightCallbackArgs_ = std::move(args);
}

void XEditBox::keyboardHeightReported()
{
    // The callback gets its stored argument, not the height.
    if (keyboardImeHeightCallback_)
        keyboardImeHeightCallback_(keyboardImeHeightCallbackArgs_);
}

void XEditBox::setString(const std::string& text)
{
    label_->setString(text);
    box_->setText(text);
}

void XEditBox::setFontSize(double size)
{
    label_->setFontSize(size);
    // Centred from the current content size, so set the size before the font size.
    label_->setPositionY(getContentSize().height / 2);
}

void XEditBox::setLabelPosX(double posX) { label_->setPositionX(static_cast<float>(posX * UiLayoutParser::MinScale)); }

void XEditBox::setBackgroundImage(const std::string& img)
{
    platform::Scale9SpritePtr background = platform::Scale9Sprite::createWithSpriteFrameName(img);
    if (!background)
        throw std::runtime_error("input box background frame not found: " + img);
    box_->setBackgroundImage(background);
}

void XEditBox::setContentSize(const platform::Size& size)
{
    platform::Node::setContentSize(size);
    // box_ is still null on an object that create() has not filled.
    if (box_)
        box_->setContentSize(size);
}

void XEditBox::onNodeEnter()
{
    const std::int64_t key = Common::getInherientZorder(*this);
    // Negated so that a larger key gives a smaller number: key 5 becomes -5. Keys above INT_MAX
    // are pinned to INT_MIN instead of being cast out of range.
    box_->setTouchPriority(key > INT_MAX ? INT_MIN : static_cast<int>(-key));
    box_->setTouchEnabled(true);
}

void XEditBox::onNodeExit() { box_->setTouchEnabled(false); }
