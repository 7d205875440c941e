/*
 * Draws single frames of board obstacles and pieces onto a cairo context, layering shapes from
 * back to front in a w by h frame with y growing downwards. Positions are fractions of w and h
 * while circle radii come from w, so the shapes keep their proportions in frames that are about
 * square. Painter builds and fills the paths, and the context carries the current path, source and
 * line style from one step to the next, so the order of calls matters. Motion depends on t alone,
 * through wave() or fmod, so a frame can be drawn without the ones before it.
 */
#include "tools/artgen/ObstacleArt.h"

#include "tools/artgen/Painter.h"
#include "tools/artgen/PieceArt.h"

#include <cmath>
#include <numbers>

namespace artgen::ObstacleArt {

namespace P = Painter;
namespace {
constexpr double kTau = 2 * std::numbers::pi;
// One full sine swing between -1 and 1 per unit of t, so t = 0 and t = 1 match and a loop closes
// without a jump. phase counts in cycles, not radians: 0.5 gives the exact opposite of 0.
double wave(double t, double phase = 0) { return std::sin(kTau * (t + phase)); }

// Callers clamp a sine to zero for alpha, so for half of each cycle this returns before touching
// the path or the source.
void sparkle(cairo_t* cr, double x, double y, double size, double alpha) {
    if (alpha <= 0) return;
    P::star(cr, x, y, 4, size, size * 0.22, 0);
    P::setColor(cr, Color{1, 1, 1, alpha});
    cairo_fill(cr);
}
}  // namespace

// Two or more layers give deeper, more opaque blues and an inner frame; any lower count draws the
// thin single sheet. There is no save and restore here, so the round line cap set further down
// stays on the context after the return.
void ice(cairo_t* cr, double w, double h, int layers, double t) {
    double m = w * 0.03;
    P::roundedRect(cr, m, m, w - 2 * m, h - 2 * m, w * 0.14);
    Color top = Color::hex(layers > 1 ? 0x9FD8FF : 0xD4F1FF, layers > 1 ? 0.85 : 0.7);
    Color bottom = Color::hex(layers > 1 ? 0x3C8DD6 : 0x7FC4F0, layers > 1 ? 0.85 : 0.65);
    P::fillVertical(cr, 0, h, top, bottom);
    // fillVertical leaves the path in place, so this stroke edges the same rounded rectangle that
    // was just filled.
    P::setColor(cr, Color{1, 1, 1, 0.9});
    cairo_set_line_width(cr, w * 0.04);
    cairo_stroke(cr);
    if (layers > 1) {
        P::roundedRect(cr, w * 0.13, h * 0.13, w * 0.74, h * 0.74, w * 0.1);
        P::setColor(cr, Color{1, 1, 1, 0.7});
        cairo_set_line_width(cr, w * 0.03);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, w * 0.12, h * 0.4);
    cairo_line_to(cr, w * 0.4, h * 0.12);
    cairo_move_to(cr, w * 0.14, h * 0.6);
    cairo_line_to(cr, w * 0.6, h * 0.14);
    P::setColor(cr, Color{1, 1, 1, 0.55});
    cairo_set_line_width(cr, w * 0.035);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // The two sparkles take turns. At t = 0.25 the first has alpha 0.9 while the second's sine is
    // -1 and clamps to 0; at t = 0.75 the roles swap.
    sparkle(cr, w * 0.74, h * 0.26, w * 0.1, 0.9 * std::max(0.0, wave(t)));
    sparkle(cr, w * 0.28, h * 0.76, w * 0.07, 0.9 * std::max(0.0, wave(t, 0.5)));
}

// The blades of both rows are gathered into one path and filled once at the end, so they share a
// single colour. More than one layer means a darker base, more and longer blades, and flowers on
// top.
void grass(cairo_t* cr, double w, double h, int layers, double t) {
    Color base = Color::hex(layers > 1 ? 0x2E9E3A : 0x6BCB4B);
    P::roundedRect(cr, w * 0.04, h * 0.04, w * 0.92, h * 0.92, w * 0.16);
    P::fillVertical(cr, 0, h, base.lighter(0.25).withAlpha(0.8), base.darker(0.2).withAlpha(0.8));
    // Drops the tile outline that fillVertical kept; otherwise the blade fill below would paint
    // the whole tile too.
    cairo_new_path(cr);
    int blades = layers > 1 ? 14 : 9;
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < blades; ++i) {
            // The upper row is shifted by half a blade spacing so its blades stand between those
            // of the lower row. With 9 blades, blade 0 stands at 0.08w in the lower row and at
            // about 0.127w in the upper one.
            double x = w * (0.08 + 0.84 * (i + 0.5 * row) / blades);
            double y = row == 0 ? h * 0.96 : h * 0.2;
            // Each blade runs 0.13 of a cycle ahead of its left neighbour, which makes the sway
            // travel along the row like wind. Only the tip moves by the full sway; the middle
            // bends by half and the foot stays put.
            double sway = w * 0.04 * wave(t, i * 0.13);
            // The remainder cycles through 0, 1, 2 as i grows, so the lengths repeat as 0.16h,
            // 0.22h and 0.28h and the row looks uneven without random numbers, the same in every
            // frame.
            double len = h * (0.16 + 0.06 * ((i * 7) % 3)) * (layers > 1 ? 1.2 : 1.0);
            cairo_move_to(cr, x - w * 0.03, y);
            cairo_curve_to(cr, x + sway * 0.5, y - len * 0.6, x + sway * 0.5, y - len * 0.6, x + sway, y - len);
            cairo_curve_to(cr, x + sway * 0.5 + w * 0.02, y - len * 0.5, x + sway * 0.5 + w * 0.02, y - len * 0.5, x + w * 0.03, y);
            cairo_close_path(cr);
        }
    }
    P::setColor(cr, base.darker(0.25));
    cairo_fill(cr);
    if (layers > 1) {
        for (int i = 0; i < 3; ++i) {
            double x = w * (0.25 + 0.25 * i), y = h * 0.55;
            P::star(cr, x, y, 5, w * 0.05, w * 0.025, 0);
            P::setColor(cr, Color::hex(i == 1 ? 0xFFF176 : 0xFFFFFF));
            cairo_fill(cr);
        }
    }
}

