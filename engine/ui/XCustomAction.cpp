/*
 * Moves or scales a node frame by frame, waits, calls a function or detaches the node.
 * startWithTarget records the node and the starting values; update then passes frame times to the
 * step override until it returns true, and keeps that result. Work that takes no time is done at
 * the start, so the first update merely reports it finished.
 */
#include "engine/ui/XCustomAction.h"

#include <algorithm>
#include <cmath>

namespace {

// Snaps when the distance left after the step is no longer than the step: from 0 with step 3 and
// end 10 the results are 3, 6, 10. The step's sign must point at the end.
float towards(float from, float step, float end)
{
    const float next = from + step;
    return std::fabs(end - next) <= std::fabs(step) ? end : next;
}

}  // namespace

void XCustomAction::startWithTarget(platform::Node& node)
{
    // Held weakly, so a waiting action does not keep its node alive.
    target_ = node.weak_from_this();
    started_ = true;
}

std::optional<bool> XCustomAction::update(double dt)
{
    if (!started_)
        return std::nullopt;
    if (!done_)
        done_ = step(dt);
    return done_;
}

std::shared_ptr<XMoveTo> XMoveTo::create(double duration, float x, float y)
{
    return std::make_shared<XMoveTo>(duration, platform::Vec2(x, y));
}

void XMoveTo::startWithTarget(platform::Node& node)
{
    XCustomAction::startWithTarget(node);
    start_ = node.getPosition();
    elapsed_ = 0;
}

bool XMoveTo::step(double dt)
{
    elapsed_ += dt;
    // A zero duration gives 1, which avoids the division and jumps to the end on the first update;
    // the cap stops a long frame from overshooting.
    const double t = duration_ > 0 ? std::min(elapsed_ / duration_, 1.0) : 1.0;
    if (targetAlive())
        target().setPosition(start_ + (end_ - start_) * static_cast<float>(t));
    return elapsed_ >= duration_;
}

std::shared_ptr<XScaleTo> XScaleTo::create(double duration, float scaleX, float scaleY)
{
    return std::make_shared<XScaleTo>(duration, scaleX, scaleY);
}

void XScaleTo::startWithTarget(platform::Node& node)
{
    XCustomAction::startWithTarget(node);
    startX_ = node.getScaleX();
    startY_ = node.getScaleY();
    elapsed_ = 0;
}

bool XScaleTo::step(double dt)
{
    elapsed_ += dt;
    const auto t = static_cast<float>(duration_ > 0 ? std::min(elapsed_ / duration_, 1.0) : 1.0);
    if (targetAlive())
        target().setScale(startX_ + (endX_ - startX_) * t, startY_ + (endY_ - startY_) * t);
    return elapsed_ >= duration_;
}

std::shared_ptr<XDelayTime> XDelayTime::create(double duration) { return std::make_shared<XDelayTime>(duration); }

bool XDelayTime::step(double dt)
{
    elapsed_ += dt;
    return elapsed_ >= duration_;
}

std::shared_ptr<XCallFunc> XCallFunc::create(std::function<void()> function)
{
    return std::make_shared<XCallFunc>(std::move(function));
}

void XCallFunc::startWithTarget(platform::Node& node)
{
    XCustomAction::startWithTarget(node);
    if (function_)
        function_();
}

std::shared_ptr<XRemoveSelf> XRemoveSelf::create(bool cleanup) { return std::make_shared<XRemoveSelf>(cleanup); }

void XRemoveSelf::startWithTarget(platform::Node& node)
{
    XCustomAction::startWithTarget(node);
    // Stays last, because the node may be destroyed here if its parent held the last reference.
    node.removeFromParent(cleanup_);
}

std::shared_ptr<XMoveBy> XMoveBy::create(float stepX, float stepY, float endX, float endY)
{
    return std::make_shared<XMoveBy>(platform::Vec2(stepX, stepY), platform::Vec2(endX, endY));
}

bool XMoveBy::step(double)
{
    if (!targetAlive())
        return true;
    platform::Node& node = target();
    const platform::Vec2 at = node.getPosition();
    node.setPosition(towards(at.x, step_.x, end_.x), towards(at.y, step_.y, end_.y));
    // Exact comparison works because towards() returns the end value itself.
    return node.getPosition() == end_;
}
