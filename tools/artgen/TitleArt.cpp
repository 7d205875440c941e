/*
 * Paints the title's backdrop and the story's pictures by placing drawings from the other art
 * namespaces into boxes given as fractions of the width and height. A story page goes through
 * card, which paints the frame, clips to its inside and then calls the chosen scene with the
 * smaller inner size. Scenes are painted from back to front, sky first, so the order of the calls
 * decides what covers what. Positions, sizes and tilts come from constants and loop indices, not
 * from random numbers.
 */
#include "tools/artgen/TitleArt.h"

#include "tools/artgen/CharacterArt.h"
#include "tools/artgen/ObstacleArt.h"
#include "tools/artgen/Painter.h"
#include "tools/artgen/PieceArt.h"
#include "tools/artgen/SceneryArt.h"
#include "tools/artgen/UiArt.h"

#include <cmath>
#include <numbers>

namespace artgen::TitleArt {

namespace P = Painter;
namespace {

constexpr double kTau = 2 * std::numbers::pi;

// Draws `draw` into the box (x, y, w, h) of the current picture.
template <class Draw>
void inBox(cairo_t* cr, double x, double y, double w, double h, Draw draw)
{
    // The callee draws as if its picture began at (0, 0); the restore then undoes the shift and
    // whatever else it changed in the graphics state. Nothing is clipped, so a drawing may reach
    // outside its box.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    draw(cr, w, h);
    cairo_restore(cr);
}

// Moves the origin to the piece's centre before rotating, so that the piece turns about its own
// middle. The box then starts at minus half the size to bring that middle back to the origin.
void piece(cairo_t* cr, double cx, double cy, double size, int colour, double angle = 0)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    inBox(cr, -size / 2, -size / 2, size, size, [colour](cairo_t* c, double w, double h) { PieceArt::piece(c, w, h, colour); });
    cairo_restore(cr);
}

// Follows a sine curve in 30 straight steps and closes the shape along the bottom edge. The curve
// swings 0.03h either side of top, so the gradient starts at the highest possible crest.
void ground(cairo_t* cr, double w, double h, double top, const Color& c)
{
    cairo_move_to(cr, 0, h);
    for (int i = 0; i <= 30; ++i) {
        const double x = w * i / 30.0;
        cairo_line_to(cr, x, top - h * 0.03 * std::sin(kTau * x / w * 1.3 + 0.4));
    }
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    P::fillVertical(cr, top - h * 0.03, h, c.lighter(0.15), c.darker(0.2));
    // Empties the path so that the next shape does not join the hill's outline.
    cairo_new_path(cr);
}

void sky(cairo_t* cr, double w, double h, const Color& top, const Color& bottom)
{
    cairo_rectangle(cr, 0, 0, w, h);
    P::fillVertical(cr, 0, h, top, bottom);
    cairo_new_path(cr);
}

// The page's frame: a rounded card with a white rim, the scene clipped inside.
template <class Scene>
void card(cairo_t* cr, double w, double h, Scene scene)
{
    // The inner corner radius is the outer one less the rim, which keeps the rim equally wide
    // around the corners. With w = 1000 the rim is 20, the radii are 60 and 40, and the scene is
    // 960 wide.
    const double rim = w * 0.02, radius = w * 0.06;
    P::shadow(cr, w / 2, h - rim, w * 0.46, h * 0.03, 0.3);
    P::roundedRect(cr, 0, 0, w, h, radius);
    P::setColor(cr, Color::hex(0xFFFFFF));
    cairo_fill(cr);
    cairo_save(cr);
    // The clip path is laid out in the card's coordinates, so it has to come before the shift by
    // the rim.
    P::roundedRect(cr, rim, rim, w - 2 * rim, h - 2 * rim, radius - rim);
    cairo_clip(cr);
    cairo_translate(cr, rim, rim);
    scene(cr, w - 2 * rim, h - 2 * rim);
    cairo_restore(cr);
}

void peacefulValley(cairo_t* cr, double w, double h)
{
    sky(cr, w, h, Color::hex(0x4FC3F7), Color::hex(0xE1F5FE));
    P::glow(cr, w * 0.82, h * 0.2, w * 0.16, Color::hex(0xFFF59D, 0.95));
    ground(cr, w, h, h * 0.68, Color::hex(0x8BC34A));
    // Both sides come from w, so the box stays square whatever the page's proportions.
    inBox(cr, w * 0.06, h * 0.28, w * 0.3, w * 0.3, [](cairo_t* c, double bw, double bh) { SceneryArt::house(c, bw, bh); });
    inBox(cr, w * 0.78, h * 0.3, w * 0.16, h * 0.45, [](cairo_t* c, double bw, double bh) { SceneryArt::tree(c, bw, bh, 1); });
    // A basket of sweets beside the mascot.
    for (int i = 0; i < 6; ++i)
        piece(cr, w * (0.46 + 0.07 * (i % 3)), h * (0.78 - 0.09 * (i / 3)), w * 0.08, i, 0.2 * (i - 2));
    inBox(cr, w * 0.6, h * 0.42, w * 0.26, w * 0.26, [](cairo_t* c, double bw, double bh) {
        CharacterArt::mascot(c, bw, bh, CharacterArt::Mood::Happy, 0.2, 0);
    });
}

void chocolateFlood(cairo_t* cr, double w, double h)
{
    sky(cr, w, h, Color::hex(0x5C6BC0), Color::hex(0xB39DDB));
    ground(cr, w, h, h * 0.7, Color::hex(0x7CB342));
    // The wave rolls in from the left, with sweets tumbling above it.
    cairo_move_to(cr, 0, h);
    // The crest falls from the left edge at 0.3h to the bottom at 0.7w, and closing the path runs
    // back along the bottom edge.
    cairo_line_to(cr, 0, h * 0.3);
    cairo_curve_to(cr, w * 0.25, h * 0.15, w * 0.45, h * 0.45, w * 0.62, h * 0.62);
    cairo_curve_to(cr, w * 0.7, h * 0.75, w * 0.66, h * 0.9, w * 0.7, h);
    cairo_close_path(cr);
    P::fillVertical(cr, h * 0.15, h, Color::hex(0x8D5A3B), Color::hex(0x4E2E1A));
    for (int i = 0; i < 7; ++i) {
        const double x = w * (0.08 + 0.08 * i), y = h * (0.22 + 0.05 * std::sin(i * 1.7));
        // The chocolate is centred on x and hangs 0.2h lower than the sweet of the same step.
        inBox(cr, x - w * 0.05, y + h * 0.2, w * 0.1, w * 0.1,
              [](cairo_t* c, double bw, double bh) { ObstacleArt::chocolate(c, bw, bh, 0); });
        piece(cr, x + w * 0.03, y, w * 0.075, i % PieceArt::kColours, 0.6 * i);
    }
    inBox(cr, w * 0.7, h * 0.4, w * 0.16, w * 0.16, [](cairo_t* c, double bw, double bh) {
        PieceArt::gingerman(c, bw, bh, 1, true, 0.5);
    });
    inBox(cr, w * 0.78, h * 0.52, w * 0.2, w * 0.2, [](cairo_t* c, double bw, double bh) {
        CharacterArt::mascot(c, bw, bh, CharacterArt::Mood::Sad, 0.6, 0);
    });
}

void callToMatch(cairo_t* cr, double w, double h)
{
    sky(cr, w, h, Color::hex(0xFFB74D), Color::hex(0xFFF3E0));
    for (int i = 0; i < 12; ++i) {
        cairo_move_to(cr, w / 2, h * 0.55);
        // cairo links the centre to the start of the arc, which makes a wedge. Each wedge fills
        // half of its twelfth of a turn, so rays and gaps are both 15 degrees wide.
        cairo_arc(cr, w / 2, h * 0.55, w, kTau * i / 12, kTau * (i + 0.5) / 12);
        cairo_close_path(cr);
    }
    P::setColor(cr, Color{1, 1, 1, 0.18});
    cairo_fill(cr);
    ground(cr, w, h, h * 0.8, Color::hex(0x9CCC65));
    // Three in a row, sparkling.
    for (int i = 0; i < 3; ++i) {
        const double x = w * (0.2 + 0.12 * i), y = h * 0.66;
        P::glow(cr, x, y, w * 0.08, Color::hex(0xFFFFFF, 0.8));
        piece(cr, x, y, w * 0.11, 3);
    }
    for (int i = 0; i < 5; ++i)
        P::star(cr, w * (0.15 + 0.1 * i), h * (0.4 - 0.06 * (i % 2)), 4, w * 0.025, w * 0.008, 0);
    P::setColor(cr, Color::hex(0xFFFDE7));
    cairo_fill(cr);
    inBox(cr, w * 0.6, h * 0.3, w * 0.32, w * 0.32, [](cairo_t* c, double bw, double bh) {
        CharacterArt::mascot(c, bw, bh, CharacterArt::Mood::Cheer, 0.3, 0.15);
    });
}

}  // namespace