// Two crossed chains stay still while the padlock swings over them, by at most 0.06 radians, about
// 3.4 degrees, to either side.
void lock(cairo_t* cr, double w, double h, double t) {
    double swing = 0.06 * wave(t);
    Color steel = Color::hex(0x9AA5B1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int d = -1; d <= 1; d += 2) {
        for (int i = 0; i < 6; ++i) {
            double u = (i + 0.5) / 6;
            // d = -1 lays the links from top left to bottom right, d = 1 from bottom left to top
            // right. The 0.5 in u centres each link in its sixth of the diagonal, so the first
            // sits at u = 1/12.
            double x = w * (0.06 + 0.88 * u), y = d < 0 ? h * (0.06 + 0.88 * u) : h * (0.94 - 0.88 * u);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            // Even links lie across their chain and odd links along it, a quarter turn apart,
            // which is what makes the row of ellipses read as interlocked.
            cairo_rotate(cr, d * kTau / 8 + (i % 2) * kTau / 4);
            cairo_scale(cr, w * 0.09, w * 0.055);
            cairo_arc(cr, 0, 0, 1, 0, kTau);
            // The path keeps the ellipse after the scale is undone, and the line width is measured
            // when stroking, so restoring first gives an outline of even thickness.
            cairo_restore(cr);
            P::setColor(cr, steel.darker(0.5));
            cairo_set_line_width(cr, w * 0.05);
            // The wide dark stroke keeps the path so that the narrower light one can run along its
            // middle, leaving a dark border on both sides.
            cairo_stroke_preserve(cr);
            P::setColor(cr, steel.lighter(0.1));
            cairo_set_line_width(cr, w * 0.03);
            cairo_stroke(cr);
        }
    }
    cairo_save(cr);
    cairo_translate(cr, w / 2, h * 0.42);
    cairo_rotate(cr, swing);
    // With y pointing down, the angles from pi to two pi trace the upper half of the circle, which
    // forms the shackle. The body is drawn afterwards and covers its lower ends.
    cairo_arc(cr, 0, h * 0.02, w * 0.12, std::numbers::pi, kTau);
    P::setColor(cr, steel.darker(0.3));
    cairo_set_line_width(cr, w * 0.05);
    cairo_stroke(cr);
    P::roundedRect(cr, -w * 0.18, h * 0.02, w * 0.36, h * 0.28, w * 0.06);
    P::fillGlossy(cr, Color::hex(0xF2B33D), 0, h * 0.16, w * 0.18, w * 0.025);
    cairo_arc(cr, 0, h * 0.13, w * 0.035, 0, kTau);
    // Starts a new subpath at the keyhole's centre; without it the slot would be joined to the
    // point where the circle ended.
    cairo_move_to(cr, 0, h * 0.13);
    cairo_line_to(cr, 0, h * 0.22);
    P::setColor(cr, Color::hex(0x5B3A12));
    cairo_set_line_width(cr, w * 0.03);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The plate and its four squares are fixed; only the band of light that crosses them depends on t.
void chocolate(cairo_t* cr, double w, double h, double t) {
    Color c = Color::hex(0x6B3A1E);
    P::roundedRect(cr, w * 0.03, h * 0.03, w * 0.94, h * 0.94, w * 0.1);
    P::fillGlossy(cr, c, w / 2, h / 2, w * 0.5, w * 0.03);
    for (int i = 0; i < 4; ++i) {
        // i % 2 picks the column and i / 2 the row, so i = 3 lands at 0.53w, 0.53h. Squares are
        // 0.35 wide on a 0.41 pitch, which leaves a groove of 0.06 between them.
        double x = w * (0.12 + 0.41 * (i % 2)), y = h * (0.12 + 0.41 * (i / 2));
        P::roundedRect(cr, x, y, w * 0.35, h * 0.35, w * 0.05);
        P::fillVertical(cr, y, y + h * 0.35, c.lighter(0.25), c.darker(0.15));
        // Without this, the next square would be added to the kept path and the earlier ones
        // filled again with its gradient.
        cairo_new_path(cr);
    }
    double shine = std::fmod(t, 1.0);
    cairo_save(cr);
    P::roundedRect(cr, w * 0.03, h * 0.03, w * 0.94, h * 0.94, w * 0.1);
    // Keeps the slanted band inside the plate's rounded corners. The surrounding save and restore
    // lift the clip again for whatever is drawn next.
    cairo_clip(cr);
    // The band starts and ends out of sight, so the jump back at the loop point does not show: at
    // shine = 0 its right edge is at -0.25w, and as shine nears 1 its left edge nears w, past the
    // plate's edge at 0.97w.
    double x = -w * 0.4 + shine * w * 1.8;
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x + w * 0.15, 0);
    cairo_line_to(cr, x - w * 0.25, h);
    cairo_line_to(cr, x - w * 0.4, h);
    cairo_close_path(cr);
    P::setColor(cr, Color{1, 1, 1, 0.18});
    cairo_fill(cr);
    cairo_restore(cr);
}

