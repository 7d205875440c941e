/*
 * Draws the mascot and the map decorations for a single moment, with no memory between calls: the
 * pose follows from t and the other arguments alone. Movement comes from sines and phases of t, so
 * an animation is made by calling the same function with rising t. Figures are built back to
 * front, each shape being a path that is then filled or stroked. Ellipses are unit circles put
 * through a scale that is undone before painting, because a cairo path survives restore while the
 * pen and gradient then work in unscaled units.
 */
#include "tools/artgen/CharacterArt.h"

#include "tools/artgen/Painter.h"

#include <cmath>
#include <numbers>

namespace artgen::CharacterArt {

namespace P = Painter;
namespace {
constexpr double kTau = 2 * std::numbers::pi;

void eye(cairo_t* cr, double x, double y, double r, Mood mood, bool blink) {
    cairo_arc(cr, x, y, r, 0, kTau);
    P::fillGlossy(cr, Color::hex(0xFFFFFF), x, y, r, r * 0.12);
    // A closed or laughing eye is an upward arch instead of a pupil: with y pointing down, angles
    // from 1.1 to 1.9 pi lie in the upper half of the circle.
    if (blink || mood == Mood::Cheer) {
        cairo_arc(cr, x, y + r * 0.2, r * 0.6, std::numbers::pi * 1.1, std::numbers::pi * 1.9);
        P::setColor(cr, Color::hex(0x263238));
        cairo_set_line_width(cr, r * 0.25);
        cairo_stroke(cr);
        return;
    }
    // Sad looks down, and the highlight moves along with the pupil.
    double dy = mood == Mood::Sad ? r * 0.25 : 0;
    cairo_arc(cr, x, y + dy, r * 0.5, 0, kTau);
    P::setColor(cr, Color::hex(0x263238));
    cairo_fill(cr);
    cairo_arc(cr, x - r * 0.18, y + dy - r * 0.2, r * 0.16, 0, kTau);
    P::setColor(cr, Color{1, 1, 1, 1});
    cairo_fill(cr);
}
}  // namespace

void mascot(cairo_t* cr, double w, double h, Mood mood, double t, double jump, const Color& body) {
    double s = std::min(w, h), cx = w / 2;
    double bob = s * 0.015 * std::sin(kTau * t);
    // Up is smaller y, so bob and jump are subtracted. At jump = 1 the body rises by 0.15 s while
    // the shadow stays on the ground and shrinks to 70 percent.
    double cy = h * 0.56 - bob - jump * s * 0.15;
    P::shadow(cr, cx, h * 0.94, s * 0.3 * (1 - 0.3 * jump), s * 0.04, 0.35);
    // The angle is in radians. Cheer beats twice per cycle between 0.6 and 1.2; the other moods
    // hold still.
    double wingLift = mood == Mood::Cheer ? 0.9 + 0.3 * std::sin(kTau * t * 2) : mood == Mood::Happy ? 0.5 : 0.1;
    if (mood == Mood::Sad) wingLift = -0.2;
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, cx + side * s * 0.3, cy);
        // The wing hangs below its pivot, and the side factor mirrors the turn, so a positive lift
        // swings both wings outwards and the negative one for Sad tucks them in.
        cairo_rotate(cr, -side * wingLift);
        cairo_scale(cr, s * 0.1, s * 0.2);
        cairo_arc(cr, 0, 0.6, 1, 0, kTau);
        cairo_restore(cr);
        P::fillGlossy(cr, body.darker(0.15), cx + side * s * 0.3, cy, s * 0.15, s * 0.015);
    }
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s * 0.34, s * 0.36);
    cairo_arc(cr, 0, 0, 1, 0, kTau);
    cairo_restore(cr);
    P::fillGlossy(cr, body, cx, cy, s * 0.36, s * 0.018);
    cairo_save(cr);
    cairo_translate(cr, cx, cy + s * 0.12);
    cairo_scale(cr, s * 0.22, s * 0.2);
    cairo_arc(cr, 0, 0, 1, 0, kTau);
    cairo_restore(cr);
    P::setColor(cr, Color::hex(0xE3F2FD));
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx + side * s * 0.14, cy - s * 0.3);
        cairo_line_to(cr, cx + side * s * 0.26, cy - s * 0.46);
        cairo_line_to(cr, cx + side * s * 0.28, cy - s * 0.26);
        cairo_close_path(cr);
        P::setColor(cr, body.darker(0.25));
        cairo_fill(cr);
    }
    // Only the last 15 percent of the cycle blinks: sampled in eighths, t = 0.75 is still open and
    // 0.875 is closed.
    bool blink = mood == Mood::Normal && t >= 0.85;
    eye(cr, cx - s * 0.12, cy - s * 0.1, s * 0.1, mood, blink);
    eye(cr, cx + s * 0.12, cy - s * 0.1, s * 0.1, mood, blink);
    cairo_move_to(cr, cx - s * 0.05, cy + s * 0.0);
    cairo_line_to(cr, cx + s * 0.05, cy + s * 0.0);
    cairo_line_to(cr, cx, cy + (mood == Mood::Sad ? s * 0.05 : s * 0.09));
    cairo_close_path(cr);
    P::fillGlossy(cr, Color::hex(0xFFA726), cx, cy + s * 0.04, s * 0.06, s * 0.01);
    if (mood == Mood::Sad) {
        for (int side = -1; side <= 1; side += 2) {
            // The inner end is the higher one, so the brows slope down outwards. Both lines join
            // one path and are stroked together.
            cairo_move_to(cr, cx + side * s * 0.05, cy - s * 0.24);
            cairo_line_to(cr, cx + side * s * 0.2, cy - s * 0.18);
        }
        P::setColor(cr, Color::hex(0x1A237E));
        cairo_set_line_width(cr, s * 0.025);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        // The tear slides down and fades over the cycle; at t = 0.5 it is 0.075 s lower and has an
        // alpha of 0.65.
        double drop = std::fmod(t, 1.0);
        P::drop(cr, cx - s * 0.2, cy - s * 0.02 + drop * s * 0.15, s * 0.07);
        P::setColor(cr, Color::hex(0x81D4FA, 1 - drop * 0.7));
        cairo_fill(cr);
    }
    if (mood == Mood::Cheer || mood == Mood::Happy) {
        for (int i = 0; i < 3; ++i) {
            // The stars circle on a flat ellipse tied to the picture height, not to cy, so they do
            // not follow the bob or the jump.
            double a = kTau * (i / 3.0 + t * 0.3);
            P::star(cr, cx + s * 0.42 * std::cos(a), h * 0.3 + s * 0.12 * std::sin(a), 5, s * 0.05, s * 0.022, 0);
            P::setColor(cr, Color::hex(0xFFD54F));
            cairo_fill(cr);
        }
    }
}

