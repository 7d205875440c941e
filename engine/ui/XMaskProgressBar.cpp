/*
 * Shows progress by uncovering a picture over a background, with either a clipped mask or a radial
 * timer. create() picks the form once, and later calls tell the two apart by whether timer_
 * exists. setProgress turns percent into a fraction, which places the mask or sets the timer and
 * then decides which callback runs. maskAt holds the geometry for the mask form.
 */
#include "engine/ui/XMaskProgressBar.h"

#include <algorithm>
#include <stdexcept>

#include "engine/UiLayoutParser.h"
#include "engine/ui/CommonPlacement.h"
#include "engine/ui/LayoutMarks.h"

using platform::Vec2;

namespace {

platform::SpritePtr spriteOf(const std::string& frame)
{
    platform::SpritePtr sprite = platform::Sprite::createWithSpriteFrameName(frame);
    if (!sprite)
        throw std::runtime_error("progress bar frame not found: " + frame);
    LayoutMarks::of(*sprite).isSprite = true;
    return sprite;
}

struct MaskPlacement {
    Vec2 anchor;
    Vec2 position;   // in the clipping box of w x h
    float rotation;  // degrees clockwise
};

// Where the mask stands at progress p in direction dir.
MaskPlacement maskAt(int dir, double p, float w, float h)
{
    const auto fp = static_cast<float>(p);
    switch (dir) {
    // The mask's leading edge crosses the box and uncovers what it has passed. With w 200 and p
    // 0.25, its left edge stands at 50 and the left 50 units show; in case 1 its right edge stands
    // at 150 and the right 50 show.
    case 0: return {{0, 0.5f}, {w * fp, h / 2}, 0};
    case 1: return {{1, 0.5f}, {w - w * fp, h / 2}, 0};
    // With y up, case 2 lowers the mask's top edge and uncovers from the top; case 3 raises its
    // bottom edge and uncovers from the bottom.
    case 2: return {{0.5f, 1}, {w / 2, h - h * fp}, 0};
    case 3: return {{0.5f, 0}, {w / 2, h * fp}, 0};
    // The mask turns about the middle of the box's top edge. At p 0 it hangs over the box, at 0.5
    // it has swung 90 degrees to the left and frees the right half, and at 1 it stands above the
    // box.
    case 4: return {{0.5f, 1}, {w / 2, h}, 180 * fp};
    case 5: return {{0.5f, 1}, {w / 2, h}, -180 * fp};
    case 6: return {{0.5f, 0}, {w / 2, 0}, 180 * fp};
    default: return {{0.5f, 0}, {w / 2, 0}, -180 * fp};
    }
}

}  // namespace

XMaskProgressBarPtr XMaskProgressBar::create(const std::string& bgPic, const std::string& progressPic,
                                             const std::string& maskPic, int dir)
{
    auto bar = std::make_shared<XMaskProgressBar>();
    bar->bgpic_ = spriteOf(bgPic);
    bar->progresspic_ = spriteOf(progressPic);
    bar->dir_ = dir;
    // The radial form does not look up maskPic, so the name may be unknown there.
    if (dir == PROGRESSBAR_PROGRESSTIMER_RADIAL)
        bar->buildRadialForm();
    else
        bar->buildMaskForm(maskPic);
    bar->reset();
    return bar;
}

void XMaskProgressBar::buildMaskForm(const std::string& maskPic)
{
    maskSprite_ = spriteOf(maskPic);
    addChild(bgpic_);
    setAnchorPoint({0.5f, 0.5f});
    progresspic_->setAnchorPoint({0.5f, 0.5f});
    const platform::Size size = progresspic_->getContentSize();
    Common::setSpriteSize(*bgpic_, size.width, size.height);
    Common::setSpriteSize(*progresspic_, size.width, size.height);
    Common::setSpriteSize(*maskSprite_, size.width * 2, size.height);
    setContentSize(size);
    Common::alignCenterWithNode(*bgpic_, *this);

    platform::NodePtr stencil = platform::Node::create();
    clippingNode_ = platform::ClippingNode::create(stencil);
    clippingNode_->setInverted(true);
    clippingNode_->setContentSize(size);
    clippingNode_->setAnchorPoint({0.5f, 0.5f});
    Common::alignCenterWithNode(*clippingNode_, *this);
    stencil->addChild(maskSprite_);
    clippingNode_->addChild(progresspic_);
    Common::alignCenterWithNode(*progresspic_, *clippingNode_);
    addChild(clippingNode_, 1);
}