void chocolateMaker(cairo_t* cr, double w, double h, double t) {
    P::shadow(cr, w / 2, h * 0.9, w * 0.4, h * 0.07, 0.35);
    P::roundedRect(cr, w * 0.14, h * 0.34, w * 0.72, h * 0.56, w * 0.14);
    P::fillGlossy(cr, Color::hex(0xB0413E), w / 2, h * 0.6, w * 0.4, w * 0.035);
    P::roundedRect(cr, w * 0.08, h * 0.26, w * 0.84, h * 0.14, w * 0.06);
    P::fillGlossy(cr, Color::hex(0xE0E0E0), w / 2, h * 0.33, w * 0.42, w * 0.03);
    for (int i = 0; i < 3; ++i) {
        // The three bubbles are a third of a cycle apart, so one is always low while another is
        // high. At t = 0.5 their phases are 0.5, 0.83 and 0.17. While phase grows, a bubble rises
        // from the lid's top edge, swells and fades to a fifth of its opacity.
        double phase = std::fmod(t + i / 3.0, 1.0);
        double x = w * (0.32 + 0.18 * i), y = h * (0.26 - 0.2 * phase), r = w * (0.05 + 0.04 * phase);
        cairo_arc(cr, x, y, r, 0, kTau);
        P::setColor(cr, Color::hex(0x6B3A1E, 1.0 - phase * 0.8));
        cairo_fill(cr);
    }
    P::roundedRect(cr, w * 0.3, h * 0.52, w * 0.4, h * 0.24, w * 0.05);
    P::fillGlossy(cr, Color::hex(0x6B3A1E), w / 2, h * 0.64, w * 0.2, w * 0.02);
}

