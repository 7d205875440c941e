/*
 * Builds a toast from a background, an icon and a label, sizes it around the last two and runs it
 * through its life on screen. show adds it to a parent, fades it in and plays the move-in action;
 * then the timer starts and finally calls close, which plays the move-out action and takes the
 * node off its parent. That does not destroy the toast: a static set holds a reference from create
 * or clone until freeObject, so it can be shown again.
 */
#include "engine/ui/XToast.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/UiLayoutParser.h"
#include "engine/ui/ActionOperator.h"
#include "engine/ui/CommonPlacement.h"
#include "engine/ui/LayoutMarks.h"
#include "engine/ui/NodeUtil.h"
#include "engine/ui/Scale9Frame.h"
#include "platform/core/Actions.h"
#include "platform/core/Director.h"

namespace {

// Owns toasts that have no parent; without it, one would die as soon as its caller let go of it.
std::set<platform::NodePtr>& keptAlive()
{
    static std::set<platform::NodePtr> nodes;
    return nodes;
}

platform::SpritePtr iconOf(const std::string& frame)
{
    platform::SpritePtr icon = platform::Sprite::createWithSpriteFrameName(frame);
    if (!icon)
        throw std::runtime_error("toast icon frame not found: " + frame);
    return icon;
}

double margin() { return XToast::MARGIN * UiLayoutParser::MinScale; }

}  // namespace

XToastPtr XToast::create(const std::string& bgName, const std::string& iconName)
{
    // Both frames are checked before the toast enters keptAlive, so a failed create leaves nothing
    // registered.
    auto toast = std::make_shared<XToast>();
    toast->background_ = createScale9Sprite(bgName);
    if (!toast->background_)
        throw std::runtime_error("toast background frame not found: " + bgName);
    toast->background_->setAnchorPoint({0.5f, 0.5f});
    toast->addChild(toast->background_);
    toast->centerNode_ = platform::Node::create();
    toast->centerNode_->setAnchorPoint({0.5f, 0.5f});
    toast->addChild(toast->centerNode_, 1);
    toast->icon_ = iconOf(iconName);
    toast->icon_->setAnchorPoint({0.5f, 0.5f});
    toast->centerNode_->addChild(toast->icon_);
    toast->label_ = StrokeTTFFont::create(true);
    toast->label_->setAnchorPoint({0.5f, 0.5f});
    toast->centerNode_->addChild(toast->label_);
    toast->setAnchorPoint({0.5f, 0.5f});
    toast->setNodeEventEnabled(true);
    LayoutMarks::of(*toast).type = "XToast";
    keptAlive().insert(toast);
    return toast;
}

// Copies looks, timings and actions, but neither the parent, a running timer nor the exit
// callback.
XToastPtr XToast::clone(const XToast& src)
{
    auto toast = std::make_shared<XToast>();
    toast->background_ = NodeUtil::cloneScale9Sprite(*src.background_);
    toast->addChild(toast->background_);
    toast->centerNode_ = NodeUtil::cloneNode(*src.centerNode_);
    toast->addChild(toast->centerNode_, 1);
    toast->icon_ = NodeUtil::cloneSprite(*src.icon_);
    toast->icon_->setAnchorPoint({0.5f, 0.5f});
    toast->centerNode_->addChild(toast->icon_);
    toast->label_ = src.label_->clone();
    toast->centerNode_->addChild(toast->label_);
    toast->duration_ = src.duration_;
    toast->iconPos_ = src.iconPos_;
    toast->moveinAction_ = src.moveinAction_;
    toast->moveoutAction_ = src.moveoutAction_;
    toast->fadeInDuration_ = src.fadeInDuration_;
    toast->fadeOutDuration_ = src.fadeOutDuration_;
    LayoutMarks& marks = LayoutMarks::of(*toast);
    marks.type = "XToast";
    if (const LayoutMarks* source = LayoutMarks::find(src)) {
        marks.originalX = source->originalX;
        marks.originalY = source->originalY;
    }
    toast->setLocalZOrder(src.getLocalZOrder());
    toast->setAnchorPoint(src.getAnchorPoint());
    toast->setNodeEventEnabled(true);
    keptAlive().insert(toast);
    // Comes last, because it needs iconPos_ and all the parts in place.
    toast->setToastSize();
    return toast;
}

// Positions count from the lower left corner of the centre node. With a label of 100 by 20, an
// icon of 40 by 40 and a margin of 10, "up" gives 100 by 70 with the icon at (50, 50) and the
// label at (50, 10); "left" gives 150 by 40 with them at (20, 20) and (100, 20).
void XToast::setToastSize()
{
    if (!iconPos_)
        return;
    const std::string& pos = *iconPos_;
    const bool vertical = pos == "up" || pos == "down";
    if (!vertical && pos != "left" && pos != "right")
        return;
    const platform::Size labelSize = Common::getSpriteSize(*label_);
    const platform::Size iconSize = Common::getSpriteSize(*icon_);
    const double lw = labelSize.width, lh = labelSize.height, iw = iconSize.width, ih = iconSize.height;
    const double m = margin();
    double width = 0, height = 0;
    platform::Vec2 iconAt, labelAt;
    auto at = [](double x, double y) { return platform::Vec2(static_cast<float>(x), static_cast<float>(y)); };
    if (vertical) {
        width = std::max(lw, iw);
        // An icon without height takes no gap either, so the label alone decides the height.
        height = ih > 0 ? lh + ih + m : lh;
        if (pos == "up") {
            iconAt = at(width / 2, lh + m + ih / 2);
            labelAt = at(width / 2, lh / 2);
        } else {
            iconAt = at(width / 2, ih / 2);
            labelAt = at(width / 2, ih > 0 ? ih + m + lh / 2 : lh / 2);
        }
    } else {
        width = iw > 0 ? lw + iw + m : lw;
        height = std::max(lh, ih);
        if (pos == "left") {
            iconAt = at(iw / 2, height / 2);
            labelAt = at(iw > 0 ? iw + m + lw / 2 : lw / 2, height / 2);
        } else {
            iconAt = at(lw + m + iw / 2, height / 2);
            labelAt = at(lw / 2, height / 2);
        }
    }
    icon_->setPosition(iconAt);
    label_->setPosition(labelAt);
    centerNode_->setContentSize({static_cast<float>(width), static_cast<float>(height)});
    // The margin is added on both sides, so 100 by 70 becomes 120 by 90. The background's content
    // size is divided by its scale, so that it covers that same area once scaled.
    setContentSize({static_cast<float>(width + 2 * m), static_cast<float>(height + 2 * m)});
    background_->setContentSize({static_cast<float>((width + 2 * m) / background_->getScaleX()),
                                 static_cast<float>((height + 2 * m) / background_->getScaleY())});
    Common::alignCenterWithNode(*background_, *this);
    Common::alignCenterWithNode(*centerNode_, *this);
}

