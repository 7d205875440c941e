/*
 * Draws the interface pictures as cairo shapes, laying out a path in fractions of the picture's
 * size and then filling, shading or stroking it, often through Painter. Depth comes from layers: a
 * darker copy set slightly lower, the face over it, then a highlight, so the order of the calls
 * matters. Round buttons take their icons from glyph, and stacks repeat the single coin. Bars and
 * gauge arcs draw either an empty trough or a coloured filling on the same outline, so the two
 * line up when laid over each other. No state is kept here between calls, though colour and line
 * width can stay set on the context.
 */
#include "tools/artgen/UiArt.h"

#include "tools/artgen/Painter.h"

#include <cmath>
#include <numbers>

namespace artgen::UiArt {

namespace P = Painter;
namespace {
// A full turn in radians, the unit of cairo's arcs; the turn passed to Painter's star is in
// degrees.
constexpr double kTau = 2 * std::numbers::pi;
}

// Stacks a shadow, a rim and a face. The shadow is as large as the rim but sits m lower, and
// taking 3m off the height leaves room for it: at 400 by 200, m is 4, the rim covers y from 4 to
// 192 and the shadow from 8 to 196.
void panel(cairo_t* cr, double w, double h, const Color& face, const Color& rim) {
    double r = std::min(w, h) * 0.08, m = std::min(w, h) * 0.02;
    P::roundedRect(cr, m, m * 2, w - 2 * m, h - 3 * m, r);
    P::setColor(cr, Color{0, 0, 0, 0.25});
    cairo_fill(cr);
    P::roundedRect(cr, m, m, w - 2 * m, h - 3 * m, r);
    P::fillVertical(cr, 0, h, rim.lighter(0.25), rim.darker(0.1));
    // Starts the face with an empty path, so that the white stroke below cannot pick up the rim's
    // outline too.
    cairo_new_path(cr);
    double b = std::min(w, h) * 0.035;
    P::roundedRect(cr, m + b, m + b, w - 2 * m - 2 * b, h - 3 * m - 2 * b, r * 0.7);
    P::fillVertical(cr, 0, h, face.lighter(0.4), face.darker(0.06));
    // The stroke reuses the face's path, so it relies on fillVertical leaving that path in place.
    P::setColor(cr, Color{1, 1, 1, 0.6});
    cairo_set_line_width(cr, b * 0.3);
    cairo_stroke(cr);
}

void ribbon(cairo_t* cr, double w, double h, const Color& c) {
    for (int side = -1; side <= 1; side += 2) {
        // The sign of side mirrors the tail: on the left x runs from 0 inwards to 0.16w, on the
        // right from w back to 0.84w. The point at 0.62h cuts the notch into the outer end.
        double x = side < 0 ? 0 : w;
        cairo_move_to(cr, x, h * 0.3);
        cairo_line_to(cr, x - side * w * 0.16, h * 0.3);
        cairo_line_to(cr, x - side * w * 0.16, h * 0.95);
        cairo_line_to(cr, x, h * 0.95);
        cairo_line_to(cr, x - side * w * 0.06, h * 0.62);
        cairo_close_path(cr);
        P::setColor(cr, c.darker(0.3));
        cairo_fill(cr);
    }
    // The band spans 0.1w to 0.9w and is painted last, so it hides the inner ends of both tails.
    P::roundedRect(cr, w * 0.1, h * 0.05, w * 0.8, h * 0.75, h * 0.15);
    P::fillVertical(cr, 0, h, c.lighter(0.3), c.darker(0.15));
    P::setColor(cr, c.darker(0.5));
    cairo_set_line_width(cr, h * 0.05);
    cairo_stroke(cr);
}

// The dark base reaches down to 0.96h while the face stops at 0.84h, which leaves a lip showing
// below it. The label is centred at 0.44h, the middle of the face and not of the picture, and an
// empty label gives a plain button.
void button(cairo_t* cr, double w, double h, const Color& c, const std::string& label) {
    double r = h * 0.42;
    P::roundedRect(cr, w * 0.02, h * 0.1, w * 0.96, h * 0.86, r);
    P::setColor(cr, c.darker(0.45));
    cairo_fill(cr);
    P::roundedRect(cr, w * 0.02, h * 0.04, w * 0.96, h * 0.8, r);
    P::fillVertical(cr, h * 0.04, h * 0.84, c.lighter(0.35), c.darker(0.1));
    P::setColor(cr, c.darker(0.5));
    cairo_set_line_width(cr, h * 0.04);
    cairo_stroke(cr);
    // The highlight goes on before the label, so it does not pale the text.
    P::roundedRect(cr, w * 0.08, h * 0.1, w * 0.84, h * 0.3, h * 0.15);
    P::setColor(cr, Color{1, 1, 1, 0.35});
    cairo_fill(cr);
    if (!label.empty()) P::text(cr, label, w / 2, h * 0.44, h * 0.42, Palette::kText, c.darker(0.55), h * 0.05);
}

// Draws an icon of nominal size s around (cx, cy). The outer save and restore keep the round caps,
// the line width and the colour from leaking into the caller's drawing.
void glyph(cairo_t* cr, double cx, double cy, double s, Glyph g, const Color& c) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, s * 0.16);
    P::setColor(cr, c);
    switch (g) {
        case Glyph::Close:
        case Glyph::Cross:
            cairo_move_to(cr, cx - s * 0.3, cy - s * 0.3);
            cairo_line_to(cr, cx + s * 0.3, cy + s * 0.3);
            cairo_move_to(cr, cx + s * 0.3, cy - s * 0.3);
            cairo_line_to(cr, cx - s * 0.3, cy + s * 0.3);
            cairo_stroke(cr);
            break;
        case Glyph::Gear:
            P::star(cr, cx, cy, 8, s * 0.45, s * 0.34, 0);
            cairo_fill(cr);
            // The hub is a translucent dark disc laid over the gear, not a hole cut through it.
            cairo_arc(cr, cx, cy, s * 0.14, 0, kTau);
            P::setColor(cr, Color{0, 0, 0, 0.3});
            cairo_fill(cr);
            break;
        case Glyph::Music:
            // cairo joins the two arcs with a straight line, but closing the path runs back along
            // the same line, so it encloses no area and the fill shows just the two note heads.
            cairo_arc(cr, cx - s * 0.18, cy + s * 0.25, s * 0.13, 0, kTau);
            cairo_arc(cr, cx + s * 0.25, cy + s * 0.17, s * 0.13, 0, kTau);
            cairo_fill(cr);
            cairo_move_to(cr, cx - s * 0.06, cy + s * 0.25);
            cairo_line_to(cr, cx - s * 0.06, cy - s * 0.32);
            cairo_line_to(cr, cx + s * 0.37, cy - s * 0.4);
            cairo_line_to(cr, cx + s * 0.37, cy + s * 0.17);
            cairo_set_line_width(cr, s * 0.09);
            cairo_stroke(cr);
            break;
        case Glyph::Sound:
            cairo_move_to(cr, cx - s * 0.38, cy - s * 0.12);
            cairo_line_to(cr, cx - s * 0.2, cy - s * 0.12);
            cairo_line_to(cr, cx, cy - s * 0.32);
            cairo_line_to(cr, cx, cy + s * 0.32);
            cairo_line_to(cr, cx - s * 0.2, cy + s * 0.12);
            cairo_line_to(cr, cx - s * 0.38, cy + s * 0.12);
            cairo_close_path(cr);
            cairo_fill(cr);
            // The speaker is filled before the waves are added because they are only stroked. Each
            // wave has its own stroke, which also empties the path; otherwise a line would join
            // the two arcs.
            cairo_arc(cr, cx + s * 0.05, cy, s * 0.22, -0.8, 0.8);
            cairo_set_line_width(cr, s * 0.08);
            cairo_stroke(cr);
            cairo_arc(cr, cx + s * 0.05, cy, s * 0.36, -0.8, 0.8);
            cairo_stroke(cr);
            break;
        case Glyph::Help:
            P::text(cr, "?", cx, cy, s * 0.8, c, c, 0);
            break;
        case Glyph::Back:
        case Glyph::Next:
            cairo_save(cr);
            // Next is the Back arrow mirrored about cx. The inner save and restore limit the flip
            // to this icon.
            if (g == Glyph::Next) P::scaleAbout(cr, cx, cy, -1, 1);
            cairo_move_to(cr, cx + s * 0.25, cy);
            cairo_line_to(cr, cx - s * 0.25, cy);
            cairo_move_to(cr, cx - s * 0.05, cy - s * 0.22);
            cairo_line_to(cr, cx - s * 0.27, cy);
            cairo_line_to(cr, cx - s * 0.05, cy + s * 0.22);
            cairo_stroke(cr);
            cairo_restore(cr);
            break;
        case Glyph::Plus:
            cairo_move_to(cr, cx - s * 0.3, cy);
            cairo_line_to(cr, cx + s * 0.3, cy);
            cairo_move_to(cr, cx, cy - s * 0.3);
            cairo_line_to(cr, cx, cy + s * 0.3);
            cairo_stroke(cr);
            break;
        case Glyph::Pause:
            cairo_move_to(cr, cx - s * 0.13, cy - s * 0.26);
            cairo_line_to(cr, cx - s * 0.13, cy + s * 0.26);
            cairo_move_to(cr, cx + s * 0.13, cy - s * 0.26);
            cairo_line_to(cr, cx + s * 0.13, cy + s * 0.26);
            cairo_stroke(cr);
            break;
        case Glyph::Play:
            cairo_move_to(cr, cx - s * 0.2, cy - s * 0.3);
            cairo_line_to(cr, cx + s * 0.3, cy);
            cairo_line_to(cr, cx - s * 0.2, cy + s * 0.3);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case Glyph::Check:
            cairo_move_to(cr, cx - s * 0.3, cy);
            cairo_line_to(cr, cx - s * 0.08, cy + s * 0.22);
            cairo_line_to(cr, cx + s * 0.32, cy - s * 0.24);
            cairo_stroke(cr);
            break;
        case Glyph::Lock:
            // With y growing downwards, the angles from pi to a full turn trace the upper half of
            // the circle. The body starts at the height of the shackle's ends and is painted over
            // them.
            cairo_arc(cr, cx, cy - s * 0.08, s * 0.18, std::numbers::pi, kTau);
            cairo_set_line_width(cr, s * 0.09);
            cairo_stroke(cr);
            P::roundedRect(cr, cx - s * 0.28, cy - s * 0.08, s * 0.56, s * 0.4, s * 0.08);
            cairo_fill(cr);
            break;
        case Glyph::Retry:
            // The arc leaves a gap of 0.9 radians on the right, and the arrowhead below sits at
            // its far end.
            cairo_arc(cr, cx, cy, s * 0.26, 0.6, kTau - 0.3);
            cairo_set_line_width(cr, s * 0.12);
            cairo_stroke(cr);
            cairo_move_to(cr, cx + s * 0.36, cy - s * 0.2);
            cairo_line_to(cr, cx + s * 0.24, cy + s * 0.04);
            cairo_line_to(cr, cx + s * 0.06, cy - s * 0.14);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
    }
    cairo_restore(cr);
}

