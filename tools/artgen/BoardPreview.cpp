/*
 * Composes a sample board from frames that already exist as regions of image files. The draw
 * method walks the fixed layout in passes: background, rim tiles at the cell corners, cells with
 * their contents, walls, then loose pictures to the right. Each picture goes through the Blitter,
 * which looks its name up in the caller's map, loads the image once and paints just that frame's
 * region. The passes overlap on purpose, so their order matters.
 */
#include "tools/artgen/BoardPreview.h"

#include <memory>
#include <stdexcept>

namespace artgen {

namespace {

constexpr int kColumns = 9, kRows = 10, kCell = 80;
// Row 1 is the hidden spawn row; '.' is a gap, letters pick what stands on the cell.
const char* kLayout[kRows] = {
    ".........",
    "..aabcd..",
    ".abcdefa.",
    "abcLdeIab",
    "bcdeGfabc",
    "cdeRCabcd",
    "defaBMcde",
    ".faXbcdJ.",
    "..bcdef..",
    "...cde...",
};

// Borrows the context and the frame map, so both must outlive it. The loaded images belong to it
// and are released with it.
class Blitter {
public:
    Blitter(cairo_t* cr, const std::map<std::string, BoardPreview::FrameSource>& frames) : cr_(cr), frames_(frames) {}

    // Draws a frame centred on (cx, cy) scaled to w x h; a missing frame is skipped (the asset check names it).
    void put(const std::string& name, double cx, double cy, double w, double h) {
        auto it = frames_.find(name);
        if (it == frames_.end()) return;
        const auto& f = it->second;
        cairo_surface_t* img = image(f.image);
        cairo_save(cr_);
        cairo_translate(cr_, cx - w / 2, cy - h / 2);
        // From here on units are frame pixels, so f.w and f.h must not be zero. A frame 160 wide
        // drawn at w = 80 gets a scale of 0.5.
        cairo_scale(cr_, w / f.w, h / f.h);
        cairo_rectangle(cr_, 0, 0, f.w, f.h);
        // Without the clip, neighbouring frames of the same sheet would show around this one.
        cairo_clip(cr_);
        cairo_set_source_surface(cr_, img, -f.x, -f.y);
        cairo_paint(cr_);
        cairo_restore(cr_);
    }

private:
    cairo_surface_t* image(const std::string& path) {
        auto& slot = images_[path];
        // cairo returns an error surface rather than null when loading fails, so a bad file is not
        // tried again.
        if (!slot) slot.reset(cairo_image_surface_create_from_png(path.c_str()), cairo_surface_destroy);
        return slot.get();
    }

    cairo_t* cr_;
    const std::map<std::string, BoardPreview::FrameSource>& frames_;
    std::map<std::string, std::shared_ptr<cairo_surface_t>> images_;
};

// Positions outside the layout count as gaps, which lets the corner loop ask for row 0 or column
// 10.
bool onBoard(int row, int col) {  // 1-based
    return row >= 1 && row <= kRows && col >= 1 && col <= kColumns && kLayout[row - 1][col - 1] != '.';
}

std::string pieceOf(char c) {
    switch (c) {
        case 'C': return "1007";
        case 'G': return "1001-1";
        case 'M': return "1103";
        case 'X': return "boom_1003";
        case 'J': return "1104";
        case 'B': return "1002";
        // Lower-case letters cycle through six names: 'a' gives 1001, 'c' gives 1003, 'f' gives
        // 1006.
        default: return std::to_string(1001 + (c - 'a') % 6);
    }
}

}  // namespace

void BoardPreview::draw(cairo_t* cr, const std::map<std::string, FrameSource>& frames) {
    Blitter blit(cr, frames);
    cairo_save(cr);
    cairo_translate(cr, 40, 40);
    // The background reaches 30 pixels past the board on each side; with the offset of 40 it spans
    // y 10 to 870, inside kHeight.
    blit.put("game_bg.png", kColumns * kCell / 2.0, kRows * kCell / 2.0, kColumns * kCell + 60, kRows * kCell + 60);
    // Loops over cell corners, one more than cells each way; corner (row, col) is the top left of
    // that cell. At (2, 3) only the cell below right is filled, so the mask is 8 and Tile_8.png is
    // centred on (160, 80).
    for (int col = 1; col <= kColumns + 1; ++col) {
        for (int row = 1; row <= kRows + 1; ++row) {
            int mask = (row > 2 && onBoard(row - 1, col - 1)) + 2 * (row > 2 && onBoard(row - 1, col)) +
                       4 * onBoard(row, col - 1) + 8 * onBoard(row, col);
            if (mask == 0 || mask == 15) continue;
            blit.put("Tile_" + std::to_string(mask) + ".png", (col - 1) * kCell, (row - 1) * kCell, kCell + 1, kCell + 1);
        }
    }
    int counter = 0;
    for (int row = 1; row <= kRows; ++row) {
        for (int col = 1; col <= kColumns; ++col) {
            // Counted before the gap test, so gaps do not shift the shades of the cells after
            // them.
            counter += (col == 1) ? 2 : 1;
            if (!onBoard(row, col)) continue;
            double cx = (col - 0.5) * kCell, cy = (row - 0.5) * kCell;
            blit.put(counter % 2 ? "lightgrid.png" : "darkgrid.png", cx, cy, kCell, kCell);
            char c = kLayout[row - 1][col - 1];
            if (c == 'I') blit.put("6108", cx, cy, kCell, kCell);
            if (c == 'R') blit.put("6110", cx, cy, kCell, kCell);
            blit.put(pieceOf(c == 'L' || c == 'I' || c == 'R' ? 'c' : c), cx, cy, kCell * 0.92, kCell * 0.92);
            if (c == 'L') blit.put("6104", cx, cy, kCell, kCell);
            if (c == 'B') blit.put("removeRow", cx, cy, kCell, kCell);
        }
    }
    // Centred on the bottom edge of row 6 in column 5; the next one sits on the right edge of
    // column 6 in row 5.
    blit.put("horizon.png", 4.5 * kCell, 6 * kCell, kCell, kCell * 0.2);
    blit.put("verticle.png", 6 * kCell, 4.5 * kCell, kCell * 0.2, kCell);
    // loose pictures to judge against the board
    const char* extras[] = {"6102", "6103", "6109", "6105", "chocolatemaker", "drop", "6101", "transport1", "transport2",
                            "6111", "1101", "1102", "removeCol", "removeMatrix", "1009", "1002-2"};
    for (int i = 0; i < 16; ++i) {
        double x = kColumns * kCell + 120 + (i % 4) * 110, y = 60 + (i / 4) * 110;
        blit.put("darkgrid.png", x, y, kCell, kCell);
        blit.put(extras[i], x, y, kCell, kCell);
    }
    blit.put("cartoonNormal", kColumns * kCell + 340, 640, 260, 260);
    cairo_restore(cr);
}

}  // namespace artgen
