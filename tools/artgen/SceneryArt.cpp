/*
 * Paints backdrops, level buttons, map scenery and the logo straight onto a cairo context.
 * Positions and sizes are fractions of the given width and height, so a drawing follows the size
 * of its frame. Shapes are painted back to front, which makes the order of calls part of the
 * picture: sky before hills, trunk before leaves, walls before roof and door.
 */
#include "tools/artgen/SceneryArt.h"

#include "tools/artgen/Painter.h"
#include "tools/artgen/PieceArt.h"
#include "tools/artgen/UiArt.h"

#include <cmath>
#include <numbers>

namespace artgen::SceneryArt {

namespace P = Painter;
namespace {
constexpr double kTau = 2 * std::numbers::pi;

// Traces a wave from left to right and closes it along the bottom edge. Two sines are added, the
// second at 0.4 of `amp`, so the outline stays within 1.4 `amp` of `baseY`: with baseY 1728 and
// amp 57.6 that is about 81 pixels up or down. `phase` shifts only the first sine.
void hill(cairo_t* cr, double w, double h, double baseY, double amp, double phase, const Color& c) {
    cairo_move_to(cr, 0, h);
    for (int i = 0; i <= 40; ++i) {
        double x = w * i / 40.0;
        cairo_line_to(cr, x, baseY - amp * std::sin(kTau * (x / w + phase)) - amp * 0.4 * std::sin(kTau * 2.3 * x / w));
    }
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    P::fillVertical(cr, baseY - amp, h, c.lighter(0.15), c.darker(0.2));
    cairo_new_path(cr);
}

void sky(cairo_t* cr, double w, double h, std::uint32_t top, std::uint32_t bottom) {
    cairo_rectangle(cr, 0, 0, w, h);
    P::fillVertical(cr, 0, h, Color::hex(top), Color::hex(bottom));
    cairo_new_path(cr);
}
}  // namespace

void levelBackground(cairo_t* cr, double w, double h) {
    sky(cr, w, h, 0x7E57C2, 0x4DB6E8);
    // The fractional parts scatter the spots without a random generator, so each run gives the
    // same picture. For i = 3 on 1080 by 1920 the spot lies near (141, 1640) with a radius of 43.
    for (int i = 0; i < 30; ++i) {
        double x = w * std::fmod(i * 0.377, 1.0), y = h * std::fmod(i * 0.618, 1.0), r = w * (0.04 + 0.03 * (i % 3));
        P::glow(cr, x, y, r, Color{1, 1, 1, 0.12});
    }
    hill(cr, w, h, h * 0.9, h * 0.03, 0.1, Color::hex(0x66BB6A));
}

void titleBackground(cairo_t* cr, double w, double h) {
    sky(cr, w, h, 0x4FC3F7, 0xB3E5FC);
    P::glow(cr, w * 0.8, h * 0.12, w * 0.25, Color::hex(0xFFF59D, 0.9));
    hill(cr, w, h, h * 0.7, h * 0.04, 0.1, Color::hex(0x9CCC65));
    hill(cr, w, h, h * 0.82, h * 0.03, 0.6, Color::hex(0x7CB342));
}

void loadingBackground(cairo_t* cr, double w, double h) {
    sky(cr, w, h, 0xFF8A65, 0xFFD54F);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h * 0.45);
    // Sixteen wedges, each half as wide as its 22.5 degree step, leave equal gaps between them.
    // They are collected in one path and filled once. The radius of a full height carries them
    // past the corners of a portrait frame.
    for (int i = 0; i < 16; ++i) {
        cairo_move_to(cr, 0, 0);
        cairo_arc(cr, 0, 0, h, kTau * i / 16, kTau * (i + 0.5) / 16);
        cairo_close_path(cr);
    }
    P::setColor(cr, Color{1, 1, 1, 0.1});
    cairo_fill(cr);
    cairo_restore(cr);
}

