#pragma once

#include <optional>

#include "platform/core/Geometry.h"
#include "platform/core/Node.h"
#include "platform/render/ScrollView.h"

// Layout debugging overlays: a half-transparent tinted box over a node's content
// or over a scroll view's visible rectangle.
class DebugHelper {
public:
    static constexpr const char* OVERLAY_FRAME = "white.png";

    // The overlay, or null when the frame "white.png" is not loaded.
    static platform::NodePtr showDebugNode(platform::Node& node, std::optional<platform::Color3B> color = std::nullopt);
    static platform::NodePtr showScrollViewViewRect(platform::ScrollView& scrollView,
                                                    std::optional<platform::Color3B> color = std::nullopt);

private:
    static platform::NodePtr overlay(std::optional<platform::Color3B> color);
};
