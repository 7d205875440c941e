/*
 * Adds the social pictures to a frame list, each as a name, a size and a drawing function that
 * works from the size it is handed.
 */
#include "tools/artgen/SocialArt.h"

#include "tools/artgen/Painter.h"
#include "tools/artgen/UiArt.h"

namespace artgen {

namespace {

namespace U = UiArt;

// Strokes one path twice, the wide dark line first and the narrower coloured one over it. At 110
// wide the lines are 12.1 and 7.7, which leaves a dark edge of 2.2 on both sides. Nothing is
// painted inside the ring.
void frameRing(cairo_t* cr, double w, double h, const Color& c) {
    Painter::roundedRect(cr, w * 0.05, h * 0.05, w * 0.9, h * 0.9, w * 0.2);
    Painter::setColor(cr, c.darker(0.35));
    cairo_set_line_width(cr, w * 0.11);
    cairo_stroke_preserve(cr);
    Painter::setColor(cr, c);
    cairo_set_line_width(cr, w * 0.07);
    cairo_stroke(cr);
}

}  // namespace

void SocialArt::addFrames(std::vector<Frame>& f) {
    f.emplace_back("photo_frame_virtual.png", 110, 110,
                   [](cairo_t* cr, double w, double h) { frameRing(cr, w, h, U::Palette::kGold); });
    f.emplace_back("rank_name_plate.png", 140, 40, [](cairo_t* cr, double w, double h) {
        // At height 40 the radius is 18 on a shape 38 high, so the ends are almost half circles.
        Painter::roundedRect(cr, 1, 1, w - 2, h - 2, h * 0.45);
        Painter::fillVertical(cr, 0, h, Color::hex(0x1E88E5), Color::hex(0x1565C0));
    });
    f.emplace_back("rank_login_button.png", 170, 100, [](cairo_t* cr, double w, double h) {
        U::button(cr, w, h, Color::hex(0x3B5998), "Log in");
    });
    f.emplace_back("rank_gift_mark.png", 100, 100,
                   [](cairo_t* cr, double w, double h) { U::badge(cr, w, h, "GIFT", U::Palette::kRed); });
}

}  // namespace artgen
