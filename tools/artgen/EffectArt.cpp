/*
 * Draws effect frames, each call giving the picture for one moment t without keeping any state.
 * One-shot effects push shapes outwards with ease while a fade value thins the lines and lowers
 * the alpha. Others, such as the halo, pulse on a full sine and so return to their starting size
 * at t = 1. The tools swing out and back on half a sine. Glows and wide strokes go down first,
 * with the bright, narrow detail over them.
 */
#include "tools/artgen/EffectArt.h"

#include "tools/artgen/Painter.h"
#include "tools/artgen/PieceArt.h"

#include <cmath>
#include <numbers>

namespace artgen::EffectArt {

namespace P = Painter;
namespace {
constexpr double kTau = 2 * std::numbers::pi;
// Fast start, slow end: t = 0.5 already gives 0.75.
double ease(double t) { return 1 - (1 - t) * (1 - t); }

// Expects an empty path, because cairo_arc would otherwise draw a line from the current point to
// the circle.
void ring(cairo_t* cr, double cx, double cy, double r, double width, const Color& c) {
    cairo_arc(cr, cx, cy, r, 0, kTau);
    P::setColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// turn is measured in gaps between rays, so 1 moves each ray to the place of the next. All rays
// form one path with a single stroke, so a translucent colour does not build up where they meet.
void rays(cairo_t* cr, double cx, double cy, int count, double r0, double r1, double width, const Color& c,
          double turn) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        double a = kTau * (i + turn) / count;
        cairo_move_to(cr, cx + r0 * std::cos(a), cy + r0 * std::sin(a));
        cairo_line_to(cr, cx + r1 * std::cos(a), cy + r1 * std::sin(a));
    }
    P::setColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}
}  // namespace

void removeBurst(cairo_t* cr, double w, double h, double t) {
    // Halfway through, e is 0.75 and fade 0.5: the ring has a radius of about 0.34 w at half
    // strength.
    double cx = w / 2, cy = h / 2, e = ease(t), fade = 1 - t;
    P::glow(cr, cx, cy, w * 0.5 * (0.3 + 0.7 * e), Color{1, 1, 0.85, 0.8 * fade});
    ring(cr, cx, cy, w * 0.45 * e, w * 0.06 * fade + 0.5, Color{1, 1, 1, fade});
    for (int i = 0; i < 8; ++i) {
        double a = kTau * i / 8 + 0.2, r = w * 0.42 * e;
        // The added 1, like the 0.5 on line widths, keeps shapes from shrinking to nothing as fade
        // reaches zero.
        P::star(cr, cx + r * std::cos(a), cy + r * std::sin(a), 4, w * 0.08 * fade + 1, w * 0.02, 45 * t);
        P::setColor(cr, Color{1, 0.95, 0.6, fade});
        cairo_fill(cr);
    }
}

void areaBlast(cairo_t* cr, double w, double h, double t) {
    double cx = w / 2, cy = h / 2, e = ease(t), fade = 1 - t;
    P::glow(cr, cx, cy, w * 0.5 * (0.2 + 0.8 * e), Color{1, 0.6, 0.15, 0.9 * fade});
    P::glow(cr, cx, cy, w * 0.3 * (0.2 + 0.8 * e), Color{1, 1, 0.7, fade});
    ring(cr, cx, cy, w * 0.46 * e, w * 0.05 * fade + 0.5, Color{1, 0.9, 0.5, fade});
    // Passing t as the turn rotates the twelve rays by one gap, 30 degrees, over the whole effect.
    rays(cr, cx, cy, 12, w * 0.2 * e, w * 0.48 * e, w * 0.025 * fade + 0.5, Color{1, 1, 1, fade}, t);
}

