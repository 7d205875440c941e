/*
 * Maps the name of each animation set file to a recipe: the base name of its sheet and a function
 * that builds its animation definitions. AnimationCatalog::setNames lists the keys, and
 * AnimationCatalog::set looks one up and runs its builder. Building only collects names, sizes,
 * rates and drawing callbacks; pictures are painted later, when a caller invokes a callback with a
 * cairo context and a time t from 0 up to 1. The painting itself is left to the art classes, to
 * which the callbacks pass variant numbers and flags.
 */
#include "tools/artgen/AnimationCatalog.h"

#include "tools/artgen/CharacterArt.h"
#include "tools/artgen/EffectArt.h"
#include "tools/artgen/MapArt.h"
#include "tools/artgen/ObstacleArt.h"
#include "tools/artgen/Painter.h"
#include "tools/artgen/PieceArt.h"

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <stdexcept>

namespace artgen {

namespace {
using Defs = std::vector<AnimationDef>;
using CM = CharacterArt::Mood;
constexpr int kCell = 120;
// One full turn in radians: sin(kTau * t) has the same value at t = 0 and t = 1, so the last frame
// leads back into the first.
constexpr double kTau = 2 * std::numbers::pi;

// The values are matched to the fields of AnimationDef by position, so a change of field order
// there must be repeated here. Showtime stays empty, and AnimationSetWriter then leaves that key
// out of the record.
AnimationDef anim(std::string name, int frames, double fps, int w, int h, FrameDrawFn draw) {
    return AnimationDef{std::move(name), frames, fps, w, h, std::nullopt, std::move(draw)};
}

// Idle piece: a soft bob with a squash at the bottom of the bounce and a glint passing over.
void idlePiece(cairo_t* cr, double w, double h, double t, const std::function<void(cairo_t*, double, double)>& body) {
    // Over one loop b runs 0, 1, 0, -1, 0. At t = 0.25 squash is 1.03 and a 120 pixel cell lifts
    // its piece by 3 pixels; at t = 0.75 squash is 0.97 and the piece sits 3 pixels low.
    double b = std::sin(kTau * t);
    double squash = 1 + 0.03 * b;
    cairo_save(cr);
    cairo_translate(cr, 0, -h * 0.025 * b);
    // The two factors multiply to 1, so the piece keeps its area while it changes shape. The fixed
    // point near the bottom edge makes it squash against its base and not around its middle.
    Painter::scaleAbout(cr, w / 2, h * 0.9, 1 / squash, squash);
    body(cr, w, h);
    // Restored before the glint is drawn, so the star moves in plain cell coordinates and does not
    // bob with the piece.
    cairo_restore(cr);
    // The glint takes the second half of the loop, with u going from 0 towards 1. Its size follows
    // sin(pi * u): nothing at t = 0.5, largest at t = 0.75 with 9.6 pixels in a 120 pixel cell,
    // then shrinking again. It therefore neither pops in nor cuts off when the loop restarts.
    if (t >= 0.5) {
        double u = (t - 0.5) * 2;
        Painter::star(cr, w * (0.3 + 0.4 * u), h * (0.3 + 0.1 * u), 4, w * 0.08 * std::sin(std::numbers::pi * u), w * 0.015, 0);
        Painter::setColor(cr, Color{1, 1, 1, 0.9});
        cairo_fill(cr);
    }
}

Defs normalChess() {
    Defs s;
    // Colour index 0 becomes "1001", index 5 becomes "1005" plus one, "1006". A seventh colour
    // would be named "1007", which the colour bomb below already uses.
    for (int i = 0; i < PieceArt::kColours; ++i) {
        // The index is captured by value in both lambdas because they run long after this loop has
        // ended.
        s.push_back(anim(std::to_string(1001 + i), 12, 12, kCell, kCell, [i](cairo_t* cr, double w, double h, double t) {
            idlePiece(cr, w, h, t, [i](cairo_t* c, double ww, double hh) { PieceArt::piece(c, ww, hh, i); });
        }));
    }
    // The bomb receives t * 7, so its time argument runs from 0 to just under 7 and not to 1.
    s.push_back(anim("1007", 12, 12, kCell, kCell, [](cairo_t* cr, double w, double h, double t) { PieceArt::colourBomb(cr, w, h, t * 7); }));
    s.push_back(anim("1009", 8, 16, kCell, kCell, [](cairo_t* cr, double w, double h, double t) { ObstacleArt::mouse(cr, w, h, true, t); }));
    s.push_back(anim("1103", 8, 8, kCell, kCell, [](cairo_t* cr, double w, double h, double t) { ObstacleArt::mouse(cr, w, h, false, t); }));
    s.push_back(anim("1101", 8, 8, kCell, kCell, [](cairo_t* cr, double w, double h, double t) { ObstacleArt::collectable(cr, w, h, 0, t); }));
    s.push_back(anim("1102", 8, 8, kCell, kCell, [](cairo_t* cr, double w, double h, double t) { ObstacleArt::collectable(cr, w, h, 1, t); }));
    // "1104", "11041" and "11042" are one jewel drawing with variant 0, 1 and 2.
    s.push_back(anim("1104", 8, 8, kCell, kCell, [](cairo_t* cr, double w, double h, double t) { ObstacleArt::jewel(cr, w, h, 0, t); }));
    s.push_back(anim("11041", 8, 8, kCell, kCell, [](cairo_t* cr, double w, double h, double t) { ObstacleArt::jewel(cr, w, h, 1, t); }));
    s.push_back(anim("11042", 8, 8, kCell, kCell, [](cairo_t* cr, double w, double h, double t) { ObstacleArt::jewel(cr, w, h, 2, t); }));
    s.push_back(anim("6101", 8, 8, kCell, kCell, [](cairo_t* cr, double w, double h, double t) { ObstacleArt::crate(cr, w, h, t); }));
    // Ice and grass each come in variants 1 and 2 whose names are not neighbours: 6102 and 6108
    // for ice, 6103 and 6109 for grass.
    s.push_back(anim("6102", 8, 8, kCell, kCell, [](cairo_t* cr, double w, double h, double t) { ObstacleArt::ice(cr, w, h, 1, t); }));
    s.push_back(anim("6108", 8, 8, kCell, kCell, [](cairo_t* cr, double w, double h, double t) { ObstacleArt::ice(cr, w, h, 2, t); }));
    s.push_back(anim("6103", 8, 8, kCell, kCell, [](cairo_t* cr, double w, double h, double t) { ObstacleArt::grass(cr, w, h, 1, t); }));
    s.push_back(anim("6109", 8, 8, kCell, kCell, [](cairo_t* cr, double w, double h, double t) { ObstacleArt::grass(cr, w, h, 2, t); }));
    s.push_back(anim("6105", 8, 6, kCell, kCell, [](cairo_t* cr, double w, double h, double t) { ObstacleArt::chocolate(cr, w, h, t); }));
    s.push_back(anim("chocolatemaker", 8, 8, kCell, kCell, [](cairo_t* cr, double w, double h, double t) { ObstacleArt::chocolateMaker(cr, w, h, t); }));
    s.push_back(anim("drop", 8, 8, kCell, kCell, [](cairo_t* cr, double w, double h, double t) { ObstacleArt::dropHole(cr, w, h, t); }));
    return s;
}

Defs perColour(const std::string& prefix, const std::string& suffix, int frames, double fps,
                const std::function<void(cairo_t*, double, double, int, double)>& draw) {
    // Makes one animation per colour, named prefix, number, suffix: "boom_" with an empty suffix
    // gives "boom_1001", an empty prefix with "-1" gives "1001-1". Each callback keeps its own
    // copy of draw, since the parameter is a reference that may be gone once this function
    // returns.
    Defs s;
    for (int i = 0; i < PieceArt::kColours; ++i) {
        s.push_back(anim(prefix + std::to_string(1001 + i) + suffix, frames, fps, kCell, kCell,
                         [i, draw](cairo_t* cr, double w, double h, double t) { draw(cr, w, h, i, t); }));
    }
    return s;
}

Defs chessEffect() {
    Defs s;
    // The position in this array is also the kind passed to specialOverlay, so reordering the
    // names would pair them with the wrong pictures.
    const char* names[3] = {"removeRow", "removeCol", "removeMatrix"};
    for (int k = 0; k < 3; ++k) {
        s.push_back(anim(names[k], 10, 12, kCell, kCell, [k](cairo_t* cr, double w, double h, double t) { PieceArt::specialOverlay(cr, w, h, k, t); }));
    }
    return s;
}

Defs single(const std::string& name, int frames, double fps, int w, int h, FrameDrawFn draw) {
    return {anim(name, frames, fps, w, h, std::move(draw))};
}

Defs mascot(const std::string& name, CM mood, bool jumps, int frames) {
    // The last argument is the height of the jump: sin(pi * t) starts at 0, peaks at 1 halfway and
    // falls again, while moods that don't jump pass 0 throughout. All mascots run at 12 frames a
    // second, so 12 frames last one second.
    return single(name, frames, 12, 300, 300, [mood, jumps](cairo_t* cr, double w, double h, double t) {
        CharacterArt::mascot(cr, w, h, mood, t, jumps ? std::sin(std::numbers::pi * t) : 0);
    });
}

// Holds a function and not a finished list, so looking through the table builds no definitions.
struct SetRecipe {
    // For the ".a2" sets this is the file name without its extension. The ".json" sets add
    // "_frames", because the sheet's frame table is written as "<sheetBase>.json" into the same
    // folder: with the plain base "chesslight" it would have the same name as the set file
    // chesslight.json.
    std::string sheetBase;
    std::function<Defs()> build;
};

const std::map<std::string, SetRecipe>& recipes() {
    using E = FrameDrawFn;
    // Built on the first call and kept for the whole run. The map sorts its keys, so setNames
    // gives the same order whatever the order of the entries here, and a key entered twice would
    // keep just one of its recipes without any error.
    static const std::map<std::string, SetRecipe> table = {
        {"normal_chess.a2", {"normal_chess", normalChess}},
        {"gingermanNormal.a2", {"gingermanNormal", [] {
             // This set and the climbing one share a drawing function and differ in the flag and
             // the suffix, so colour 1001 appears as "1001-1" here and "1001-2" there.
             return perColour("", "-1", 8, 8, [](cairo_t* cr, double w, double h, int i, double t) { PieceArt::gingerman(cr, w, h, i, false, t); });
         }}},
        {"gingermanClimb.a2", {"gingermanClimb", [] {
             return perColour("", "-2", 8, 12, [](cairo_t* cr, double w, double h, int i, double t) { PieceArt::gingerman(cr, w, h, i, true, t); });
         }}},
        {"boom.a2", {"boom", [] {
             return perColour("boom_", "", 8, 12, [](cairo_t* cr, double w, double h, int i, double t) { PieceArt::bomb(cr, w, h, i, t); });
         }}},
        {"transport.a2", {"transport", [] {
             return Defs{anim("transport1", 8, 10, kCell, kCell, E([](cairo_t* cr, double w, double h, double t) { ObstacleArt::transporter(cr, w, h, false, t); })),
                          anim("transport2", 8, 10, kCell, kCell, E([](cairo_t* cr, double w, double h, double t) { ObstacleArt::transporter(cr, w, h, true, t); }))};
         }}},
        {"chessEffect.a2", {"chessEffect", chessEffect}},
        {"lock.a2", {"lock", [] {
             return single("6104", 8, 8, kCell, kCell, [](cairo_t* cr, double w, double h, double t) { ObstacleArt::lock(cr, w, h, t); });
         }}},
        {"randomChange.a2", {"randomChange", [] {
             return single("6110", 12, 12, kCell, kCell, [](cairo_t* cr, double w, double h, double t) { ObstacleArt::randomChange(cr, w, h, t); });
         }}},
        {"special_task_fly_icon.a2", {"special_task_fly_icon", [] {
             Defs s;
             // As in chessEffect, the index into the names selects the icon to draw, so both must
             // stay in step.
             const char* names[3] = {"6106", "6107", "6112"};
             for (int k = 0; k < 3; ++k) {
                 s.push_back(anim(names[k], 8, 12, kCell, kCell, [k](cairo_t* cr, double w, double h, double t) { EffectArt::flyIcon(cr, w, h, k, t); }));
             }
             return s;
         }}},
        {"swallow_chess.a2", {"swallow_chess", [] {
             return single("6111", 8, 12, kCell, kCell, [](cairo_t* cr, double w, double h, double t) { ObstacleArt::swallower(cr, w, h, t); });
         }}},
        {"remove.a2", {"remove", [] { return single("remove", 8, 20, kCell, kCell, EffectArt::removeBurst); }}},
        {"matchLEffect.a2", {"matchLEffect", [] { return single("matchLEffect", 10, 20, 240, 240, EffectArt::areaBlast); }}},
        {"match5Effect.a2", {"match5Effect", [] { return single("match5Effect", 10, 20, 240, 240, EffectArt::colourClear); }}},
        {"mouseEffect.a2", {"mouseEffect", [] { return single("mouseEffect", 8, 16, 180, 180, EffectArt::mouseBite); }}},
        {"buttonlight.json", {"buttonlight_frames", [] {
             return single("buttonlight", 12, 12, 200, 200, MapArt::buttonHighlight);
         }}},
        {"chesslight.json", {"chesslight_frames", [] {
             return single("chesslight", 10, 12, kCell, kCell, [](cairo_t* cr, double w, double h, double t) { EffectArt::halo(cr, w, h, t, true); });
         }}},
        {"gameboosterbutton.json", {"gameboosterbutton_frames", [] {
             return single("gameboosterbutton", 10, 12, 150, 150, [](cairo_t* cr, double w, double h, double t) { EffectArt::halo(cr, w, h, t, false); });
         }}},
        {"matchrow.json", {"matchrow_frames", [] {
             // The row and column rockets share one drawing function. The frame sizes are swapped,
             // 400 by 96 and 96 by 400, and the flag has to agree with the shape of the frame.
             return single("matchrow", 6, 18, 400, 96, [](cairo_t* cr, double w, double h, double t) { EffectArt::rocket(cr, w, h, false, t); });
         }}},
        {"matchcol.json", {"matchcol_frames", [] {
             return single("matchcol", 6, 18, 96, 400, [](cairo_t* cr, double w, double h, double t) { EffectArt::rocket(cr, w, h, true, t); });
         }}},
        {"match3x3.json", {"match3x3_frames", [] { return single("match3x3", 10, 16, 360, 360, EffectArt::hammer); }}},
        {"spoonanimation.json", {"spoonanimation_frames", [] { return single("spoonanimation", 10, 14, 240, 360, EffectArt::spoon); }}},
        {"spoonEffect.json", {"spoonEffect_frames", [] { return single("spoonEffect", 10, 16, 480, 480, EffectArt::splash); }}},
        {"cartoonNormal.json", {"cartoonNormal_frames", [] { return mascot("cartoonNormal", CM::Normal, false, 12); }}},
        {"cartoonRemoveSuccess.json", {"cartoonRemoveSuccess_frames", [] { return mascot("cartoonRemoveSuccess", CM::Happy, true, 10); }}},
        {"cartoonComplete.json", {"cartoonComplete_frames", [] { return mascot("cartoonComplete", CM::Cheer, true, 12); }}},
        {"cartoonComplete_End.json", {"cartoonComplete_End_frames", [] { return mascot("cartoonComplete_End", CM::Cheer, false, 8); }}},
        {"cartoonFail.json", {"cartoonFail_frames", [] { return mascot("cartoonFail", CM::Sad, false, 12); }}},
        {"cartoonFail_End.json", {"cartoonFail_End_frames", [] { return mascot("cartoonFail_End", CM::Sad, false, 8); }}},
        {"map_windmill.json", {"map_windmill_frames", [] { return single("map_windmill", 12, 12, 220, 300, CharacterArt::windmill); }}},
        {"map_fountain.json", {"map_fountain_frames", [] { return single("map_fountain", 12, 12, 200, 200, CharacterArt::fountain); }}},
        {"map_bird.json", {"map_bird_frames", [] { return single("map_bird", 8, 12, 140, 100, CharacterArt::bird); }}},
        {"map_flag.json", {"map_flag_frames", [] { return single("map_flag", 10, 12, 120, 180, CharacterArt::flag); }}},
    };
    return table;
}
}  // namespace

std::vector<std::string> AnimationCatalog::setNames() {
    std::vector<std::string> names;
    for (const auto& [name, recipe] : recipes()) names.push_back(name);
    return names;
}

AnimationSet AnimationCatalog::set(const std::string& fileName) {
    // The match is exact and includes the extension: "chesslight.json" is found, "chesslight" is
    // not. An unknown name throws, so a misspelling cannot yield an empty set.
    auto it = recipes().find(fileName);
    if (it == recipes().end()) throw std::runtime_error("unknown animation set " + fileName);
    // Runs the builder on each call, so the caller owns a fresh list it may change freely.
    return AnimationSet{fileName, it->second.sheetBase, it->second.build()};
}

}  // namespace artgen
