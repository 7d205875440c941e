#pragma once

#include <cairo.h>

// Board pictures: outline tiles around the playing area, cell backs, walls and line-clear rays.
namespace artgen::BoardArt {

// Outline piece centred on a corner point: bit 0 above-left, 1 above-right, 2 below-left, 3 below-right is board.
void outlineTile(cairo_t* cr, double w, double h, int mask);
void cellBack(cairo_t* cr, double w, double h, bool light);
// A wall along the bottom edge of a cell (horizontal) or along its right edge.
void wall(cairo_t* cr, double w, double h, bool horizontal);
void ray(cairo_t* cr, double w, double h);
void streak(cairo_t* cr, double w, double h);
void coinMark(cairo_t* cr, double w, double h);

}  // namespace artgen::BoardArt
