#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Node.h"

// One finger on the screen, through the director's touch dispatcher, on the simulated clock.
// Points are in screen pixels.
class ScreenFinger {
public:
    // Down, one frame, up.
    static void tap(platform::Vec2 point);
    // A tap at the centre of the node's box.
    static void tapCentre(const platform::Node& node);
    // Down at `from`, then a move each frame along the line for `seconds`, up at `to`.
    static void drag(platform::Vec2 from, platform::Vec2 to, double seconds);
    // A point of the layout's design resolution on the screen.
    static platform::Vec2 fromDesign(platform::Vec2 design);
};