void crate(cairo_t* cr, double w, double h, double t) {
    double lift = h * 0.015 * wave(t);
    Color wood = Color::hex(0xC8893E);
    cairo_save(cr);
    // The whole crate, arrows included, shifts together; a positive lift moves it up because y
    // points down.
    cairo_translate(cr, 0, -lift);
    P::roundedRect(cr, w * 0.06, h * 0.06, w * 0.88, h * 0.88, w * 0.08);
    P::fillGlossy(cr, wood, w / 2, h / 2, w * 0.48, w * 0.04);
    for (int i = 1; i < 4; ++i) {
        cairo_move_to(cr, w * 0.1, h * (0.06 + 0.22 * i));
        cairo_line_to(cr, w * 0.9, h * (0.06 + 0.22 * i));
    }
    P::setColor(cr, wood.darker(0.4));
    cairo_set_line_width(cr, w * 0.02);
    cairo_stroke(cr);
    cairo_move_to(cr, w * 0.16, h * 0.16);
    cairo_line_to(cr, w * 0.84, h * 0.84);
    cairo_move_to(cr, w * 0.84, h * 0.16);
    cairo_line_to(cr, w * 0.16, h * 0.84);
    P::setColor(cr, wood.darker(0.3));
    cairo_set_line_width(cr, w * 0.09);
    // The same two braces are stroked twice, dark and wide first, then light and narrow, so they
    // appear as outlined planks.
    cairo_stroke_preserve(cr);
    P::setColor(cr, wood.lighter(0.15));
    cairo_set_line_width(cr, w * 0.05);
    cairo_stroke(cr);
    // arrows: this block can be pushed
    for (int d = 0; d < 4; ++d) {
        cairo_save(cr);
        cairo_translate(cr, w / 2, h / 2);
        // One arrow is modelled pointing up and turned about the crate's centre in quarter turns.
        // The inner save and restore stop the turns from adding up, and return to the lifted frame
        // rather than the caller's.
        cairo_rotate(cr, d * kTau / 4);
        cairo_move_to(cr, 0, -h * 0.44);
        cairo_line_to(cr, w * 0.07, -h * 0.34);
        cairo_line_to(cr, -w * 0.07, -h * 0.34);
        cairo_close_path(cr);
        P::setColor(cr, Color{1, 1, 1, 0.85});
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

// Two arrows fall towards an opening that does not move. They run half a cycle apart, so one is
// fading out while the other is still bright.
void dropHole(cairo_t* cr, double w, double h, double t) {
    cairo_save(cr);
    cairo_translate(cr, w / 2, h * 0.7);
    cairo_scale(cr, w * 0.42, h * 0.2);
    cairo_arc(cr, 0, 0, 1, 0, kTau);
    cairo_restore(cr);
    // The gradient is built after the squash is undone, so it stays circular, with radius 0.42w,
    // inside a flat ellipse. The light outer colour therefore shows at the left and right ends,
    // while the top and bottom edges stay dark.
    cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h * 0.72, 0, w / 2, h * 0.7, w * 0.42);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.05, 0.03, 0.1, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.8, 0.2, 0.12, 0.3, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.6, 0.45, 0.8, 1);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    for (int i = 0; i < 2; ++i) {
        double phase = std::fmod(t + i * 0.5, 1.0);
        double y = h * (0.12 + 0.36 * phase);
        // The tip leads by 0.16h, so over a cycle it travels from 0.28h to 0.64h and ends inside
        // the opening, which spans 0.5h to 0.9h.
        cairo_move_to(cr, w / 2, y + h * 0.16);
        cairo_line_to(cr, w * 0.34, y);
        cairo_line_to(cr, w * 0.44, y);
        cairo_line_to(cr, w * 0.5, y + h * 0.06);
        cairo_line_to(cr, w * 0.56, y);
        cairo_line_to(cr, w * 0.66, y);
        cairo_close_path(cr);
        P::setColor(cr, Color::hex(0xFFD54F, 1.0 - phase * 0.7));
        cairo_fill(cr);
    }
}