void XToast::setBackgroundImage(const std::string& img)
{
    // Made before the old background is removed, so an unknown frame throws with the toast
    // unchanged.
    platform::NodePtr replacement = createScale9Sprite(img);
    if (!replacement)
        throw std::runtime_error("toast background frame not found: " + img);
    replacement->setAnchorPoint({0.5f, 0.5f});
    background_->removeFromParent();
    background_ = replacement;
    addChild(background_);
    setToastSize();
}

void XToast::setIconImage(const std::string& img)
{
    icon_->setSpriteFrame(img);
    setToastSize();
}

void XToast::setIconPos(const std::string& pos)
{
    iconPos_ = pos;
    setToastSize();
}

void XToast::setIconSize(double width, double height)
{
    Common::setSpriteSize(*icon_, width, height);
    setToastSize();
}

void XToast::setFontSize(double size)
{
    label_->setFontSize(size);
    setToastSize();
}

void XToast::setString(const std::string& text)
{
    label_->setString(text);
    setToastSize();
}

void XToast::fade(bool in)
{
    const double duration = in ? fadeInDuration_ : fadeOutDuration_;
    // A duration of 0 or less leaves the opacities as they are.
    if (duration <= 0)
        return;
    for (const platform::NodePtr& part : {background_, platform::NodePtr(icon_), platform::NodePtr(label_)}) {
        if (in) {
            part->setOpacity(0);
            part->runAction(platform::FadeIn::create(duration));
        } else {
            part->runAction(platform::FadeOut::create(duration));
        }
    }
}

void XToast::show(const platform::NodePtr& parent)
{
    if (!parent)
        return;
    // Taken off first, since a node can have only one parent; a toast already on screen can thus
    // be shown elsewhere.
    removeFromParent(true);
    parent->addChild(shared_from_this(), getLocalZOrder());
    fade(true);
    // Without a move-in action the time starts now; otherwise it starts when the action ends, so
    // the movement does not use up the duration.
    if (!moveinAction_) {
        openTimer();
        return;
    }
    ActionPlayCommand command;
    command.ActionSequenceId = moveinAction_;
    command.delayPlayTime = 0;
    // Weak, so that a pending action does not keep the toast alive after freeObject.
    std::weak_ptr<XToast> self = weakSelf();
    ActionOperator::instance().directPlayAction(*this, command, platform::CallFunc::create([self] {
        if (auto toast = self.lock())
            toast->openTimer();
    }));
}

void XToast::openTimer()
{
    // Without a duration there is no timer, and the toast stays until something else removes it. A
    // timer already running is left alone.
    if (duration_ <= 0 || timer_)
        return;
    std::weak_ptr<XToast> self = weakSelf();
    // Shared so that the count carries over from tick to tick; with a duration of 2 and ticks of
    // 1/60 the toast closes after about 120 of them.
    auto shown = std::make_shared<double>(0);
    timer_ = platform::Director::instance().getScheduler().scheduleRepeat(
        [self, shown](double dt) {
            auto toast = self.lock();
            if (!toast)
                return;
            *shown += dt;
            if (*shown >= toast->duration_) {
                // Cancelled and cleared before close, because onNodeExit would otherwise cancel
                // the same timer again; the local toast pointer keeps the object alive meanwhile.
                platform::Director::instance().getScheduler().cancel(*toast->timer_);
                toast->timer_.reset();
                toast->close();
            }
        },
        TIMER_INTERVAL);
}

void XToast::close()
{
    fade(false);
    if (!moveoutAction_) {
        removeFromParent(true);
        return;
    }
    ActionPlayCommand command;
    command.ActionSequenceId = moveoutAction_;
    command.delayPlayTime = 0;
    std::weak_ptr<XToast> self = weakSelf();
    ActionOperator::instance().directPlayAction(*this, command, platform::CallFunc::create([self] {
        if (auto toast = self.lock())
            toast->removeFromParent(true);
    }));
}

void XToast::onNodeExit()
{
    // Reset before the callback runs, so a callback that shows the toast again finds timer_ empty.
    if (timer_) {
        platform::Director::instance().getScheduler().cancel(*timer_);
        timer_.reset();
    }
    if (exitCallBack_)
        exitCallBack_();
}

void XToast::freeObject()
{
    removeFromParent(true);
    removeAllChildren(true);
    // This may drop the last reference, so no member may be touched after it.
    keptAlive().erase(shared_from_this());
}