void colourClear(cairo_t* cr, double w, double h, double t) {
    double cx = w / 2, cy = h / 2, fade = 1 - t;
    for (int i = 0; i < PieceArt::kColours; ++i) {
        // The spacing is a fixed sixth of a turn, so the glows close the circle when kColours is
        // 6. They travel half a turn while moving outwards.
        double a = kTau * (i / 6.0 + t * 0.5), r = w * 0.3 * ease(t);
        P::glow(cr, cx + r * std::cos(a), cy + r * std::sin(a), w * 0.22, PieceArt::colour(i).withAlpha(fade));
    }
    // The star swells from 0.4 of its size to full at the middle of the effect and back.
    P::star(cr, cx, cy, 8, w * 0.45 * (0.4 + 0.6 * std::sin(std::numbers::pi * t)), w * 0.1, 90 * t);
    P::setColor(cr, Color{1, 1, 1, 0.9 * fade});
    cairo_fill(cr);
}

void mouseBite(cairo_t* cr, double w, double h, double t) {
    // The jaws meet at t of about 0.36 and are open again from about 0.71, where min holds the
    // sine at its end.
    double close = std::sin(std::numbers::pi * std::min(1.0, t * 1.4));
    // Full strength until 0.7, then a straight fall to zero; t = 0.85 gives 0.5.
    double fade = t < 0.7 ? 1 : (1 - t) / 0.3;
    for (int jaw = -1; jaw <= 1; jaw += 2) {
        double y = h / 2 + jaw * h * 0.36 * (1 - close);
        for (int i = 0; i < 4; ++i) {
            double x = w * (0.2 + 0.2 * i);
            cairo_move_to(cr, x - w * 0.08, y);
            // Tips point against jaw, towards the other row. When closed, both rows have their
            // base on the centre line and reach 0.16 h past it.
            cairo_line_to(cr, x, y - jaw * h * 0.16);
            cairo_line_to(cr, x + w * 0.08, y);
            cairo_close_path(cr);
        }
        P::setColor(cr, Color{1, 1, 1, fade});
        cairo_fill_preserve(cr);
        P::setColor(cr, Color{0.4, 0.3, 0.35, fade});
        cairo_set_line_width(cr, w * 0.02);
        cairo_stroke(cr);
    }
}

void halo(cairo_t* cr, double w, double h, double t, bool corners) {
    double pulse = 0.5 + 0.5 * std::sin(kTau * t);
    double cx = w / 2, cy = h / 2;
    if (!corners) {
        // A band of light round the picture, its middle left clear, with sparks running round it.
        const double s = std::min(w, h), r = s * (0.43 + 0.03 * pulse);
        // A broad orange band under a narrow bright one reads as a glowing edge; reversed, the
        // broad one would tint the bright line.
        ring(cr, cx, cy, r, s * 0.11, Color{1, 0.7, 0.1, 0.5});
        ring(cr, cx, cy, r, s * 0.045, Color{1, 1, 0.75, 0.95});
        for (int i = 0; i < 4; ++i) {
            const double a = kTau * (t + i / 4.0);
            P::glow(cr, cx + r * std::cos(a), cy + r * std::sin(a), s * 0.09, Color{1, 1, 1, 0.95});
        }
        return;
    }
    double inset = w * (0.06 + 0.05 * pulse), len = w * 0.24;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int i = 0; i < 4; ++i) {
        // sx and sy point into the picture, so each corner's two arms run inwards from it
        // whichever corner it is.
        double sx = (i % 2) ? -1 : 1, sy = (i / 2) ? -1 : 1;
        double x = (i % 2) ? w - inset : inset, y = (i / 2) ? h - inset : inset;
        cairo_move_to(cr, x, y + sy * len);
        cairo_line_to(cr, x, y);
        cairo_line_to(cr, x + sx * len, y);
    }
    P::setColor(cr, Color{1, 0.6, 0.1, 0.9});
    cairo_set_line_width(cr, w * 0.08);
    // Keeps the brackets' path for the narrower bright stroke on top.
    cairo_stroke_preserve(cr);
    P::setColor(cr, Color{1, 1, 0.8, 1});
    cairo_set_line_width(cr, w * 0.035);
    cairo_stroke(cr);
}