void windmill(cairo_t* cr, double w, double h, double t) {
    cairo_move_to(cr, w * 0.38, h * 0.95);
    cairo_line_to(cr, w * 0.44, h * 0.4);
    cairo_line_to(cr, w * 0.56, h * 0.4);
    cairo_line_to(cr, w * 0.62, h * 0.95);
    cairo_close_path(cr);
    P::fillGlossy(cr, Color::hex(0xEFEBE9), w / 2, h * 0.7, w * 0.2, w * 0.02);
    cairo_move_to(cr, w * 0.4, h * 0.42);
    cairo_line_to(cr, w * 0.5, h * 0.3);
    cairo_line_to(cr, w * 0.6, h * 0.42);
    cairo_close_path(cr);
    P::fillGlossy(cr, Color::hex(0xD84315), w / 2, h * 0.38, w * 0.1, w * 0.015);
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        cairo_translate(cr, w / 2, h * 0.4);
        // A full cycle of t turns the sails by 90 degrees, the spacing between two of them.
        cairo_rotate(cr, kTau * (i / 4.0 + t / 4.0));
        // Drawn upwards from the hub in turned coordinates, starting 0.04 h from the centre; the
        // hub circle painted last covers the middle.
        P::roundedRect(cr, -w * 0.07, -h * 0.38, w * 0.14, h * 0.34, w * 0.03);
        P::fillGlossy(cr, Color::hex(i % 2 ? 0xFFE082 : 0xFFF8E1), 0, -h * 0.2, w * 0.14, w * 0.015);
        cairo_restore(cr);
    }
    cairo_arc(cr, w / 2, h * 0.4, w * 0.04, 0, kTau);
    P::setColor(cr, Color::hex(0x5D4037));
    cairo_fill(cr);
}

