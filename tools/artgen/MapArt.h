#pragma once

#include <cairo.h>

#include <string>
#include <vector>

// The world map's stacked background pictures, drawn from the map layout so that the road runs
// through the level markers and nothing large lies under a button or a decoration.
namespace artgen::MapArt {

struct Point {
    double x = 0, y = 0;  // map design coordinates, y growing upwards from the map's bottom
};

struct MapPlan {
    double width = 1080;
    double height = 0;                 // the layout object "Map"
    std::vector<Point> levels;         // level marker centres, level 1 first
    std::vector<Point> decorations;    // decoration marker feet
};

// Reads the layout object "Map" of a map layout file; throws std::runtime_error when it has none.
MapPlan readPlan(const std::string& layoutFile);

// Picture `part` (0 = bottom) of `pictureHeight` design pixels, as stacked from the map's bottom.
void background(cairo_t* cr, double w, double h, int part, const MapPlan& plan);

// A puffy piece of the cloud column over locked levels, soft at every edge and wholly inside its
// frame, so overlapping pieces close up without seams.
void cloud(cairo_t* cr, double w, double h, int variant);

// The highlight round the player's current level button at animation time t (0 to 1): a glowing
// ring that breathes, with sparkles circling it; the middle stays clear for the number.
void buttonHighlight(cairo_t* cr, double w, double h, double t);

}  // namespace artgen::MapArt