void rocket(cairo_t* cr, double w, double h, bool vertical, double t) {
    cairo_save(cr);
    if (vertical) {
        // The rocket is drawn flying right; turning the axes makes it point down. The shift needs
        // the old width, so the swap must come last, after which w is again the length.
        cairo_translate(cr, w, 0);
        cairo_rotate(cr, kTau / 4);
        std::swap(w, h);
    }
    double flick = 0.8 + 0.2 * std::sin(kTau * t * 2);
    for (int i = 0; i < 3; ++i) {
        double len = w * (0.5 - 0.1 * i) * flick;
        cairo_save(cr);
        cairo_translate(cr, w * 0.5, h / 2);
        cairo_scale(cr, len, h * (0.32 - 0.08 * i));
        // The circle is centred at -1, so its right edge stays at the rocket's tail whatever the
        // length, and the flicker moves only the far end. Each later flame is shorter, thinner and
        // brighter.
        cairo_arc(cr, -1, 0, 1, 0, kTau);
        cairo_restore(cr);
        static const std::uint32_t flame[3] = {0xFF6F00, 0xFFB300, 0xFFF59D};
        P::setColor(cr, Color::hex(flame[i], 0.85));
        cairo_fill(cr);
    }
    P::roundedRect(cr, w * 0.5, h * 0.18, w * 0.36, h * 0.64, h * 0.2);
    P::fillGlossy(cr, Color::hex(0xE53935), w * 0.68, h / 2, w * 0.2, h * 0.05);
    cairo_move_to(cr, w * 0.86, h * 0.18);
    cairo_curve_to(cr, w * 0.96, h * 0.3, w * 1.0, h * 0.45, w * 0.99, h * 0.5);
    cairo_curve_to(cr, w * 1.0, h * 0.55, w * 0.96, h * 0.7, w * 0.86, h * 0.82);
    cairo_close_path(cr);
    P::fillGlossy(cr, Color::hex(0xFAFAFA), w * 0.9, h / 2, h * 0.35, h * 0.04);
    cairo_arc(cr, w * 0.74, h / 2, h * 0.12, 0, kTau);
    P::fillGlossy(cr, Color::hex(0x4FC3F7), w * 0.74, h / 2, h * 0.12, h * 0.03);
    cairo_restore(cr);
}

void hammer(cairo_t* cr, double w, double h, double t) {
    // Swings from -0.6 to 0.4 radians at t = 0.5 and back. The pivot is the lower end of the
    // handle, so the head makes the wide arc.
    double swing = -0.6 + 1.0 * std::sin(std::numbers::pi * t);
    cairo_save(cr);
    cairo_translate(cr, w * 0.7, h * 0.85);
    cairo_rotate(cr, swing);
    P::roundedRect(cr, -w * 0.05, -h * 0.65, w * 0.1, h * 0.65, w * 0.04);
    P::fillGlossy(cr, Color::hex(0xA1887F), 0, -h * 0.3, w * 0.1, w * 0.02);
    P::roundedRect(cr, -w * 0.28, -h * 0.85, w * 0.56, h * 0.26, w * 0.06);
    P::fillGlossy(cr, Color::hex(0x78909C), 0, -h * 0.72, w * 0.3, w * 0.025);
    cairo_restore(cr);
}

void spoon(cairo_t* cr, double w, double h, double t) {
    double dip = std::sin(std::numbers::pi * t);
    cairo_save(cr);
    cairo_translate(cr, w * 0.5, h * 0.5);
    cairo_rotate(cr, -0.5 + 0.9 * dip);
    // Shifting after the turn moves the spoon along its own axis, bowl first, by up to 0.1 h.
    cairo_translate(cr, 0, h * 0.1 * dip);
    P::roundedRect(cr, -w * 0.06, -h * 0.48, w * 0.12, h * 0.6, w * 0.06);
    P::fillGlossy(cr, Color::hex(0xCFD8DC), 0, -h * 0.2, w * 0.12, w * 0.02);
    // The inner save confines the stretch to the bowl's path, while the tilt still applies when it
    // is filled.
    cairo_save(cr);
    cairo_translate(cr, 0, h * 0.26);
    cairo_scale(cr, w * 0.28, h * 0.2);
    cairo_arc(cr, 0, 0, 1, 0, kTau);
    cairo_restore(cr);
    P::fillGlossy(cr, Color::hex(0xECEFF1), 0, h * 0.26, w * 0.28, w * 0.03);
    cairo_restore(cr);
}