void levelButton(cairo_t* cr, double w, double h, int state) {
    // Indexed by `state` without a range check, so callers must pass 0 to 3.
    static const std::uint32_t faces[4] = {0x9E9E9E, 0x29A8F0, 0xFF9800, 0x43C04A};
    double s = std::min(w, h), cx = w / 2, cy = h / 2;
    P::shadow(cr, cx, cy + s * 0.38, s * 0.38, s * 0.1, 0.35);
    cairo_arc(cr, cx, cy, s * 0.42, 0, kTau);
    P::fillGlossy(cr, Color::hex(faces[state]), cx, cy, s * 0.42, s * 0.05);
    cairo_arc(cr, cx, cy, s * 0.34, 0, kTau);
    P::setColor(cr, Color{1, 1, 1, 0.5});
    cairo_set_line_width(cr, s * 0.03);
    cairo_stroke(cr);
    P::sheen(cr, cx, cy, s * 0.4, 0.5);
    if (state == 0) UiArt::glyph(cr, cx, cy, s * 0.5, UiArt::Glyph::Lock, Color{1, 1, 1, 0.9});
}

void tree(cairo_t* cr, double w, double h, int variant) {
    P::shadow(cr, w / 2, h * 0.93, w * 0.35, h * 0.05, 0.3);
    P::roundedRect(cr, w * 0.44, h * 0.55, w * 0.12, h * 0.4, w * 0.04);
    P::fillGlossy(cr, Color::hex(0x795548), w / 2, h * 0.75, w * 0.1, w * 0.02);
    Color leaves = Color::hex(variant ? 0x43A047 : 0x66BB6A);
    // A nonzero variant stacks three triangles, each lower and wider than the last and painted
    // over the one above. Zero goes on to a round crown with three red dots.
    if (variant) {
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, w / 2, h * (0.05 + 0.17 * i));
            cairo_line_to(cr, w * (0.12 - 0.03 * i), h * (0.4 + 0.17 * i));
            cairo_line_to(cr, w * (0.88 + 0.03 * i), h * (0.4 + 0.17 * i));
            cairo_close_path(cr);
            P::fillGlossy(cr, leaves, w / 2, h * (0.3 + 0.17 * i), w * 0.4, w * 0.02);
        }
        return;
    }
    cairo_arc(cr, w / 2, h * 0.38, w * 0.4, 0, kTau);
    P::fillGlossy(cr, leaves, w / 2, h * 0.38, w * 0.4, w * 0.025);
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, w * (0.32 + 0.18 * i), h * (0.3 + 0.1 * (i % 2)), w * 0.05, 0, kTau);
        P::setColor(cr, Color::hex(0xE53935));
        cairo_fill(cr);
    }
}

void house(cairo_t* cr, double w, double h) {
    P::roundedRect(cr, w * 0.15, h * 0.45, w * 0.7, h * 0.5, w * 0.04);
    P::fillGlossy(cr, Color::hex(0xFFE0B2), w / 2, h * 0.7, w * 0.4, w * 0.02);
    cairo_move_to(cr, w * 0.05, h * 0.5);
    cairo_line_to(cr, w / 2, h * 0.08);
    cairo_line_to(cr, w * 0.95, h * 0.5);
    cairo_close_path(cr);
    P::fillGlossy(cr, Color::hex(0xE57373), w / 2, h * 0.35, w * 0.45, w * 0.025);
    P::roundedRect(cr, w * 0.42, h * 0.65, w * 0.16, h * 0.3, w * 0.05);
    P::fillGlossy(cr, Color::hex(0x8D6E63), w / 2, h * 0.8, w * 0.1, w * 0.015);
}

void logo(cairo_t* cr, double w, double h) {
    UiArt::ribbon(cr, w, h * 0.8, UiArt::Palette::kPurple);
    P::text(cr, "VEMKO", w / 2, h * 0.33, h * 0.38, Color::hex(0xFFEB3B), Color::hex(0x4A148C), h * 0.04);
    for (int i = 0; i < PieceArt::kColours; ++i) {
        cairo_save(cr);
        double s = h * 0.22;
        // 2.5 is the middle of the indices 0 to 5, so the row is centred for six pieces. On 900 by
        // 420, s is 92.4 and the row runs from 149.7 to 750.3.
        cairo_translate(cr, w / 2 + (i - 2.5) * s * 1.1 - s / 2, h * 0.74);
        PieceArt::piece(cr, s, s, i);
        cairo_restore(cr);
    }
}

}  // namespace artgen::SceneryArt
