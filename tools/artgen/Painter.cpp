/*
 * Supplies the shape, shading and text helpers that the pictures are composed from. Shape
 * functions only append a closed outline to the context's current path; the caller then fills or
 * strokes it. The fill helpers differ in what they leave behind: fillVertical keeps the path for a
 * further stroke, while fillGlossy clears it. Those that draw their own ellipse or circle expect
 * an empty path, because cairo links an arc to any current point with a line.
 */
#include "tools/artgen/Painter.h"

#include "tools/artgen/FontFaces.h"

#include <cmath>
#include <numbers>

namespace artgen::Painter {

namespace {
constexpr double kPi = std::numbers::pi;
double rad(double deg) { return deg * kPi / 180.0; }
}  // namespace

void setColor(cairo_t* cr, const Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // A radius above half the shorter side would make the corner arcs overlap, so it is capped: 20
    // on a 100 by 24 box becomes 12, giving fully round ends.
    double r = std::min(radius, std::min(w, h) / 2);
    // Drops the current point so the first arc is not tied to an earlier shape. cairo itself draws
    // the straight sides, as lines from each arc's end to the next one's start.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void polygon(cairo_t* cr, double cx, double cy, int sides, double radius, double rotationDeg) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < sides; ++i) {
        // The -90 puts the first corner at the top, since angle 0 points right and y grows
        // downwards. Four sides give -90, 0, 90 and 180 degrees: a diamond.
        double a = rad(rotationDeg - 90 + 360.0 * i / sides);
        cairo_line_to(cr, cx + radius * std::cos(a), cy + radius * std::sin(a));
    }
    cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, int points, double outer, double inner, double rotationDeg) {
    cairo_new_sub_path(cr);
    // Outer and inner corners alternate, so there are twice as many corners as points; 4 points
    // means 8 corners, 45 degrees apart.
    for (int i = 0; i < points * 2; ++i) {
        double r = (i % 2 == 0) ? outer : inner;
        double a = rad(rotationDeg - 90 + 180.0 * i / points);
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void heart(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + 0.42 * s);
    cairo_curve_to(cr, cx - 0.18 * s, cy + 0.26 * s, cx - 0.5 * s, cy + 0.06 * s, cx - 0.48 * s, cy - 0.18 * s);
    cairo_curve_to(cr, cx - 0.46 * s, cy - 0.44 * s, cx - 0.1 * s, cy - 0.52 * s, cx, cy - 0.26 * s);
    cairo_curve_to(cr, cx + 0.1 * s, cy - 0.52 * s, cx + 0.46 * s, cy - 0.44 * s, cx + 0.48 * s, cy - 0.18 * s);
    cairo_curve_to(cr, cx + 0.5 * s, cy + 0.06 * s, cx + 0.18 * s, cy + 0.26 * s, cx, cy + 0.42 * s);
    cairo_close_path(cr);
}

// Spans exactly s from top to bottom and 0.8s across, centred on cx, cy; the last two curves
// mirror the first two.
void drop(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - 0.5 * s);
    cairo_curve_to(cr, cx + 0.12 * s, cy - 0.28 * s, cx + 0.4 * s, cy - 0.05 * s, cx + 0.4 * s, cy + 0.16 * s);
    cairo_curve_to(cr, cx + 0.4 * s, cy + 0.4 * s, cx + 0.2 * s, cy + 0.5 * s, cx, cy + 0.5 * s);
    cairo_curve_to(cr, cx - 0.2 * s, cy + 0.5 * s, cx - 0.4 * s, cy + 0.4 * s, cx - 0.4 * s, cy + 0.16 * s);
    cairo_curve_to(cr, cx - 0.4 * s, cy - 0.05 * s, cx - 0.12 * s, cy - 0.28 * s, cx, cy - 0.5 * s);
    cairo_close_path(cr);
}

void leaf(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - 0.42 * s, cy + 0.42 * s);
    cairo_curve_to(cr, cx - 0.5 * s, cy - 0.2 * s, cx - 0.05 * s, cy - 0.48 * s, cx + 0.44 * s, cy - 0.46 * s);
    cairo_curve_to(cr, cx + 0.48 * s, cy + 0.05 * s, cx + 0.2 * s, cy + 0.5 * s, cx - 0.42 * s, cy + 0.42 * s);
    cairo_close_path(cr);
}

// Fills the current path as if lit from the upper left, adds a dark rim when rim is above 0, and
// clears the path. The rim is centred on the outline, so half of it lies outside the shape.
void fillGlossy(cairo_t* cr, const Color& base, double cx, double cy, double radius, double rim) {
    // The outer circle reaches 1.15 radius, so a round shape's edge stops short of the darkest
    // tone. Beyond that circle the last colour simply continues, as in the corners of a box.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - radius * 0.35, cy - radius * 0.4, radius * 0.1, cx, cy,
                                                     radius * 1.15);
    Color hi = base.lighter(0.45), lo = base.darker(0.35);
    cairo_pattern_add_color_stop_rgba(g, 0, hi.r, hi.g, hi.b, base.a);
    cairo_pattern_add_color_stop_rgba(g, 0.55, base.r, base.g, base.b, base.a);
    cairo_pattern_add_color_stop_rgba(g, 1, lo.r, lo.g, lo.b, base.a);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    // Gives up only this function's reference; the context holds its own while the pattern is its
    // source.
    cairo_pattern_destroy(g);
    if (rim > 0) {
        setColor(cr, base.darker(0.55));
        cairo_set_line_width(cr, rim);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    cairo_new_path(cr);
}

void sheen(cairo_t* cr, double cx, double cy, double radius, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx - radius * 0.18, cy - radius * 0.42);
    cairo_scale(cr, radius * 0.55, radius * 0.3);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    // Undoes the squash before the gradient is made, so its ends are in the caller's units. They
    // enclose the ellipse, which runs from 0.72 to 0.12 radius above cy.
    cairo_restore(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - radius * 0.75, 0, cy - radius * 0.1);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void fillVertical(cairo_t* cr, double y0, double y1, const Color& top, const Color& bottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
}

void shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Here the scale stays on for both gradient and circle, so the fade is squashed along with the
    // shape. rx and ry must not be zero, or cairo rejects the matrix.
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void glow(cairo_t* cr, double cx, double cy, double radius, const Color& c) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(g, 0.4, c.r, c.g, c.b, c.a * 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void text(cairo_t* cr, const std::string& s, double cx, double cy, double size, const Color& fill,
          const Color& outline, double outlineWidth) {
    cairo_save(cr);
    cairo_set_font_face(cr, FontFaces::bold());
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    // Centres the visible ink, not the advance width. For ink 40 wide with a bearing of 2 and cx =
    // 100, the pen starts at 78 and the ink at 80.
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
    cairo_text_path(cr, s.c_str());
    if (outlineWidth > 0) {
        setColor(cr, outline);
        // The fill painted next covers the inner half of the stroke, so doubling the width leaves
        // outlineWidth showing outside the letters.
        cairo_set_line_width(cr, outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    fillVertical(cr, cy - size / 2, cy + size / 2, fill.lighter(0.3), fill);
    // cairo_restore does not bring back the path, so the letters must be cleared by hand.
    cairo_new_path(cr);
    cairo_restore(cr);
}

// Takes effect on drawing that follows and lasts until the caller restores the context. With cx =
// 50 and sx = 0.55, x = 90 maps to 72 while 50 stays put.
void scaleAbout(cairo_t* cr, double cx, double cy, double sx, double sy) {
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, sx, sy);
    cairo_translate(cr, -cx, -cy);
}

}  // namespace artgen::Painter
