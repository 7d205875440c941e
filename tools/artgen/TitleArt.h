#pragma once

#include <cairo.h>

// Pictures of the title and of the story shown before the first trip to the map.
namespace artgen::TitleArt {

// The title's backdrop: a sunny valley with sweets on the hills.
void backdrop(cairo_t* cr, double w, double h);
// The story's backdrop, a dusk sky over the valley.
void storyBackdrop(cairo_t* cr, double w, double h);
// One page of the story, 1 to 3: the valley at peace, the chocolate flood, the call to match.
void storyPage(cairo_t* cr, double w, double h, int page);

}  // namespace artgen::TitleArt