void roundButton(cairo_t* cr, double w, double h, const Color& c, Glyph g) {
    // Sizing by the shorter side keeps the button round and centred in a picture that is not
    // square.
    double s = std::min(w, h), cx = w / 2, cy = h / 2;
    cairo_arc(cr, cx, cy + s * 0.03, s * 0.46, 0, kTau);
    P::setColor(cr, c.darker(0.45));
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, s * 0.45, 0, kTau);
    P::fillGlossy(cr, c, cx, cy, s * 0.45, s * 0.035);
    P::sheen(cr, cx, cy, s * 0.42, 0.45);
    // The same icon is drawn twice, first as a faint shadow slightly right and down, then in the
    // text colour on top.
    glyph(cr, cx + s * 0.01, cy + s * 0.02, s * 0.6, g, Color{0, 0, 0, 0.25});
    glyph(cr, cx, cy, s * 0.6, g, Palette::kText);
}

void coin(cairo_t* cr, double w, double h) {
    double s = std::min(w, h), cx = w / 2, cy = h / 2;
    cairo_arc(cr, cx, cy, s * 0.45, 0, kTau);
    P::fillGlossy(cr, Palette::kGold, cx, cy, s * 0.45, s * 0.04);
    cairo_arc(cr, cx, cy, s * 0.32, 0, kTau);
    P::setColor(cr, Palette::kGold.darker(0.2));
    cairo_set_line_width(cr, s * 0.04);
    cairo_stroke(cr);
    P::star(cr, cx, cy, 5, s * 0.2, s * 0.09, 0);
    P::setColor(cr, Palette::kGold.lighter(0.5));
    cairo_fill(cr);
    // The sheen comes last so that it lies over the engraved circle and the star as well.
    P::sheen(cr, cx, cy, s * 0.42, 0.5);
}

