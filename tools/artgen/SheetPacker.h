#pragma once

#include "tools/artgen/Frame.h"

#include <vector>

namespace artgen {

struct Placement {
    const Frame* frame;
    int x, y;
};

struct PackedSheet {
    int width = 0, height = 0;
    std::vector<Placement> placements;  // in the order of the frames given
};

// Shelf packer: tallest frames first, rows left to right, a gap between frames so filtering never bleeds.
// Of the page widths up to maxWidth it keeps the page of fewest pixels with no side past maxWidth
// (what GPUs take), the squarer of equals: a sheet is decoded whole, so every spare pixel costs
// loading time and memory.
class SheetPacker {
public:
    static constexpr int kGap = 2;
    static PackedSheet pack(const std::vector<Frame>& frames, int maxWidth = 4096);

private:
    static PackedSheet packAtWidth(const std::vector<Frame>& frames, int width);
};

}  // namespace artgen