void XMaskProgressBar::buildRadialForm()
{
    addChild(bgpic_);
    setAnchorPoint({0.5f, 0.5f});
    progresspic_->setAnchorPoint({0.5f, 0.5f});
    const platform::Size size = progresspic_->getContentSize();
    Common::setSpriteSize(*bgpic_, size.width, size.height);
    Common::setSpriteSize(*progresspic_, size.width, size.height);
    setContentSize(size);
    Common::alignCenterWithNode(*bgpic_, *this);
    timer_ = platform::ProgressTimer::create(progresspic_);
    timer_->setType(platform::ProgressTimer::Type::Radial);
    timer_->setReverseDirection(true);
    timer_->setPosition(progresspic_->getPosition());
    addChild(timer_, 1);
}

void XMaskProgressBar::setProgress(double progress)
{
    progress_ = std::clamp(progress / 100, 0.0, 1.0);
    // Drawn before notifying, so the callbacks find the bar and getProgress() up to date.
    showProgress(progress_);
    notifyUpdate(progress_);
}

void XMaskProgressBar::showProgress(double p)
{
    if (isRadial()) {
        // Progress 25 arrives as 0.25 and sets the timer to 75.
        timer_->setPercentage(static_cast<float>((1 - p) * 100));
        return;
    }
    const platform::Size box = clippingNode_->getContentSize();
    const MaskPlacement placement = maskAt(dir_, p, box.width, box.height);
    if (dir_ <= PROGRESSBAR_DIRECTION_BOTTOMY_MASK) {
        maskSprite_->setAnchorPoint(placement.anchor);
        maskSprite_->setPosition(placement.position);
    } else {
        // The angle is enough here, because setMaskProcessPicPos has already set the anchor and
        // the pivot point.
        maskSprite_->setRotation(placement.rotation);
    }
}

void XMaskProgressBar::notifyUpdate(double progress)
{
    // Expects the fraction, not percent. At 1 the percent callback is skipped even when no full
    // callback is set, and repeated updates at 1 call the full one again.
    if (progress >= 1) {
        if (fullfuction_)
            fullfuction_();
    } else if (percentfuntion_) {
        percentfuntion_();
    }
}

void XMaskProgressBar::setCallback(std::function<void()> fullfuction, std::function<void()> percentfuntion)
{
    fullfuction_ = std::move(fullfuction);
    percentfuntion_ = std::move(percentfuntion);
}

void XMaskProgressBar::reset()
{
    progress_ = 0;
    setMaskProcessPicPos();
}

void XMaskProgressBar::setMaskProcessPicPos()
{
    if (isRadial()) {
        timer_->setPercentage(100);
        return;
    }
    const platform::Size box = clippingNode_->getContentSize();
    const MaskPlacement start = maskAt(dir_, 0, box.width, box.height);
    maskSprite_->setAnchorPoint(start.anchor);
    maskSprite_->setPosition(start.position);
}

void XMaskProgressBar::setSize(double width, double height)
{
    const double scale = UiLayoutParser::MinScale;
    Common::setSize(*bgpic_, width, height);
    if (isRadial()) {
        Common::setSize(*this, width, height);
        Common::setSpriteSize(*timer_, width * scale, height * scale);
        Common::alignCenterWithNode(*bgpic_, *this);
        timer_->setPosition(bgpic_->getPosition());
        return;
    }
    Common::setSize(*progresspic_, width, height);
    Common::setSize(*maskSprite_, width * 2, height);
    // Set directly rather than through Common::setSize, so the design units are scaled here: width
    // 300 at scale 0.5 gives 150.
    clippingNode_->setContentSize({static_cast<float>(width * scale), static_cast<float>(height * scale)});
    Common::setSize(*this, width, height);
    Common::alignCenterWithNode(*bgpic_, *this);
    Common::alignCenterWithNode(*clippingNode_, *this);
    Common::alignCenterWithNode(*progresspic_, *clippingNode_);
    // Reads the clipping node's new size, so it must follow the resize. Call setProgress
    // afterwards to place a sliding mask for the wanted progress.
    setMaskProcessPicPos();
}
