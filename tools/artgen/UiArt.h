#pragma once

#include "tools/artgen/Color.h"

#include <cairo.h>

#include <string>

// Interface pictures: panels, buttons, icons, bars and captions in one palette.
namespace artgen::UiArt {

namespace Palette {
inline const Color kPanel = Color::hex(0xFFF3E0);
inline const Color kPanelRim = Color::hex(0x8D5A3B);
inline const Color kGreen = Color::hex(0x43C04A);
inline const Color kOrange = Color::hex(0xFF9800);
inline const Color kBlue = Color::hex(0x29A8F0);
inline const Color kRed = Color::hex(0xF0453A);
inline const Color kPurple = Color::hex(0x9C5BD8);
inline const Color kGold = Color::hex(0xFFC107);
inline const Color kText = Color::hex(0xFFFFFF);
inline const Color kOutline = Color::hex(0x5D3A1A);
}  // namespace Palette

void panel(cairo_t* cr, double w, double h, const Color& face, const Color& rim);
void ribbon(cairo_t* cr, double w, double h, const Color& c);
void button(cairo_t* cr, double w, double h, const Color& c, const std::string& caption);
enum class Glyph { Close, Gear, Music, Sound, Help, Back, Plus, Pause, Play, Check, Cross, Lock, Next, Retry };
void roundButton(cairo_t* cr, double w, double h, const Color& c, Glyph glyph);
void glyph(cairo_t* cr, double cx, double cy, double s, Glyph g, const Color& c);
void coin(cairo_t* cr, double w, double h);
void coinStack(cairo_t* cr, double w, double h, int coins);
void life(cairo_t* cr, double w, double h, bool full);
void star(cairo_t* cr, double w, double h, bool lit, bool pointDown = false);
void bar(cairo_t* cr, double w, double h, const Color& c, bool trough);
void caption(cairo_t* cr, double w, double h, const std::string& text, const Color& c);
void badge(cairo_t* cr, double w, double h, const std::string& text, const Color& c);
void cup(cairo_t* cr, double w, double h, const Color& metal, int rank);
void hand(cairo_t* cr, double w, double h);
void arrow(cairo_t* cr, double w, double h, const Color& c);
void ring(cairo_t* cr, double w, double h, const Color& c, double thickness);
void lightRays(cairo_t* cr, double w, double h, const Color& c);
// The upper half of a ring whose centre is the picture's bottom centre (the score gauge).
void gaugeArc(cairo_t* cr, double w, double h, const Color& c, bool trough);
// A half disc hanging below the picture's top edge, its centre on that edge (the gauge's mask).
void halfDisc(cairo_t* cr, double w, double h);

}  // namespace artgen::UiArt
