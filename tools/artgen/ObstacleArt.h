#pragma once

#include <cairo.h>

// Pictures of the board's obstacles and collectable pieces; t in [0,1) animates them.
namespace artgen::ObstacleArt {

void ice(cairo_t* cr, double w, double h, int layers, double t);
void grass(cairo_t* cr, double w, double h, int layers, double t);
void lock(cairo_t* cr, double w, double h, double t);
void chocolate(cairo_t* cr, double w, double h, double t);
void chocolateMaker(cairo_t* cr, double w, double h, double t);
void crate(cairo_t* cr, double w, double h, double t);
void dropHole(cairo_t* cr, double w, double h, double t);
void randomChange(cairo_t* cr, double w, double h, double t);
void swallower(cairo_t* cr, double w, double h, double t);
void transporter(cairo_t* cr, double w, double h, bool exit, double t);
void mouse(cairo_t* cr, double w, double h, bool walking, double t);
// kind 0 acorn, 1 cherries
void collectable(cairo_t* cr, double w, double h, int kind, double t);
// stage 0 jewel, 1 first stage (in its shell), 2 second stage (cracked free)
void jewel(cairo_t* cr, double w, double h, int stage, double t);
// Swallow cell: its board back and the three stage pictures drawn over it.
void swallowBack(cairo_t* cr, double w, double h);
void swallowStage(cairo_t* cr, double w, double h, int stage);

}  // namespace artgen::ObstacleArt
