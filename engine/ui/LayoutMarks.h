#pragma once

#include <optional>
#include <string>

#include "platform/core/Node.h"

// Texels per design unit of a sprite frame. Our sheets are drawn at the 1080 x 1920
// design resolution, so every frame has 1; nine-slice sprites divide by it.
inline constexpr double FRAME_AUTHORING_SCALE = 1;

// The fields the layout code keeps on a node beside the engine's own: what made
// it, its base scale and home position, and the marks the sizing rule and the
// property commands read.
struct LayoutMarks {
    std::string type;
    std::optional<std::string> subtype;
    std::optional<std::string> name;
    std::optional<std::string> actionName;

    std::optional<double> originalX, originalY;        // base scale
    std::optional<double> posX, posY;                  // home position
    std::optional<double> originalWidth, originalHeight;
    std::optional<int> zorder;

    bool isFitParentWidth = false;
    bool isFitParentHeight = false;
    bool isSameScale = false;
    bool samescale = false;
    bool isSprite = false;
    bool isBackground = false;
    bool isAnimation = false;
    bool isScale9Sprite = false;
    bool isRepeatSprite = false;
    bool isLineNode = false;
    bool isStrokeTTFFont = false;
    bool isXBMPLabel = false;
    bool isAtlasLabel = false;

    // The record of a node, made on first use; lives as long as the node.
    static LayoutMarks& of(const platform::Node& node);
    // The record when the node has one.
    static LayoutMarks* find(const platform::Node& node);
};
