#pragma once

#include <cairo.h>

#include <map>
#include <string>

namespace artgen {

// A mock board drawn from the generated frames the way the level scene lays them out, for reviewing how
// tiles, cell backs, pieces and obstacles look together.
class BoardPreview {
public:
    struct FrameSource {
        std::string image;
        int x, y, w, h;
    };
    static constexpr int kHeight = 900;

    static void draw(cairo_t* cr, const std::map<std::string, FrameSource>& frames);
};

}  // namespace artgen
