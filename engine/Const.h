/*
 * Compile-time colours and anchor points for any file that includes this header. Colour components
 * run from 0 to 255, and only the background colour carries an alpha, here fully opaque. Anchors
 * are fractions of width and height, with (0, 0) at the bottom left and 0.5 in the middle.
 */
#pragma once

#include "platform/core/Geometry.h"

// Shared colours and anchor points.
namespace Const {

inline constexpr platform::Color4B BACKGROUND_COLOR{10, 10, 10, 255};
inline constexpr platform::Vec2 AP_CENTER{0.5f, 0.5f};
inline constexpr platform::Vec2 AP_BOTTOM_LEFT{0, 0};
inline constexpr platform::Vec2 AP_BOTTOM_CENTER{0.5f, 0};
inline constexpr platform::Vec2 AP_CENTER_LEFT{0, 0.5f};
inline constexpr platform::Vec2 AP_CENTER_RIGHT{1, 0.5f};
inline constexpr platform::Color3B BLUE{0, 0, 255};
inline constexpr platform::Color3B GREEN{0, 255, 0};
inline constexpr platform::Color3B PINK{255, 0, 255};
inline constexpr platform::Color3B WHITE1{233, 233, 233};
inline constexpr platform::Color3B RED{255, 0, 0};
inline constexpr platform::Color3B BACKCOLOR{26, 42, 86};
inline constexpr platform::Color3B BLACK{0, 0, 0};
inline constexpr platform::Color3B GOLDEN{255, 215, 0};
inline constexpr platform::Color3B GOLDEN2{212, 85, 0};
inline constexpr platform::Color3B GREEN2{190, 237, 241};

} // namespace Const