void coinStack(cairo_t* cr, double w, double h, int coins) {
    for (int i = 0; i < coins; ++i) {
        // Integer division gives whole rows of three, filled from the bottom up, with the middle
        // column a little lower. Coin 4 has column 1 and row 1, so it lands at x = 0.25w and y =
        // 0.35h, overlapping the coins before it.
        double col = i % 3, row = i / 3;
        double cw = w * 0.5;
        cairo_save(cr);
        cairo_translate(cr, w * 0.05 + col * w * 0.2, h * 0.45 - row * h * 0.15 + (int(col) % 2) * h * 0.05);
        coin(cr, cw, cw);
        cairo_restore(cr);
    }
}

void life(cairo_t* cr, double w, double h, bool full) {
    double s = std::min(w, h);
    P::heart(cr, w / 2, h / 2, s * 0.95);
    P::fillGlossy(cr, full ? Palette::kRed : Color::hex(0x9E9E9E), w / 2, h / 2, s * 0.45, s * 0.04);
    if (full) {
        cairo_save(cr);
        // The heart is laid out again as a clip to hold the highlight inside it. Only the restore
        // lifts that clip, since further clipping in cairo can just shrink the area.
        P::heart(cr, w / 2, h / 2, s * 0.95);
        cairo_clip(cr);
        P::sheen(cr, w / 2, h / 2, s * 0.45, 0.6);
        cairo_restore(cr);
    }
}

