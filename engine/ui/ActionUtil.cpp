/*
 * Flies one node to another along a Bezier curve and can call a function at the end. Both entry
 * points work out start and target in world space, choose a bend point there, and leave it to fly
 * to convert the bend to the moving node's parent space and run the action.
 */
#include "engine/ui/ActionUtil.h"

#include <stdexcept>
#include <vector>

#include "engine/ui/CommonPlacement.h"
#include "platform/core/Actions.h"

using platform::Vec2;

namespace {

const platform::Node& parentOf(const platform::Node& moving)
{
    if (!moving.getParent())
        throw std::logic_error("ActionUtil: both nodes of a flight must have a parent");
    return *moving.getParent();
}

}  // namespace

// Shifts the start by half a screen towards the target, or the other way if that would leave the
// screen. On a width of 640, going left from 500 bends at 180, but from 200 it bends at 520, as
// 200 - 320 is below 0.
Vec2 ActionUtil::bendPoint(Vec2 startWorld, Vec2 targetWorld, double screenWidth)
{
    const double half = screenWidth / 2;
    double x = startWorld.x;
    if (startWorld.x > targetWorld.x)
        x = x - half < 0 ? x + half : x - half;
    else
        x = x + half > screenWidth ? x - half : x + half;
    return {static_cast<float>(x), startWorld.y};
}

// The vertical counterpart, with the shift chosen by the caller: on a height of 960 with distance
// 300, going up from 800 bends at 500, as 1100 is too high.
Vec2 ActionUtil::bendPointY(Vec2 startWorld, Vec2 targetWorld, double distance, double screenHeight)
{
    double y = startWorld.y;
    if (startWorld.y > targetWorld.y)
        y = y - distance < 0 ? y + distance : y - distance;
    else
        y = y + distance > screenHeight ? y - distance : y + distance;
    return {startWorld.x, static_cast<float>(y)};
}

void ActionUtil::NodeFlyToNode(platform::Node& moving, const platform::Node& target, std::optional<double> duration,
                               std::function<void()> endFunction, std::optional<double> endDelay)
{
    const platform::Node& parent = parentOf(moving);
    // The end must be in the space of the moving node's parent, since that is where its position
    // is set.
    const Vec2 end = Common::NodeSpaceToNodeSpace(target, parent);
    const Vec2 startWorld = parent.convertToWorldSpace(moving.getPosition());
    const Vec2 targetWorld = parentOf(target).convertToWorldSpace(target.getPosition());
    fly(moving, end, bendPoint(startWorld, targetWorld, Common::getWinWidth()), duration.value_or(1),
        std::move(endFunction), endDelay);
}

void ActionUtil::NodeFlyToNodeY(platform::Node& moving, const platform::Node& target, double duration, double distance,
                                std::function<void()> endFunction)
{
    const platform::Node& parent = parentOf(moving);
    const Vec2 end = Common::NodeSpaceToNodeSpace(target, parent);
    const Vec2 startWorld = parent.convertToWorldSpace(moving.getPosition());
    const Vec2 targetWorld = parentOf(target).convertToWorldSpace(target.getPosition());
    fly(moving, end, bendPointY(startWorld, targetWorld, distance, Common::getWinHeight()), duration,
        std::move(endFunction), std::nullopt);
}

void ActionUtil::fly(platform::Node& moving, Vec2 end, Vec2 bendWorld, double duration,
                     std::function<void()> endFunction, std::optional<double> endDelay)
{
    const platform::Node& parent = *moving.getParent();
    // All three points are in the parent's space, and the first is the node's present position.
    const platform::BezierConfig curve{moving.getPosition(), parent.convertToNodeSpace(bendWorld), end};
    std::vector<platform::FiniteTimeActionPtr> steps{platform::BezierTo::create(duration, curve)};
    // The delay only postpones the end function, so without a function it is ignored.
    if (endFunction) {
        if (endDelay)
            steps.push_back(platform::DelayTime::create(*endDelay));
        steps.push_back(platform::CallFunc::create(std::move(endFunction)));
    }
    moving.runAction(platform::Sequence::create(std::move(steps)));
}