void randomChange(cairo_t* cr, double w, double h, double t) {
    double cx = w / 2, cy = h / 2, r = w * 0.44;
    for (int i = 0; i < 12; ++i) {
        // Starts are 30 degrees apart and each arc spans 20, leaving gaps of 10. The ring turns by
        // one such 30 degree step as t goes from 0 to 1.
        double a0 = kTau * (i / 12.0 + t / 12.0), a1 = a0 + kTau / 18;
        cairo_arc(cr, cx, cy, r, a0, a1);
        P::setColor(cr, PieceArt::colour(i % PieceArt::kColours).withAlpha(0.9));
        cairo_set_line_width(cr, w * 0.07);
        cairo_stroke(cr);
    }
    P::glow(cr, cx, cy, r * 0.9, Color{1, 1, 1, 0.18 + 0.12 * wave(t)});
}

void swallower(cairo_t* cr, double w, double h, double t) {
    // Maps the sine to 0 for shut and 1 for wide open; the mouth and teeth both follow this value,
    // so they move together.
    double open = 0.5 + 0.5 * wave(t);
    double cx = w / 2, cy = h / 2;
    cairo_arc(cr, cx, cy, w * 0.42, 0, kTau);
    P::fillGlossy(cr, Color::hex(0x7E57C2), cx, cy, w * 0.42, w * 0.035);
    cairo_save(cr);
    cairo_translate(cr, cx, cy + h * 0.1);
    // The constant 0.04 keeps a slit visible when open is 0. It also keeps the vertical scale
    // above zero, since cairo puts the context into an error state when its matrix cannot be
    // inverted.
    cairo_scale(cr, w * 0.26, h * (0.04 + 0.16 * open));
    cairo_arc(cr, 0, 0, 1, 0, kTau);
    cairo_restore(cr);
    P::setColor(cr, Color::hex(0x3A1030));
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {
        double x = cx - w * 0.18 + w * 0.12 * i;
        // The teeth rise by 0.14h as the mouth opens, close to the 0.16h by which its upper edge
        // rises, so they keep hanging just beneath the lip.
        cairo_move_to(cr, x, cy + h * (0.06 - 0.14 * open) + h * 0.04);
        cairo_line_to(cr, x + w * 0.05, cy + h * 0.14 - h * 0.14 * open + h * 0.04);
        cairo_line_to(cr, x + w * 0.1, cy + h * (0.06 - 0.14 * open) + h * 0.04);
        P::setColor(cr, Color{1, 1, 1, 1});
        cairo_fill(cr);
    }
    for (int e = -1; e <= 1; e += 2) {
        cairo_arc(cr, cx + e * w * 0.14, cy - h * 0.16, w * 0.08, 0, kTau);
        P::setColor(cr, Color{1, 1, 1, 1});
        cairo_fill(cr);
        // The pupils sit 0.02w nearer the middle than the whites and slightly lower, so the eyes
        // look in towards the mouth.
        cairo_arc(cr, cx + e * w * 0.12, cy - h * 0.15, w * 0.04, 0, kTau);
        P::setColor(cr, Color::hex(0x1A1A2E));
        cairo_fill(cr);
    }
}