void star(cairo_t* cr, double w, double h, bool lit, bool pointDown) {
    double s = std::min(w, h);
    // A five-pointed star turned by 36 degrees points down.
    const double turn = pointDown ? 36 : 0;
    // The single tip reaches 0.47s from the star's centre but the opposite pair only about 0.38s,
    // so the star shifts away from its tip to sit nearer the middle.
    const double lift = pointDown ? -s * 0.03 : s * 0.03;
    P::star(cr, w / 2, h / 2 + lift, 5, s * 0.47, s * 0.23, turn);
    P::fillGlossy(cr, lit ? Palette::kGold : Color::hex(0x90A4AE), w / 2, h / 2, s * 0.47, s * 0.045);
    if (lit) {
        cairo_save(cr);
        // The clip needs the same lift and turn as the filled star, or the highlight would not
        // match its edges.
        P::star(cr, w / 2, h / 2 + lift, 5, s * 0.47, s * 0.23, turn);
        cairo_clip(cr);
        P::sheen(cr, w / 2, h / 2, s * 0.45, 0.6);
        cairo_restore(cr);
    }
}

// The outline is inset by 1 on every side. The trough returns early with a dark edge, while the
// filling gets a gloss strip instead.
void bar(cairo_t* cr, double w, double h, const Color& c, bool trough) {
    P::roundedRect(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
    if (trough) {
        P::fillVertical(cr, 0, h, Color::hex(0x3E2723, 0.8), Color::hex(0x6D4C41, 0.8));
        P::setColor(cr, Color::hex(0x2B1B12));
        cairo_set_line_width(cr, h * 0.08);
        cairo_stroke(cr);
        return;
    }
    P::fillVertical(cr, 0, h, c.lighter(0.4), c.darker(0.15));
    // Removes the bar's outline so that the translucent white fills the gloss strip alone.
    cairo_new_path(cr);
    P::roundedRect(cr, h * 0.25, h * 0.15, w - h * 0.5, h * 0.3, h * 0.15);
    P::setColor(cr, Color{1, 1, 1, 0.4});
    cairo_fill(cr);
}

void caption(cairo_t* cr, double w, double h, const std::string& text, const Color& c) {
    // Short text is limited by the height and long text by the width: at 400 by 100, 5 characters
    // give 62 and 20 give 29. The lower bound of 1 avoids dividing by zero on empty text. The
    // length counts bytes, so UTF-8 letters outside ASCII make the text smaller.
    double size = std::min(h * 0.62, w * 1.45 / std::max<size_t>(text.size(), 1));
    P::glow(cr, w / 2, h / 2, std::min(w, h) * 0.7, c.lighter(0.5).withAlpha(0.35));
    P::text(cr, text, w / 2, h / 2, size, c, Palette::kOutline, size * 0.1);
}

void badge(cairo_t* cr, double w, double h, const std::string& text, const Color& c) {
    double s = std::min(w, h);
    // Twelve shallow points, from 0.4s to 0.48s, give a scalloped edge. The text size below
    // ignores the text's length, so the badge suits a few characters only.
    P::star(cr, w / 2, h / 2, 12, s * 0.48, s * 0.4, 0);
    P::fillGlossy(cr, c, w / 2, h / 2, s * 0.48, s * 0.03);
    P::text(cr, text, w / 2, h / 2, s * 0.3, Palette::kText, c.darker(0.5), s * 0.03);
}

void cup(cairo_t* cr, double w, double h, const Color& metal, int rank) {
    double s = std::min(w, h), cx = w / 2;
    for (int side = -1; side <= 1; side += 2) {
        // The handles are full circles; the bowl painted afterwards covers their inner parts.
        cairo_arc(cr, cx + side * s * 0.3, h * 0.35, s * 0.13, 0, kTau);
        P::setColor(cr, metal.darker(0.2));
        cairo_set_line_width(cr, s * 0.06);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, cx - s * 0.32, h * 0.15);
    cairo_line_to(cr, cx + s * 0.32, h * 0.15);
    // The right side curves in to the stem, and the second curve retraces it with mirrored control
    // points, so a change to one side must be made to the other.
    cairo_curve_to(cr, cx + s * 0.32, h * 0.55, cx + s * 0.15, h * 0.62, cx + s * 0.08, h * 0.66);
    cairo_line_to(cr, cx - s * 0.08, h * 0.66);
    cairo_curve_to(cr, cx - s * 0.15, h * 0.62, cx - s * 0.32, h * 0.55, cx - s * 0.32, h * 0.15);
    cairo_close_path(cr);
    P::fillGlossy(cr, metal, cx, h * 0.38, s * 0.34, s * 0.03);
    P::roundedRect(cr, cx - s * 0.22, h * 0.72, s * 0.44, h * 0.16, s * 0.04);
    P::fillGlossy(cr, Color::hex(0x6D4C41), cx, h * 0.8, s * 0.22, s * 0.02);
    P::text(cr, std::to_string(rank), cx, h * 0.38, s * 0.28, Palette::kText, metal.darker(0.5), s * 0.025);
}

// Paints an upright finger, then the palm over its lower end, then the cuff over the bottom of the
// palm. Each part overlaps the one before, so the order hides the joins.
void hand(cairo_t* cr, double w, double h) {
    Color skin = Color::hex(0xFFE0B2);
    P::roundedRect(cr, w * 0.36, h * 0.05, w * 0.2, h * 0.5, w * 0.1);
    P::fillGlossy(cr, skin, w * 0.46, h * 0.3, w * 0.12, w * 0.03);
    P::roundedRect(cr, w * 0.3, h * 0.4, w * 0.56, h * 0.5, w * 0.2);
    P::fillGlossy(cr, skin, w * 0.58, h * 0.65, w * 0.3, w * 0.03);
    P::roundedRect(cr, w * 0.34, h * 0.82, w * 0.48, h * 0.14, w * 0.04);
    P::fillGlossy(cr, Palette::kBlue, w * 0.58, h * 0.89, w * 0.25, w * 0.03);
}

void arrow(cairo_t* cr, double w, double h, const Color& c) {
    // The outline starts at the tip near the bottom edge, so the arrow points down.
    cairo_move_to(cr, w / 2, h * 0.95);
    cairo_line_to(cr, w * 0.08, h * 0.5);
    cairo_line_to(cr, w * 0.32, h * 0.5);
    cairo_line_to(cr, w * 0.32, h * 0.05);
    cairo_line_to(cr, w * 0.68, h * 0.05);
    cairo_line_to(cr, w * 0.68, h * 0.5);
    cairo_line_to(cr, w * 0.92, h * 0.5);
    cairo_close_path(cr);
    P::fillGlossy(cr, c, w / 2, h / 2, std::max(w, h) * 0.5, w * 0.04);
}

void ring(cairo_t* cr, double w, double h, const Color& c, double thickness) {
    double s = std::min(w, h);
    // The radius leaves room for the stroke: with s = 100 and thickness 10 the line is centred at
    // 40 and 16 wide, covering 32 to 48. Thickness has to stay below half of s for the radius to
    // be positive.
    cairo_arc(cr, w / 2, h / 2, s * 0.5 - thickness, 0, kTau);
    P::setColor(cr, c);
    cairo_set_line_width(cr, thickness * 1.6);
    cairo_stroke(cr);
    P::glow(cr, w / 2, h / 2, s * 0.5, c.withAlpha(0.25));
}

void lightRays(cairo_t* cr, double w, double h, const Color& c) {
    double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2;
    for (int i = 0; i < 12; ++i) {
        double a = kTau * i / 12;
        cairo_move_to(cr, cx, cy);
        // Each ray is 12 degrees wide and they start 30 degrees apart, leaving gaps of 18.
        cairo_arc(cr, cx, cy, r, a, a + kTau / 30);
        cairo_close_path(cr);
    }
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0.8);
    // Fading to zero at the rays' full length hides their ends.
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this drops only the one made here;
    // without it the pattern would leak.
    cairo_pattern_destroy(g);
}

