/*
 * Turns taps and drags into touch events for the director's dispatcher, stepping the simulated
 * clock in between. Every gesture ends with the finger up and no frame after it, so effects that
 * need a frame appear once the caller steps the clock.
 */
#include "app/drive/ScreenFinger.h"

#include "engine/UiLayoutParser.h"
#include "platform/core/Director.h"

#include <algorithm>
#include <cmath>

void ScreenFinger::tap(platform::Vec2 point)
{
    platform::Director& director = platform::Director::instance();
    director.getTouchDispatcher().touchBegan(point);
    // Gives the game one frame with the finger down before it lifts.
    director.step(platform::Director::kFrameDt);
    director.getTouchDispatcher().touchEnded(point);
}

void ScreenFinger::tapCentre(const platform::Node& node)
{
    const platform::Size size = node.getContentSize();
    tap(node.convertToWorldSpace(platform::Vec2{size.width / 2, size.height / 2}));
}

void ScreenFinger::drag(platform::Vec2 from, platform::Vec2 to, double seconds)
{
    platform::Director& director = platform::Director::instance();
    platform::TouchDispatcher& touches = director.getTouchDispatcher();
    // Rounds up, with at least one move: a time of 2.5 frames gives 3 moves, at t = 1/3, 2/3 and
    // 1, and zero seconds gives a single move straight to the end.
    const int frames = std::max(1, static_cast<int>(std::ceil(seconds / platform::Director::kFrameDt)));
    touches.touchBegan(from);
    for (int frame = 1; frame <= frames; ++frame) {
        director.step(platform::Director::kFrameDt);
        const float t = static_cast<float>(frame) / static_cast<float>(frames);
        touches.touchMoved(platform::Vec2{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    touches.touchEnded(to);
}

platform::Vec2 ScreenFinger::fromDesign(platform::Vec2 design)
{
    return {static_cast<float>(UiLayoutParser::ScaleX(design.x)), static_cast<float>(UiLayoutParser::ScaleY(design.y))};
}