// An exit has its ring at the top and an entrance at the bottom; in both cases the chevrons travel
// towards the ring and fade on the way.
void transporter(cairo_t* cr, double w, double h, bool exit, double t) {
    Color c = Color::hex(exit ? 0xFF9F1C : 0x2EC4B6);
    double cx = w / 2, cy = exit ? h * 0.18 : h * 0.82;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, w * 0.44, h * 0.14);
    cairo_arc(cr, 0, 0, 1, 0, kTau);
    cairo_restore(cr);
    P::setColor(cr, c.darker(0.3));
    cairo_set_line_width(cr, w * 0.06);
    // The ring is stroked first and the translucent fill goes over it, tinting the inner half of
    // the rim.
    cairo_stroke_preserve(cr);
    P::setColor(cr, c.withAlpha(0.45));
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        double phase = std::fmod(t + i / 3.0, 1.0);
        // Entrance chevrons go down from 0.3h to 0.66h, exit chevrons up from 0.62h to 0.26h. dir
        // turns the point of the chevron to match.
        double y = exit ? h * (0.62 - 0.36 * phase) : h * (0.3 + 0.36 * phase);
        double dir = exit ? -1 : 1;
        cairo_move_to(cr, w * 0.34, y - dir * h * 0.06);
        cairo_line_to(cr, w * 0.5, y + dir * h * 0.06);
        cairo_line_to(cr, w * 0.66, y - dir * h * 0.06);
        P::setColor(cr, c.lighter(0.4).withAlpha(1.0 - 0.6 * phase));
        cairo_set_line_width(cr, w * 0.07);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
}

