#pragma once

#include <cairo.h>

// Big opaque backdrops and the world map's furniture.
namespace artgen::SceneryArt {

void levelBackground(cairo_t* cr, double w, double h);
void titleBackground(cairo_t* cr, double w, double h);
void loadingBackground(cairo_t* cr, double w, double h);
// state 0 locked, 1 open, 2 current, 3 done
void levelButton(cairo_t* cr, double w, double h, int state);
void tree(cairo_t* cr, double w, double h, int variant);
void house(cairo_t* cr, double w, double h);
void logo(cairo_t* cr, double w, double h);

}  // namespace artgen::SceneryArt
