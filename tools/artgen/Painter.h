#pragma once

#include "tools/artgen/Color.h"

#include <cairo.h>

#include <string>

// Vector drawing helpers shared by every picture generator.
namespace artgen::Painter {

void setColor(cairo_t* cr, const Color& c);

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void polygon(cairo_t* cr, double cx, double cy, int sides, double radius, double rotationDeg);
void star(cairo_t* cr, double cx, double cy, int points, double outer, double inner, double rotationDeg);
void heart(cairo_t* cr, double cx, double cy, double size);
void drop(cairo_t* cr, double cx, double cy, double size);
void leaf(cairo_t* cr, double cx, double cy, double size);

// Fills the current path with a lit gradient (light top-left, shade bottom-right) and a dark rim.
void fillGlossy(cairo_t* cr, const Color& base, double cx, double cy, double radius, double rim);
// A soft white sheen in the upper half of a body of the given radius.
void sheen(cairo_t* cr, double cx, double cy, double radius, double alpha);
// A vertical two-stop gradient fill of the current path, kept.
void fillVertical(cairo_t* cr, double y0, double y1, const Color& top, const Color& bottom);
// A blurred-looking drop shadow ellipse.
void shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha);
// A radial glow from a colour at the centre to transparent.
void glow(cairo_t* cr, double cx, double cy, double radius, const Color& c);
// Bold text centred on (cx, cy) with an outline; size in pixels.
void text(cairo_t* cr, const std::string& s, double cx, double cy, double size, const Color& fill,
          const Color& outline, double outlineWidth);
// Scales the context about a point.
void scaleAbout(cairo_t* cr, double cx, double cy, double sx, double sy);

}  // namespace artgen::Painter
