#pragma once

#include "tools/artgen/Color.h"

#include <cairo.h>

// Pictures of the playing pieces and of what sits on them.
namespace artgen::PieceArt {

constexpr int kColours = 6;  // ids 1001..1006
Color colour(int index);

// A piece of colour `index` filling a w x h box; each colour has its own silhouette.
void piece(cairo_t* cr, double w, double h, int index);
// The colour bomb; `spin` in [0,1) turns its sprinkles.
void colourBomb(cairo_t* cr, double w, double h, double spin);
// Overlays marking a line or area special: kind 0 row, 1 column, 2 square; t animates the glow.
void specialOverlay(cairo_t* cr, double w, double h, int kind, double t);
// A bomb carrying a countdown, coloured like piece `index`; t flickers the fuse.
void bomb(cairo_t* cr, double w, double h, int index, double t);
// A gingerbread man with a bow of colour `index`; climbing alternates the limbs with t.
void gingerman(cairo_t* cr, double w, double h, int index, bool climbing, double t);

}  // namespace artgen::PieceArt