void splash(cairo_t* cr, double w, double h, double t) {
    double cx = w / 2, cy = h / 2, e = ease(t), fade = 1 - t;
    for (int i = 0; i < 10; ++i) {
        double a = kTau * i / 10, r = w * 0.4 * e;
        cairo_arc(cr, cx + r * std::cos(a), cy + r * std::sin(a), w * 0.05 * fade + 0.5, 0, kTau);
        // There are ten drops, so PieceArt::colour has to accept indices up to 9.
        P::setColor(cr, PieceArt::colour(i).withAlpha(fade));
        cairo_fill(cr);
    }
    ring(cr, cx, cy, w * 0.3 * e, w * 0.03 * fade + 0.5, Color{1, 1, 1, fade});
}

void flyIcon(cairo_t* cr, double w, double h, int kind, double t) {
    // Breathes between 0.92 and 1.08 around the centre, glow and picture together.
    double s = 1 + 0.08 * std::sin(kTau * t);
    cairo_save(cr);
    P::scaleAbout(cr, w / 2, h / 2, s, s);
    P::glow(cr, w / 2, h / 2, w * 0.5, Color{1, 1, 0.8, 0.5});
    if (kind == 2) {
        PieceArt::gingerman(cr, w, h, 1, false, t);
    } else {
        // Kind 0 pairs piece 0 with overlay 0; any kind other than 0 and 2 gets piece 3 with
        // overlay 2. The overlay must follow the piece to lie on it.
        PieceArt::piece(cr, w, h, kind == 0 ? 0 : 3);
        PieceArt::specialOverlay(cr, w, h, kind == 0 ? 0 : 2, t);
    }
    cairo_restore(cr);
}

void bonusStar(cairo_t* cr, double w, double h, double t) {
    double cx = w / 2, cy = h / 2;
    P::glow(cr, cx, cy, w * 0.5, Color{1, 0.9, 0.4, 0.6});
    P::star(cr, cx, cy, 5, w * 0.42, w * 0.2, 72 * t);
    P::fillGlossy(cr, Color::hex(0xFFC107), cx, cy, w * 0.42, w * 0.04);
    P::sheen(cr, cx, cy, w * 0.4, 0.6);
}

void firework(cairo_t* cr, double w, double h, int hue, double t) {
    // Squaring t holds the brightness longer than the other bursts: 0.75 at half time instead of
    // 0.5.
    double cx = w / 2, cy = h / 2, e = ease(t), fade = 1 - t * t;
    Color c = PieceArt::colour(hue);
    rays(cr, cx, cy, 16, w * 0.45 * e * 0.5, w * 0.45 * e, w * 0.025 + 0.5, c.lighter(0.3).withAlpha(fade), 0);
    for (int i = 0; i < 16; ++i) {
        // The half step places the dots midway between the sixteen rays.
        double a = kTau * (i + 0.5) / 16, r = w * 0.38 * e;
        cairo_arc(cr, cx + r * std::cos(a), cy + r * std::sin(a), w * 0.02 + 0.5, 0, kTau);
        P::setColor(cr, Color{1, 1, 1, fade});
        cairo_fill(cr);
    }
    // The core shrinks as the rays grow, and the added 1 keeps its radius above zero at the end.
    P::glow(cr, cx, cy, w * 0.2 * (1 - e) + 1, Color{1, 1, 1, fade});
}

}  // namespace artgen::EffectArt
