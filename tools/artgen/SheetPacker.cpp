/*
 * Lays out the whole set of frames once per candidate width and keeps the best-ranked page. The
 * placements point at the caller's frames instead of copying them, so that vector must outlive the
 * result. No frames gives a 1 by 1 page without placements.
 */
#include "tools/artgen/SheetPacker.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace artgen {

PackedSheet SheetPacker::pack(const std::vector<Frame>& frames, int maxWidth) {
    int widest = 1;
    for (const Frame& f : frames) widest = std::max(widest, f.width());
    PackedSheet best;
    // The widest frame sets the first width, then come larger multiples of 256: a widest frame of
    // 300 tries 300, 512, 768 and on up to maxWidth.
    std::vector<int> widths{widest};
    for (int width = 256; width <= std::max(maxWidth, widest); width += 256) {
        if (width > widest) widths.push_back(width);
    }
    for (int width : widths) {
        PackedSheet candidate = packAtWidth(frames, width);
        auto side = [](const PackedSheet& s) { return std::max(s.width, s.height); };
        auto rank = [&](const PackedSheet& s) {
            return std::tuple(side(s) > std::max(maxWidth, widest), long(s.width) * s.height, side(s));
        };
        if (best.placements.empty() || rank(candidate) < rank(best)) {
            best = std::move(candidate);
        }
    }
    return best;
}

PackedSheet SheetPacker::packAtWidth(const std::vector<Frame>& frames, int width) {
    PackedSheet sheet;
    std::vector<size_t> order(frames.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return frames[a].height() > frames[b].height(); });

    std::vector<Placement> placed(frames.size(), Placement{nullptr, 0, 0});
    int x = 0, y = 0, rowHeight = 0, usedWidth = 0;
    for (size_t i : order) {
        const Frame& f = frames[i];
        if (x > 0 && x + f.width() > width) {
            x = 0;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        // Stored by the original index, so sorting by height does not change the order the caller
        // sees.
        placed[i] = Placement{&f, x, y};
        x += f.width() + kGap;
        // Leaves out the gap after the last frame: widths 100 and 50 use 152, not 154.
        usedWidth = std::max(usedWidth, x - kGap);
        rowHeight = std::max(rowHeight, f.height());
    }
    sheet.width = std::max(usedWidth, 1);
    sheet.height = std::max(y + rowHeight, 1);
    sheet.placements = std::move(placed);
    return sheet;
}

}  // namespace artgen
