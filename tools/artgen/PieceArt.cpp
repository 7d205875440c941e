/*
 * Draws the playing pieces, bombs, gingerbread man and special-piece overlays onto a cairo
 * context. Sizes are fractions of s, which comes from the smaller side of the box, so the art
 * scales with it. Each part traces a path, sets a source and fills or strokes, and later parts
 * cover earlier ones, which makes the order of the calls the stacking order. An index picks the
 * colour and, for pieces, the silhouette, while a phase argument drives the motion. No state is
 * kept between calls, so a frame can be drawn on its own.
 */
#include "tools/artgen/PieceArt.h"

#include "tools/artgen/Painter.h"

#include <cmath>
#include <numbers>

namespace artgen::PieceArt {

namespace P = Painter;
namespace {
// One full turn in radians, so sin(kTau * t) completes one cycle as t goes from 0 to 1.
constexpr double kTau = 2 * std::numbers::pi;

// Traces the silhouette and leaves it as the current path, so the caller can fill it or clip to
// it. Indices outside 0 to 4 give the heart.
void shape(cairo_t* cr, int index, double cx, double cy, double s) {
    switch (index) {
        case 0: P::drop(cr, cx, cy + s * 0.02, s * 0.98); break;
        case 1: P::roundedRect(cr, cx - s * 0.38, cy - s * 0.38, s * 0.76, s * 0.76, s * 0.16); break;
        case 2: P::polygon(cr, cx, cy, 6, s * 0.45, 0); break;
        case 3: P::star(cr, cx, cy + s * 0.03, 5, s * 0.5, s * 0.26, 0); break;
        case 4: P::leaf(cr, cx, cy, s * 0.98); break;
        default: P::heart(cr, cx, cy + s * 0.04, s * 1.02); break;
    }
}

// A small inner emblem reinforces each silhouette.
void emblem(cairo_t* cr, int index, double cx, double cy, double s) {
    // Saving keeps the line width, round cap and pale colour from leaking into later drawing.
    cairo_save(cr);
    P::setColor(cr, Color{1, 1, 1, 0.35});
    cairo_set_line_width(cr, s * 0.04);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Just the hexagon, leaf and square get a mark; other indices draw nothing.
    switch (index) {
        case 2: P::polygon(cr, cx, cy, 6, s * 0.22, 0); cairo_stroke(cr); break;
        case 4:
            cairo_move_to(cr, cx - s * 0.25, cy + s * 0.25);
            cairo_curve_to(cr, cx - s * 0.05, cy, cx + s * 0.1, cy - s * 0.15, cx + s * 0.3, cy - s * 0.3);
            cairo_stroke(cr);
            break;
        case 1: P::roundedRect(cr, cx - s * 0.2, cy - s * 0.2, s * 0.4, s * 0.4, s * 0.08); cairo_stroke(cr); break;
        default: break;
    }
    cairo_restore(cr);
}
}  // namespace

Color colour(int index) {
    static const std::uint32_t rgb[kColours] = {0x13A9ED, 0xF45A01, 0xBD33EB, 0xFFF021, 0x48EB26, 0xFD2A92};
    // Large indices wrap: colour(7) gives slot 1, while shape() draws a heart for 7, so colour and
    // silhouette pair up for 0 to 5 alone. A negative index stays negative under % and would read
    // before the array, so callers must pass 0 or more.
    return Color::hex(rgb[index % kColours]);
}

// The shadow goes first so the body covers its upper part. In a 100 x 100 box s is 92, and the
// shadow is centred at y 88.6 and ends at 96.
void piece(cairo_t* cr, double w, double h, int index) {
    double s = std::min(w, h) * 0.92, cx = w / 2, cy = h / 2;
    P::shadow(cr, cx, cy + s * 0.42, s * 0.36, s * 0.08, 0.35);
    shape(cr, index, cx, cy, s);
    P::fillGlossy(cr, colour(index), cx, cy, s * 0.48, s * 0.045);
    emblem(cr, index, cx, cy, s);
    // The silhouette is traced again to serve as a clip, which keeps the round sheen from spilling
    // past narrower outlines. The restore lifts the clip.
    cairo_save(cr);
    shape(cr, index, cx, cy, s);
    cairo_clip(cr);
    P::sheen(cr, cx, cy, s * 0.48, 0.75);
    cairo_restore(cr);
}

void colourBomb(cairo_t* cr, double w, double h, double spin) {
    // A glass orb with a six-colour pinwheel turning inside.
    double s = std::min(w, h) * 0.9, cx = w / 2, cy = h / 2, r = s * 0.44;
    P::glow(cr, cx, cy, s * 0.56, Color{1, 1, 1, 0.45});
    cairo_arc(cr, cx, cy, r, 0, kTau);
    P::fillGlossy(cr, Color::hex(0x3A2F6B), cx, cy, r, s * 0.04);
    cairo_save(cr);
    // Clipping at 0.9 r trims the blades, which reach out to r, and leaves a dark band of glass
    // around them.
    cairo_arc(cr, cx, cy, r * 0.9, 0, kTau);
    cairo_clip(cr);
    for (int i = 0; i < kColours; ++i) {
        // Blades start 60 degrees apart and spin adds up to one such step. With spin 0.5, blade 1
        // starts at 60 + 30 = 90 degrees and its arc ends at 120. The 6.0 must match kColours.
        double a0 = kTau * (i / 6.0 + spin / 6.0);
        cairo_move_to(cr, cx, cy);
        // The curve bows from the centre to the rim at a0, exactly where the arc begins, so cairo
        // adds no connecting line between them.
        cairo_curve_to(cr, cx + r * 0.5 * std::cos(a0 + 0.9), cy + r * 0.5 * std::sin(a0 + 0.9),
                       cx + r * std::cos(a0 + 0.3), cy + r * std::sin(a0 + 0.3), cx + r * std::cos(a0), cy + r * std::sin(a0));
        cairo_arc(cr, cx, cy, r, a0, a0 + kTau / 12);
        cairo_close_path(cr);
        P::setColor(cr, colour(i).lighter(0.1));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // A five-pointed star repeats every 72 degrees, so a whole spin brings it back onto itself.
    P::star(cr, cx, cy, 5, r * 0.42, r * 0.2, spin * 72);
    P::fillGlossy(cr, Color::hex(0xFFFFFF), cx, cy, r * 0.42, s * 0.02);
    cairo_arc(cr, cx, cy, r, 0, kTau);
    P::setColor(cr, Color{1, 1, 1, 0.5});
    cairo_set_line_width(cr, s * 0.03);
    cairo_stroke(cr);
    P::sheen(cr, cx, cy, r, 0.7);
}

void specialOverlay(cairo_t* cr, double w, double h, int kind, double t) {
    double s = std::min(w, h), cx = w / 2, cy = h / 2;
    // Swings between 0.1 (t = 0.75) and 1.0 (t = 0.25), so the glow dims but never vanishes.
    double pulse = 0.55 + 0.45 * std::sin(kTau * t);
    Color white{1, 1, 1, 0.9};
    if (kind == 2) {
        cairo_save(cr);
        P::scaleAbout(cr, cx, cy, 0.96 + 0.06 * pulse, 0.96 + 0.06 * pulse);
        P::roundedRect(cr, s * 0.1, s * 0.1, s * 0.8, s * 0.8, s * 0.18);
        P::setColor(cr, Color{1, 0.9, 0.3, 0.35 + 0.4 * pulse});
        cairo_set_line_width(cr, s * 0.09);
        // Keeps the path so the narrower white stroke can run down the middle of the yellow one.
        cairo_stroke_preserve(cr);
        P::setColor(cr, white);
        cairo_set_line_width(cr, s * 0.035);
        cairo_stroke(cr);
        for (int i = 0; i < 4; ++i) {
            // i % 2 picks the column and i / 2 the row, so i = 2 lands bottom left.
            double x = (i % 2) ? s * 0.86 : s * 0.14, y = (i / 2) ? s * 0.86 : s * 0.14;
            P::star(cr, x, y, 4, s * 0.09, s * 0.03, 45 * t);
            P::setColor(cr, white);
            cairo_fill(cr);
        }
        cairo_restore(cr);
        return;
    }
    cairo_save(cr);
    if (kind == 1) {
        // Turns the row artwork a quarter turn about the centre to make the column version. Kinds
        // other than 1 and 2 draw it unrotated.
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, kTau / 4);
        cairo_translate(cr, -cx, -cy);
    }
    for (int side = -1; side <= 1; side += 2) {
        double y = cy + side * s * 0.16;
        cairo_rectangle(cr, s * 0.04, y - s * 0.05, s * 0.92, s * 0.1);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, y - s * 0.05, 0, y + s * 0.05);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.0);
        // Opaque in the middle of the stripe and clear at both edges; the peak alpha runs from
        // 0.59 to 0.95 with the pulse.
        cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 1, 1, 0.55 + 0.4 * pulse);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.0);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        // The context holds its own reference to the pattern, so this releases just the local one;
        // leaving it out would leak a pattern per stripe.
        cairo_pattern_destroy(g);
    }
    double shift = s * 0.05 * std::sin(kTau * t);
    for (int dir = -1; dir <= 1; dir += 2) {
        // Multiplying shift by dir moves both arrowheads outwards together. Tip and base shift
        // equally, so their length stays 0.17 s.
        double tip = cx + dir * (s * 0.47 + shift), base = cx + dir * (s * 0.3 + shift);
        cairo_move_to(cr, tip, cy);
        cairo_line_to(cr, base, cy - s * 0.14);
        cairo_line_to(cr, base, cy + s * 0.14);
        cairo_close_path(cr);
        P::setColor(cr, white);
        cairo_fill_preserve(cr);
        P::setColor(cr, Color{0.3, 0.2, 0.1, 0.6});
        cairo_set_line_width(cr, s * 0.02);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void bomb(cairo_t* cr, double w, double h, int index, double t) {
    // The body sits 0.06 s below the centre to make room for the fuse. In a 100 x 100 box the fuse
    // tip ends up at y 3.2.
    double s = std::min(w, h) * 0.9, cx = w / 2, cy = h / 2 + s * 0.06, r = s * 0.38;
    P::shadow(cr, cx, cy + r * 1.05, r * 0.9, r * 0.18, 0.35);
    cairo_arc(cr, cx, cy, r, 0, kTau);
    P::fillGlossy(cr, Color::hex(0x2E3440), cx, cy, r, s * 0.035);
    cairo_arc(cr, cx, cy, r * 0.72, 0, kTau);
    P::fillGlossy(cr, colour(index), cx, cy, r * 0.72, s * 0.03);
    P::sheen(cr, cx, cy, r, 0.5);
    // fuse
    P::roundedRect(cr, cx - s * 0.07, cy - r - s * 0.08, s * 0.14, s * 0.1, s * 0.02);
    P::setColor(cr, Color::hex(0x6B7280));
    cairo_fill(cr);
    cairo_move_to(cr, cx, cy - r - s * 0.08);
    cairo_curve_to(cr, cx + s * 0.05, cy - r - s * 0.2, cx + s * 0.15, cy - r - s * 0.12, cx + s * 0.18, cy - r - s * 0.2);
    P::setColor(cr, Color::hex(0x8B5A2B));
    cairo_set_line_width(cr, s * 0.035);
    cairo_stroke(cr);
    // Flickers twice per cycle of t, between 0.4 and 1.0. The glow and spark repeat the fuse
    // curve's end point, so all three must move together.
    double flick = 0.7 + 0.3 * std::sin(kTau * t * 2);
    P::glow(cr, cx + s * 0.18, cy - r - s * 0.2, s * 0.12 * flick, Color{1, 0.8, 0.2, 1});
    P::star(cr, cx + s * 0.18, cy - r - s * 0.2, 6, s * 0.07 * flick, s * 0.025, 30 * t);
    P::setColor(cr, Color{1, 1, 0.85, 1});
    cairo_fill(cr);
}

void gingerman(cairo_t* cr, double w, double h, int index, bool climbing, double t) {
    double s = std::min(w, h) * 0.92, cx = w / 2, cy = h / 2;
    double swing = std::sin(kTau * t);
    double bob = climbing ? s * 0.03 * swing : s * 0.02 * std::sin(kTau * t);
    Color dough = Color::hex(0xC27A3A);
    cairo_save(cr);
    // Cairo's y axis points down, so a positive bob lifts the figure.
    cairo_translate(cr, 0, -bob);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Strokes one line twice, dark then dough, which leaves an outline 0.02 s wide on each side.
    // Round caps form the hands and feet.
    auto limb = [&](double x0, double y0, double x1, double y1) {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        P::setColor(cr, dough.darker(0.45));
        cairo_set_line_width(cr, s * 0.17);
        cairo_stroke_preserve(cr);
        P::setColor(cr, dough);
        cairo_set_line_width(cr, s * 0.13);
        cairo_stroke(cr);
    };
    // Opposite signs alternate the limbs: at swing 1 the left hand is at -0.20 s and the right at
    // -0.44 s, higher up, while the right foot also rises.
    double armL = climbing ? -0.32 + 0.12 * swing : 0.02, armR = climbing ? -0.32 - 0.12 * swing : 0.02;
    limb(cx - s * 0.12, cy - s * 0.02, cx - s * 0.34, cy + s * armL);
    limb(cx + s * 0.12, cy - s * 0.02, cx + s * 0.34, cy + s * armR);
    double legL = climbing ? 0.06 * swing : 0, legR = climbing ? -0.06 * swing : 0;
    limb(cx - s * 0.08, cy + s * 0.14, cx - s * 0.2, cy + s * (0.38 + legL));
    limb(cx + s * 0.08, cy + s * 0.14, cx + s * 0.2, cy + s * (0.38 + legR));
    // The body and head follow the limbs so that they hide the joints.
    P::roundedRect(cr, cx - s * 0.16, cy - s * 0.1, s * 0.32, s * 0.34, s * 0.12);
    P::fillGlossy(cr, dough, cx, cy + s * 0.05, s * 0.2, s * 0.03);
    cairo_arc(cr, cx, cy - s * 0.24, s * 0.17, 0, kTau);
    P::fillGlossy(cr, dough, cx, cy - s * 0.24, s * 0.17, s * 0.03);
    // icing face and buttons
    P::setColor(cr, Color{1, 1, 1, 0.95});
    cairo_arc(cr, cx - s * 0.06, cy - s * 0.27, s * 0.025, 0, kTau);
    // Cairo joins this circle to the first with a line. Both circles end where they start, so the
    // line is retraced, encloses no area and stays invisible in a fill; a stroke would show it.
    cairo_arc(cr, cx + s * 0.06, cy - s * 0.27, s * 0.025, 0, kTau);
    cairo_fill(cr);
    // With y pointing down, angles from 0.2 to just under pi pass through the bottom of the
    // circle, which makes a smile.
    cairo_arc(cr, cx, cy - s * 0.23, s * 0.07, 0.2, std::numbers::pi - 0.2);
    cairo_set_line_width(cr, s * 0.022);
    cairo_stroke(cr);
    for (int i = 0; i < 2; ++i) {
        cairo_arc(cr, cx, cy + s * (0.06 + i * 0.1), s * 0.03, 0, kTau);
        P::setColor(cr, colour(index).lighter(0.2));
        cairo_fill(cr);
    }
    // bow in the colour the gingerbread man needs
    double by = cy - s * 0.06;
    cairo_move_to(cr, cx, by);
    cairo_line_to(cr, cx - s * 0.13, by - s * 0.07);
    cairo_line_to(cr, cx - s * 0.13, by + s * 0.07);
    cairo_close_path(cr);
    // Both triangles share one path, so a single glossy fill lights the bow as one object.
    cairo_move_to(cr, cx, by);
    cairo_line_to(cr, cx + s * 0.13, by - s * 0.07);
    cairo_line_to(cr, cx + s * 0.13, by + s * 0.07);
    cairo_close_path(cr);
    P::fillGlossy(cr, colour(index), cx, by, s * 0.13, s * 0.02);
    cairo_restore(cr);
}

}  // namespace artgen::PieceArt
