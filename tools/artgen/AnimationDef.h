#pragma once

#include <cairo.h>

#include <functional>
#include <optional>
#include <string>

namespace artgen {

// Draws frame `index` of `count`; t = index / count, so a looping animation wraps smoothly.
using FrameDrawFn = std::function<void(cairo_t* cr, double w, double h, double t)>;

struct AnimationDef {
    std::string name;
    int frameCount = 1;
    double fps = 12;
    int width = 120;
    int height = 120;
    std::optional<double> showtime;
    FrameDrawFn draw;
};

}  // namespace artgen
