#pragma once

#include <functional>
#include <optional>

#include "platform/core/Node.h"

// Curved flights of a node to another node's place, which may lie under another
// parent: a cubic curve through a bend half a screen to the side (or a given
// distance up or down).
class ActionUtil {
public:
    // Both nodes must have a parent (std::logic_error otherwise).
    static void NodeFlyToNode(platform::Node& moving, const platform::Node& target, std::optional<double> duration,
                              std::function<void()> endFunction = {}, std::optional<double> endDelay = std::nullopt);
    static void NodeFlyToNodeY(platform::Node& moving, const platform::Node& target, double duration, double distance,
                               std::function<void()> endFunction = {});
    // The bend of NodeFlyToNode in world space.
    static platform::Vec2 bendPoint(platform::Vec2 startWorld, platform::Vec2 targetWorld, double screenWidth);
    static platform::Vec2 bendPointY(platform::Vec2 startWorld, platform::Vec2 targetWorld, double distance,
                                     double screenHeight);

    static void removeSelf(platform::Node& node) { node.removeFromParent(false); }
    static void hideSelf(platform::Node& node) { node.setVisible(false); }

private:
    static void fly(platform::Node& moving, platform::Vec2 end, platform::Vec2 bendWorld, double duration,
                    std::function<void()> endFunction, std::optional<double> endDelay);
};
