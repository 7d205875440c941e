#pragma once

#include "tools/artgen/Color.h"

#include <cairo.h>

// The mascot and the living decorations of the world map; t in [0,1) animates them.
namespace artgen::CharacterArt {

enum class Mood { Normal, Happy, Cheer, Sad };
// The mascot, a round blue owl; `jump` lifts it, mood sets face and wings.
void mascot(cairo_t* cr, double w, double h, Mood mood, double t, double jump,
            const Color& body = Color::hex(0x42A5F5));

void windmill(cairo_t* cr, double w, double h, double t);
void fountain(cairo_t* cr, double w, double h, double t);
void bird(cairo_t* cr, double w, double h, double t);
void flag(cairo_t* cr, double w, double h, double t);

}  // namespace artgen::CharacterArt
