/*
 * Draws the board's ground pictures with cairo, each function working in a box of w by h that
 * starts at the origin. The functions share no state besides the context they are handed, and
 * those that change the transform or the operator put it back with save and restore. Paint goes
 * down in layers, so the order of calls inside a function decides what stays visible.
 */
#include "tools/artgen/BoardArt.h"

#include "tools/artgen/Painter.h"
#include "tools/artgen/UiArt.h"

#include <cmath>

namespace artgen::BoardArt {

namespace P = Painter;

void outlineTile(cairo_t* cr, double w, double h, int mask) {
    // Only the rim outside the board quadrants is drawn; the quadrants stay clear for the cell backs. The rim is
    // the quadrants grown by a disc (copies shifted round a circle), so edges of neighbouring tiles line up.
    double rim = w * 0.09;
    // Paints with whatever colour is set beforehand, so each call needs its own setColor.
    auto grown = [&](double radius) {
        cairo_new_path(cr);
        for (int step = 0; step < 32; ++step) {
            double a = 2 * 3.14159265358979 * step / 32;
            double dx = radius * std::cos(a), dy = radius * std::sin(a);
            for (int bit = 0; bit < 4; ++bit) {
                if (!(mask & (1 << bit))) continue;
                cairo_rectangle(cr, ((bit % 2) ? w / 2 : 0) + dx, ((bit / 2) ? h / 2 : 0) + dy, w / 2, h / 2);
            }
        }
        // The shifted copies overlap and all wind the same way, so this rule fills their union;
        // even-odd would punch holes where they cross.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_fill(cr);
    };
    P::setColor(cr, Color::hex(0xF6D7A7));
    grown(rim);
    P::setColor(cr, Color::hex(0x7B4A2A));
    grown(rim * 0.72);
    cairo_save(cr);
    // Clearing erases both colours down to transparent. The restore below brings back the normal
    // operator, without which later drawing would erase too.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    // The rim reaches a little into the quadrants on the sides that face the outside, so that at any
    // scale it covers the edge of the cell backs beneath it and no pixel between them stays empty.
    const double under = w * 0.03;
    for (int bit = 0; bit < 4; ++bit) {
        if (!(mask & (1 << bit))) continue;
        const bool right = bit % 2, lower = bit / 2;
        // bit ^ 1 is the quadrant beside this one, bit ^ 2 the one above or below. With mask 1
        // both are absent, so for w = 100 the clearing spans x 0 to 47, and the dark rim shows
        // from there to about 56, the pale one to 59.
        const bool openSide = !(mask & (1 << (bit ^ 1)));
        const bool openAcross = !(mask & (1 << (bit ^ 2)));
        double x = right ? w / 2 : 0, y = lower ? h / 2 : 0, qw = w / 2, qh = h / 2;
        if (openSide) {
            qw -= under;
            // A right-hand quadrant meets the outside at its left edge, so the box must move as
            // well as shrink.
            if (right) x += under;
        }
        if (openAcross) {
            qh -= under;
            if (lower) y += under;
        }
        cairo_rectangle(cr, x, y, qw, qh);
    }
    cairo_fill(cr);
    cairo_restore(cr);
}

void cellBack(cairo_t* cr, double w, double h, bool light) {
    cairo_rectangle(cr, 0, 0, w, h);
    Color c = light ? Color::hex(0x6C8FD6, 0.82) : Color::hex(0x4E6FB8, 0.82);
    P::fillVertical(cr, 0, h, c.lighter(0.08), c.darker(0.05));
    // Starts the inner frame from an empty path, so the full cell rectangle cannot join the
    // stroke.
    cairo_new_path(cr);
    cairo_rectangle(cr, w * 0.02, h * 0.02, w * 0.96, h * 0.96);
    P::setColor(cr, Color{1, 1, 1, 0.06});
    cairo_set_line_width(cr, w * 0.02);
    cairo_stroke(cr);
}

void wall(cairo_t* cr, double w, double h, bool horizontal) {
    double len = horizontal ? w : h, thick = horizontal ? h : w;
    cairo_save(cr);
    // The turned axes let one drawing serve both directions: local x runs down the picture and
    // local y runs left from its right edge. For w = 16, h = 80 the local corner (80, 16) lands at
    // (0, 80).
    if (!horizontal) {
        cairo_translate(cr, w, 0);
        cairo_rotate(cr, 3.14159265358979 / 2);
    }
    P::roundedRect(cr, 1, 1, len - 2, thick - 2, thick * 0.45);
    P::fillVertical(cr, 0, thick, Color::hex(0xE0C097), Color::hex(0x8D6E63));
    P::setColor(cr, Color::hex(0x4E342E));
    cairo_set_line_width(cr, thick * 0.14);
    cairo_stroke(cr);
    for (int i = 1; i < 4; ++i) {
        cairo_move_to(cr, len * i / 4, thick * 0.2);
        cairo_line_to(cr, len * i / 4, thick * 0.8);
    }
    P::setColor(cr, Color::hex(0x5D4037, 0.6));
    cairo_set_line_width(cr, thick * 0.1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void ray(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    // The light varies only across the height, so the picture can be stretched along its width
    // without a visible change.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.3, 1, 1, 1, 0.6);
    cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.7, 1, 1, 1, 0.6);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void streak(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 1, 0.9, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context holds its own reference to the pattern until its source changes, so this drops
    // just the creator's.
    cairo_pattern_destroy(g);
}

void coinMark(cairo_t* cr, double w, double h) {
    P::glow(cr, w / 2, h / 2, w * 0.5, Color::hex(0xFFE082, 0.6));
    cairo_save(cr);
    cairo_translate(cr, w * 0.2, h * 0.2);
    UiArt::coin(cr, w * 0.6, h * 0.6);
    cairo_restore(cr);
}

}  // namespace artgen::BoardArt