// Parts are painted from back to front: tail, feet, body, ears, head and then the face, each
// covering the joint of the one before. The tail wags in both modes, while the feet move only when
// walking.
void mouse(cairo_t* cr, double w, double h, bool walking, double t) {
    double step = walking ? wave(t) : 0;
    // The absolute value makes the walking mouse hop up twice per cycle and never dip below its
    // rest height. The idle movement keeps its sign and drifts gently both ways.
    double bob = walking ? h * 0.03 * std::abs(step) : h * 0.01 * wave(t);
    Color fur = Color::hex(0x9E9E9E);
    P::shadow(cr, w / 2, h * 0.88, w * 0.32, h * 0.06, 0.35);
    cairo_save(cr);
    // Applied after the shadow is painted, so the shadow stays on the ground while the mouse
    // moves.
    cairo_translate(cr, 0, -bob);
    cairo_move_to(cr, w * 0.78, h * 0.66);
    cairo_curve_to(cr, w * 0.98, h * (0.6 + 0.08 * wave(t)), w * 0.92, h * 0.35, w * 0.82, h * 0.4);
    P::setColor(cr, Color::hex(0xF48FB1));
    cairo_set_line_width(cr, w * 0.04);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    for (int f = -1; f <= 1; f += 2) {
        // f appears in both terms, so the feet spread and close symmetrically: with w = 100 they
        // are at 29 and 71 when step is 1, and at 39 and 61 when it is -1.
        cairo_arc(cr, w * (0.5 + f * 0.16 + 0.05 * f * step), h * 0.84, w * 0.06, 0, kTau);
        P::setColor(cr, Color::hex(0xF48FB1));
        cairo_fill(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, w * 0.52, h * 0.64);
    cairo_scale(cr, w * 0.3, h * 0.22);
    cairo_arc(cr, 0, 0, 1, 0, kTau);
    cairo_restore(cr);
    P::fillGlossy(cr, fur, w * 0.52, h * 0.64, w * 0.3, w * 0.03);
    for (int e = -1; e <= 1; e += 2) {
        cairo_arc(cr, w * (0.42 + e * 0.16), h * 0.24, w * 0.12, 0, kTau);
        P::fillGlossy(cr, fur, w * (0.42 + e * 0.16), h * 0.24, w * 0.12, w * 0.025);
        cairo_arc(cr, w * (0.42 + e * 0.16), h * 0.25, w * 0.07, 0, kTau);
        P::setColor(cr, Color::hex(0xF8BBD0));
        cairo_fill(cr);
    }
    cairo_arc(cr, w * 0.42, h * 0.42, w * 0.2, 0, kTau);
    P::fillGlossy(cr, fur.lighter(0.1), w * 0.42, h * 0.42, w * 0.2, w * 0.03);
    for (int e = -1; e <= 1; e += 2) {
        cairo_arc(cr, w * (0.42 + e * 0.08), h * 0.39, w * 0.035, 0, kTau);
        P::setColor(cr, Color::hex(0x212121));
        cairo_fill(cr);
    }
    cairo_arc(cr, w * 0.42, h * 0.49, w * 0.035, 0, kTau);
    P::setColor(cr, Color::hex(0xE91E63));
    cairo_fill(cr);
    cairo_restore(cr);
}

// Any kind other than 0 draws the cherries. The shadow is drawn before the bob is applied and so
// stays still.
void collectable(cairo_t* cr, double w, double h, int kind, double t) {
    double bob = h * 0.025 * wave(t);
    P::shadow(cr, w / 2, h * 0.9, w * 0.3, h * 0.06, 0.3);
    cairo_save(cr);
    cairo_translate(cr, 0, -bob);
    if (kind == 0) {
        cairo_save(cr);
        cairo_translate(cr, w / 2, h * 0.6);
        cairo_scale(cr, w * 0.3, h * 0.3);
        cairo_arc(cr, 0, 0, 1, 0, kTau);
        cairo_restore(cr);
        P::fillGlossy(cr, Color::hex(0xB9772F), w / 2, h * 0.6, w * 0.3, w * 0.035);
        P::roundedRect(cr, w * 0.17, h * 0.22, w * 0.66, h * 0.24, w * 0.12);
        P::fillGlossy(cr, Color::hex(0x6D4C2F), w / 2, h * 0.34, w * 0.33, w * 0.035);
        cairo_move_to(cr, w / 2, h * 0.22);
        cairo_line_to(cr, w * 0.56, h * 0.08);
        P::setColor(cr, Color::hex(0x4E342E));
        cairo_set_line_width(cr, w * 0.05);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        P::sheen(cr, w / 2, h * 0.62, w * 0.28, 0.5);
    } else {
        // Both stems end at the same point, and they are drawn before the fruit so that the
        // cherries hide their lower ends.
        cairo_move_to(cr, w * 0.32, h * 0.6);
        cairo_curve_to(cr, w * 0.36, h * 0.35, w * 0.5, h * 0.2, w * 0.58, h * 0.1);
        cairo_move_to(cr, w * 0.7, h * 0.58);
        cairo_curve_to(cr, w * 0.68, h * 0.35, w * 0.62, h * 0.2, w * 0.58, h * 0.1);
        P::setColor(cr, Color::hex(0x558B2F));
        cairo_set_line_width(cr, w * 0.045);
        cairo_stroke(cr);
        P::leaf(cr, w * 0.7, h * 0.14, w * 0.24);
        P::fillGlossy(cr, Color::hex(0x7CB342), w * 0.7, h * 0.14, w * 0.12, w * 0.02);
        for (int i = 0; i < 2; ++i) {
            double x = i ? w * 0.7 : w * 0.32, y = h * 0.68;
            cairo_arc(cr, x, y, w * 0.2, 0, kTau);
            P::fillGlossy(cr, Color::hex(0xD81B3C), x, y, w * 0.2, w * 0.03);
            P::sheen(cr, x, y, w * 0.2, 0.7);
        }
    }
    cairo_restore(cr);
}

// All stages share one gem drawing: stage 1 shrinks it onto a speckled shell, stage 2 shows it at
// full size with shell lines near the lower corners, and other values give the plain gem.
void jewel(cairo_t* cr, double w, double h, int stage, double t) {
    double cx = w / 2, cy = h / 2;
    if (stage == 1) {
        cairo_arc(cr, cx, cy + h * 0.04, w * 0.42, 0, kTau);
        P::fillGlossy(cr, Color::hex(0xD7C4A3), cx, cy, w * 0.42, w * 0.035);
        for (int i = 0; i < 5; ++i) {
            double a = kTau * i / 5 + 0.3;
            cairo_arc(cr, cx + w * 0.26 * std::cos(a), cy + h * 0.26 * std::sin(a), w * 0.05, 0, kTau);
            P::setColor(cr, Color::hex(0xA1887F));
            cairo_fill(cr);
        }
    }
    double s = stage == 1 ? 0.55 : 0.9;
    cairo_save(cr);
    // Shrinks about the centre so the gem stays in the middle of the shell. Line widths set under
    // this scale shrink as well, so a small gem gets thinner edges.
    P::scaleAbout(cr, cx, cy, s, s);
    Color gem = Color::hex(0x26C6DA);
    cairo_move_to(cr, cx - w * 0.38, cy - h * 0.12);
    cairo_line_to(cr, cx - w * 0.2, cy - h * 0.34);
    cairo_line_to(cr, cx + w * 0.2, cy - h * 0.34);
    cairo_line_to(cr, cx + w * 0.38, cy - h * 0.12);
    cairo_line_to(cr, cx, cy + h * 0.4);
    cairo_close_path(cr);
    P::fillGlossy(cr, gem, cx, cy - h * 0.05, w * 0.4, w * 0.035);
    // fillGlossy has cleared the outline, so these facet lines form a fresh path and the
    // translucent stroke does not brighten the rim.
    cairo_move_to(cr, cx - w * 0.38, cy - h * 0.12);
    cairo_line_to(cr, cx + w * 0.38, cy - h * 0.12);
    cairo_move_to(cr, cx - w * 0.12, cy - h * 0.34);
    cairo_line_to(cr, cx - w * 0.16, cy - h * 0.12);
    cairo_line_to(cr, cx, cy + h * 0.4);
    cairo_line_to(cr, cx + w * 0.16, cy - h * 0.12);
    cairo_line_to(cr, cx + w * 0.12, cy - h * 0.34);
    P::setColor(cr, Color{1, 1, 1, 0.5});
    cairo_set_line_width(cr, w * 0.02);
    cairo_stroke(cr);
    cairo_restore(cr);
    if (stage == 2) {
        cairo_move_to(cr, w * 0.1, h * 0.85);
        cairo_line_to(cr, w * 0.22, h * 0.7);
        cairo_line_to(cr, w * 0.16, h * 0.62);
        cairo_move_to(cr, w * 0.9, h * 0.82);
        cairo_line_to(cr, w * 0.78, h * 0.7);
        P::setColor(cr, Color::hex(0xA1887F));
        cairo_set_line_width(cr, w * 0.04);
        cairo_stroke(cr);
    }
    sparkle(cr, cx + w * 0.2, cy - h * 0.22, w * 0.1, std::max(0.0, wave(t)));
}

void swallowBack(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    P::fillVertical(cr, 0, h, Color::hex(0x5E35B1, 0.85), Color::hex(0x311B92, 0.9));
    // fillVertical kept the full rectangle; left in the path, it would be dashed along with the
    // inner frame.
    cairo_new_path(cr);
    P::roundedRect(cr, w * 0.08, h * 0.08, w * 0.84, h * 0.84, w * 0.12);
    P::setColor(cr, Color{1, 1, 1, 0.35});
    cairo_set_line_width(cr, w * 0.03);
    const double dashes[] = {w * 0.06, w * 0.05};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_stroke(cr);
    // The dash pattern belongs to the context, so it is switched off here or later strokes would
    // be dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
}

void swallowStage(cairo_t* cr, double w, double h, int stage) {
    for (int i = 0; i < 3; ++i) {
        double x = w * (0.28 + 0.22 * i);
        cairo_arc(cr, x, h * 0.82, w * 0.08, 0, kTau);
        // stage counts the lit dots from the left: 0 lights none, 2 lights the first two and
        // leaves the third faint, and 3 or more lights them all.
        if (i < stage) {
            P::fillGlossy(cr, Color::hex(0xFFCA28), x, h * 0.82, w * 0.08, w * 0.02);
        } else {
            P::setColor(cr, Color{1, 1, 1, 0.3});
            cairo_fill(cr);
        }
    }
}

}  // namespace artgen::ObstacleArt