void backdrop(cairo_t* cr, double w, double h)
{
    SceneryArt::titleBackground(cr, w, h);
    inBox(cr, w * 0.04, h * 0.53, w * 0.22, h * 0.16, [](cairo_t* c, double bw, double bh) { SceneryArt::tree(c, bw, bh, 0); });
    inBox(cr, w * 0.76, h * 0.55, w * 0.2, h * 0.15, [](cairo_t* c, double bw, double bh) { SceneryArt::tree(c, bw, bh, 1); });
    // Sweets scattered on the lower hills.
    for (int i = 0; i < 14; ++i) {
        // Wrapping multiples of a fixed step into 0..1 scatters the sweets the same way on every
        // run: i = 3 gives 1.213, so x = 0.213w.
        const double x = w * std::fmod(0.07 + i * 0.381, 1.0);
        const double y = h * (0.8 + 0.16 * std::fmod(i * 0.618, 1.0));
        piece(cr, x, y, w * (0.07 + 0.02 * (i % 3)), i % PieceArt::kColours, 0.4 * std::sin(i * 2.1));
    }
}

void storyBackdrop(cairo_t* cr, double w, double h)
{
    sky(cr, w, h, Color::hex(0x283593), Color::hex(0x7E57C2));
    for (int i = 0; i < 40; ++i) {
        // The second wrap is at 0.6, which keeps the stars in the upper part of the sky, clear of
        // the ground near 0.9h.
        const double x = w * std::fmod(i * 0.377, 1.0), y = h * std::fmod(i * 0.618, 0.6);
        P::glow(cr, x, y, w * (0.006 + 0.004 * (i % 3)), Color{1, 1, 1, 0.8});
    }
    ground(cr, w, h, h * 0.9, Color::hex(0x558B2F));
}

void storyPage(cairo_t* cr, double w, double h, int page)
{
    switch (page) {
    case 1: card(cr, w, h, peacefulValley); break;
    case 2: card(cr, w, h, chocolateFlood); break;
    // Page 3 lands here, and so does any number other than 1 and 2.
    default: card(cr, w, h, callToMatch); break;
    }
}

}  // namespace artgen::TitleArt
