#pragma once

#include <cairo.h>

// One-shot and looping effects; t in [0,1) runs through the effect.
namespace artgen::EffectArt {

void removeBurst(cairo_t* cr, double w, double h, double t);
void areaBlast(cairo_t* cr, double w, double h, double t);
void colourClear(cairo_t* cr, double w, double h, double t);
void mouseBite(cairo_t* cr, double w, double h, double t);
// Pulsing halo for highlighted buttons and marked cells; `corners` draws target brackets instead of a ring.
void halo(cairo_t* cr, double w, double h, double t, bool corners);
// A rocket that sweeps a row (horizontal) or a column.
void rocket(cairo_t* cr, double w, double h, bool vertical, double t);
void hammer(cairo_t* cr, double w, double h, double t);
void spoon(cairo_t* cr, double w, double h, double t);
void splash(cairo_t* cr, double w, double h, double t);
// Fly icons of targets: 0 line special, 1 area special, 2 gingerbread man.
void flyIcon(cairo_t* cr, double w, double h, int kind, double t);
void bonusStar(cairo_t* cr, double w, double h, double t);
void firework(cairo_t* cr, double w, double h, int hue, double t);

}  // namespace artgen::EffectArt