void gaugeArc(cairo_t* cr, double w, double h, const Color& c, bool trough) {
    // The margin of 2 is half of the trough's line width of 4, which keeps the outer edge of that
    // line inside the picture.
    const double cx = w / 2, cy = h, outer = std::min(w / 2, h) - 2, thickness = outer * 0.26;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, outer, kTau / 2, kTau);
    // Running the inner arc backwards lets the path turn round at the right end and close at the
    // left, giving one band instead of two crossing shapes.
    cairo_arc_negative(cr, cx, cy, outer - thickness, kTau, kTau / 2);
    cairo_close_path(cr);
    if (trough) {
        P::setColor(cr, Color::hex(0x3E2723, 0.75));
        // Keeps the path for the outline stroked next.
        cairo_fill_preserve(cr);
        P::setColor(cr, Color::hex(0x2B1B12));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        return;
    }
    // The gradient begins at the inner radius, so its stops span just the band: dark inside,
    // lightest at 55 percent, the plain colour at the outer edge.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, outer - thickness, cx, cy, outer);
    cairo_pattern_add_color_stop_rgba(g, 0, c.darker(0.2).r, c.darker(0.2).g, c.darker(0.2).b, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.55, c.lighter(0.35).r, c.lighter(0.35).g, c.lighter(0.35).b, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 1);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void halfDisc(cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    // Angles from 0 to half a turn run below the centre because y grows downwards, and closing the
    // path follows the top edge.
    cairo_arc(cr, w / 2, 0, std::min(w / 2, h), 0, kTau / 2);
    cairo_close_path(cr);
    P::setColor(cr, Color{1, 1, 1, 1});
    cairo_fill(cr);
}

}  // namespace artgen::UiArt