void fountain(cairo_t* cr, double w, double h, double t) {
    cairo_save(cr);
    cairo_translate(cr, w / 2, h * 0.82);
    cairo_scale(cr, w * 0.42, h * 0.12);
    cairo_arc(cr, 0, 0, 1, 0, kTau);
    cairo_restore(cr);
    P::fillGlossy(cr, Color::hex(0xB0BEC5), w / 2, h * 0.82, w * 0.42, w * 0.02);
    for (int i = 0; i < 7; ++i) {
        // Seven drops share one arc, each a seventh of a cycle apart, and fmod sends a landed drop
        // back to the start. The side factor is at most 0.13, so a drop lands no further than 0.39
        // w from the middle, inside the basin's 0.42 w.
        double phase = std::fmod(t + i / 7.0, 1.0), side = (i % 2 ? 1 : -1) * (0.05 + 0.04 * (i % 3));
        double x = w / 2 + side * w * 3 * phase, y = h * 0.78 - h * 0.6 * std::sin(std::numbers::pi * phase);
        cairo_arc(cr, x, y, w * 0.03, 0, kTau);
        P::setColor(cr, Color::hex(0x4FC3F7, 0.9));
        cairo_fill(cr);
    }
}

void bird(cairo_t* cr, double w, double h, double t) {
    // The offset of 1.2 starts the cycle with the wings almost fully raised (flap about 0.93). The
    // body moves against the wings, sinking while they are up.
    double flap = std::sin(kTau * t + 1.2);
    double cx = w / 2, cy = h / 2 + h * 0.05 * flap;
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx, cy);
        cairo_curve_to(cr, cx + side * w * 0.2, cy - h * 0.35 * flap, cx + side * w * 0.35, cy - h * 0.3 * flap,
                       cx + side * w * 0.45, cy - h * 0.2 * flap);
        cairo_curve_to(cr, cx + side * w * 0.3, cy, cx + side * w * 0.15, cy + h * 0.05, cx, cy + h * 0.05);
        cairo_close_path(cr);
        P::setColor(cr, Color::hex(0xFFFFFF));
        // Keeps the path so that the outline below follows the same wing.
        cairo_fill_preserve(cr);
        P::setColor(cr, Color::hex(0x607D8B));
        cairo_set_line_width(cr, w * 0.02);
        cairo_stroke(cr);
    }
}

void flag(cairo_t* cr, double w, double h, double t) {
    P::roundedRect(cr, w * 0.2, h * 0.08, w * 0.05, h * 0.88, w * 0.02);
    P::fillGlossy(cr, Color::hex(0x8D6E63), w * 0.22, h / 2, w * 0.05, w * 0.01);
    cairo_move_to(cr, w * 0.25, h * 0.1);
    for (int i = 0; i <= 10; ++i) {
        double u = i / 10.0;
        // Using u - t sends the wave from the pole to the free end: the low point at u = 0.25 for
        // t = 0 has reached u = 0.5 by t = 0.25.
        cairo_line_to(cr, w * (0.25 + 0.65 * u), h * (0.1 + 0.05 * std::sin(kTau * (u - t))));
    }
    // Returns along the lower edge with the same wave, so the cloth keeps a height of 0.32 h and
    // the path closes without crossing itself.
    for (int i = 10; i >= 0; --i) {
        double u = i / 10.0;
        cairo_line_to(cr, w * (0.25 + 0.65 * u), h * (0.42 + 0.05 * std::sin(kTau * (u - t))));
    }
    cairo_close_path(cr);
    P::fillGlossy(cr, Color::hex(0xE53935), w * 0.55, h * 0.26, w * 0.35, w * 0.015);
}

}  // namespace artgen::CharacterArt
