/*
 * Produces particle effect definitions as property-list text, together with the white sprites they
 * refer to. Two tables drive the work: one maps each .plist name to a function that builds an
 * Emitter, the other maps each .png name to a drawing function. writeAll renders the sprites, then
 * passes each recipe's Emitter through plist() into the same directory, while names() and
 * textures() list the keys without building an Emitter or drawing a sprite. The tables are tied
 * together by the texture string in a recipe, which must equal a key of the sprite table exactly.
 */
#include "tools/artgen/ParticleCatalog.h"

#include "tools/artgen/Color.h"
#include "tools/artgen/Frame.h"
#include "tools/artgen/OutputFile.h"
#include "tools/artgen/Painter.h"

#include <fmt/format.h>

#include <functional>
#include <map>

namespace artgen {

namespace {

struct Emitter {
    std::string texture = "particle_dot.png";
    int emitterType = 0;  // 0 gravity, 1 radius
    int maxParticles = 40;
    double duration = 0.1;  // seconds of emission; -1 emits for ever
    // A variance is a plus-or-minus spread around its partner, so these particles live between 0.4
    // and 0.8 s.
    double lifespan = 0.6, lifespanVariance = 0.2;
    double angle = 90, angleVariance = 180;
    double speed = 260, speedVariance = 80;
    double gravityX = 0, gravityY = -300;
    double radialAccel = 0, radialAccelVariance = 0, tangentialAccel = 0, tangentialAccelVariance = 0;
    double startSize = 36, startSizeVariance = 12, finishSize = 8, finishSizeVariance = 4;
    double spinStart = 0, spinStartVariance = 180, spinEnd = 0, spinEndVariance = 360;
    double positionVarianceX = 20, positionVarianceY = 20;
    // The radius fields serve emitterType 1, as speed and gravity serve type 0. plist() writes
    // both groups whatever the type, so the values of the idle group still appear in the file.
    double maxRadius = 100, maxRadiusVariance = 10, minRadius = 0, minRadiusVariance = 0;
    double rotatePerSecond = 0, rotatePerSecondVariance = 0;
    // The finish colour has alpha 0, so particles fade out by default. With zero variances they
    // share one colour until a recipe widens the spread.
    Color start{1, 1, 1, 1}, startVariance{0, 0, 0, 0}, finish{1, 1, 1, 0}, finishVariance{0, 0, 0, 0};
    bool additive = true;
};

// Appends to one string, so the order of the calls is the order in the file: keys sorted by byte,
// upper case before lower, which puts radialAccelVariance ahead of radialAcceleration. A new
// Emitter field has no effect on the output until a call for it is added here.
std::string plist(const Emitter& e) {
    std::string body;
    // fmt's plain {} writes the shortest digits that read back as the same double and ignores the
    // locale, so 0.1 is written with a dot on any machine.
    auto real = [&](const char* key, double v) { body += fmt::format("\t<key>{}</key>\n\t<real>{}</real>\n", key, v); };
    auto integer = [&](const char* key, int v) { body += fmt::format("\t<key>{}</key>\n\t<integer>{}</integer>\n", key, v); };
    auto colour = [&](const char* prefix, const Color& c) {
        // The formatted key is a temporary that lives until the end of the statement, and real()
        // copies its characters into body before then. The prefix startColor yields
        // startColorAlpha, startColorBlue, startColorGreen and startColorRed.
        real(fmt::format("{}Alpha", prefix).c_str(), c.a);
        real(fmt::format("{}Blue", prefix).c_str(), c.b);
        real(fmt::format("{}Green", prefix).c_str(), c.g);
        real(fmt::format("{}Red", prefix).c_str(), c.r);
    };
    real("angle", e.angle);
    real("angleVariance", e.angleVariance);
    // These are OpenGL blend factors. Additive pairs source 770 (GL_SRC_ALPHA) with destination 1
    // (GL_ONE), so overlapping particles brighten. Otherwise source 1 with destination 771
    // (GL_ONE_MINUS_SRC_ALPHA) lets a particle cover what is behind it. The two lines must switch
    // together.
    integer("blendFuncDestination", e.additive ? 1 : 771);
    integer("blendFuncSource", e.additive ? 770 : 1);
    real("duration", e.duration);
    integer("emitterType", e.emitterType);
    colour("finishColor", e.finish);
    colour("finishColorVariance", e.finishVariance);
    real("finishParticleSize", e.finishSize);
    real("finishParticleSizeVariance", e.finishSizeVariance);
    real("gravityx", e.gravityX);
    real("gravityy", e.gravityY);
    // Written as a real although the field is an int; emitterType and the blend factors go out as
    // integers.
    real("maxParticles", e.maxParticles);
    real("maxRadius", e.maxRadius);
    real("maxRadiusVariance", e.maxRadiusVariance);
    real("minRadius", e.minRadius);
    real("minRadiusVariance", e.minRadiusVariance);
    real("particleLifespan", e.lifespan);
    real("particleLifespanVariance", e.lifespanVariance);
    real("radialAccelVariance", e.radialAccelVariance);
    real("radialAcceleration", e.radialAccel);
    real("rotatePerSecond", e.rotatePerSecond);
    real("rotatePerSecondVariance", e.rotatePerSecondVariance);
    real("rotationEnd", e.spinEnd);
    real("rotationEndVariance", e.spinEndVariance);
    real("rotationStart", e.spinStart);
    real("rotationStartVariance", e.spinStartVariance);
    real("sourcePositionVariancex", e.positionVarianceX);
    real("sourcePositionVariancey", e.positionVarianceY);
    // The source sits at the origin, so only the position variances spread the spawn points: up to
    // 20 units either way on both axes by default.
    real("sourcePositionx", 0);
    real("sourcePositiony", 0);
    real("speed", e.speed);
    real("speedVariance", e.speedVariance);
    colour("startColor", e.start);
    colour("startColorVariance", e.startVariance);
    real("startParticleSize", e.startSize);
    real("startParticleSizeVariance", e.startSizeVariance);
    real("tangentialAccelVariance", e.tangentialAccelVariance);
    real("tangentialAcceleration", e.tangentialAccel);
    // The name goes in without XML escaping, so it must not contain & or <. A bare file name is
    // enough because the sprites are written beside the definitions.
    body += fmt::format("\t<key>textureFileName</key>\n\t<string>{}</string>\n", e.texture);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n" + body + "</dict>\n</plist>\n";
}

// Replaces just the texture and the two colours of a default Emitter. Endless effects start here
// too and set duration to -1 afterwards.
Emitter burst(const std::string& texture, Color start, Color finish) {
    Emitter e;
    e.texture = texture;
    e.start = start;
    e.finish = finish;
    return e;
}

// Built on the first call and shared from then on. The values are functions, so each invocation
// makes a fresh Emitter and changing it cannot alter the table. The map sorts keys by byte, which
// puts CrushParticle.plist and Xbaoz.plist ahead of the lower-case names, and of two entries with
// the same key just one would survive.
const std::map<std::string, std::function<Emitter()>>& recipes() {
    static const std::map<std::string, std::function<Emitter()>> table = {
        {"bhuan.plist", [] {
             Emitter e = burst("particle_star.png", Color::hex(0xFFFFFF), Color::hex(0xFF80FF, 0));
             // In radius mode particles start at maxRadius and end at minRadius, so these draw in
             // from 70 to 10 while turning 360 degrees a second.
             e.emitterType = 1;
             e.maxRadius = 70;
             e.minRadius = 10;
             e.rotatePerSecond = 360;
             e.maxParticles = 24;
             // Spreads red, green and blue by up to 0.5 around white and leaves opacity alone,
             // giving the stars mixed tints.
             e.startVariance = Color{0.5, 0.5, 0.5, 0};
             return e;
         }},
        {"nxuanz.plist", [] {
             Emitter e = burst("particle_star.png", Color::hex(0xFFF59D), Color::hex(0xFFFFFF, 0));
             e.emitterType = 1;
             // Here maxRadius is below minRadius, so the particles spiral outwards from 10 to 90,
             // and the negative rotation turns them the opposite way from bhuan.plist. Swapping
             // the two radii into the usual order would make the effect collapse inwards.
             e.maxRadius = 10;
             e.minRadius = 90;
             e.rotatePerSecond = -240;
             e.maxParticles = 30;
             return e;
         }},
        {"wuranx.plist", [] {
             Emitter e = burst("particle_chunk.png", Color::hex(0x8D5A3B), Color::hex(0x5D3A1A, 0));
             // Brown needs normal blending: added to the background it could only lighten it, and
             // would not read as dirt-coloured chunks.
             e.additive = false;
             e.speed = 300;
             return e;
         }},
        {"Xbaoz.plist", [] {
             Emitter e = burst("particle_spark.png", Color::hex(0xFFE082), Color::hex(0xFF5722, 0));
             e.maxParticles = 70;
             e.speed = 520;
             // Without gravity, and with the acceleration fields still at 0, the sparks fly out in
             // straight lines.
             e.gravityY = 0;
             e.positionVarianceX = e.positionVarianceY = 40;
             return e;
         }},
        {"xbingg.plist", [] {
             Emitter e = burst("particle_flake.png", Color::hex(0xE1F5FE), Color::hex(0x81D4FA, 0));
             e.maxParticles = 24;
             return e;
         }},
        {"xsbingg.plist", [] {
             Emitter e = burst("particle_flake.png", Color::hex(0xB3E5FC), Color::hex(0x0288D1, 0));
             e.maxParticles = 40;
             e.speed = 340;
             return e;
         }},
        {"xsul.plist", [] {
             Emitter e = burst("particle_spark.png", Color::hex(0xFFFFFF), Color::hex(0x90A4AE, 0));
             e.maxParticles = 24;
             return e;
         }},
        {"xzangai.plist", [] {
             Emitter e = burst("particle_leaf.png", Color::hex(0x9CCC65), Color::hex(0x558B2F, 0));
             e.additive = false;
             e.maxParticles = 20;
             return e;
         }},
        {"xszangai.plist", [] {
             Emitter e = burst("particle_leaf.png", Color::hex(0x66BB6A), Color::hex(0x1B5E20, 0));
             e.additive = false;
             e.maxParticles = 34;
             e.speed = 320;
             return e;
         }},
        {"xkeyid.plist", [] {
             Emitter e = burst("particle_chunk.png", Color::hex(0xD7A36B), Color::hex(0x8D6E63, 0));
             e.additive = false;
             e.maxParticles = 20;
             return e;
         }},
        {"CrushParticle.plist", [] {
             Emitter e = burst("particle_dot.png", Color::hex(0xFFFFFF), Color::hex(0xFFFFFF, 0));
             e.maxParticles = 16;
             e.speed = 200;
             return e;
         }},
        {"chuanS.plist", [] {
             Emitter e = burst("particle_dot.png", Color::hex(0x80DEEA), Color::hex(0x00ACC1, 0));
             e.duration = -1;
             e.maxParticles = 30;
             // A narrow downward cone, 250 to 290 degrees. Gravity is 0, so the stream keeps its
             // speed instead of accelerating.
             e.angle = 270;
             e.angleVariance = 20;
             e.speed = 120;
             e.gravityY = 0;
             e.lifespan = 0.8;
             e.finishSize = -1;  // keeps its size
             return e;
         }},
        {"bpenx.plist", [] {
             Emitter e = burst("particle_star.png", Color::hex(0xFFF176), Color::hex(0xFF8A65, 0));
             e.maxParticles = 50;
             // Narrows the full circle to an upward fan of 50 to 130 degrees. The default gravity
             // still applies and pulls the stars back down.
             e.angleVariance = 40;
             e.speed = 500;
             return e;
         }},
        {"dazao.plist", [] {
             Emitter e = burst("particle_spark.png", Color::hex(0xFFFFFF), Color::hex(0xFFCA28, 0));
             e.duration = -1;
             e.maxParticles = 60;
             // Points left, within 165 to 195 degrees. The spawn area is taller than it is wide
             // (40 against 10), so the stream leaves as a band rather than from a point.
             e.angle = 180;
             e.angleVariance = 15;
             e.speed = 180;
             e.gravityY = 0;
             e.positionVarianceX = 10;
             e.positionVarianceY = 40;
             e.finishSize = -1;
             return e;
         }},
        {"starExplosion.plist", [] {
             Emitter e = burst("particle_star.png", Color::hex(0xFFD54F), Color::hex(0xFFFFFF, 0));
             e.maxParticles = 40;
             e.speed = 420;
             e.gravityY = -200;
             return e;
         }},
        {"quanx.plist", [] {
             Emitter e = burst("particle_dot.png", Color::hex(0xFFFFFF), Color::hex(0xFFF59D, 0));
             e.emitterType = 1;
             e.maxRadius = 120;
             e.minRadius = 0;
             e.maxParticles = 36;
             e.angleVariance = 180;
             return e;
         }},
        {"quanpx.plist", [] {
             Emitter e = burst("particle_star.png", Color::hex(0xE1BEE7), Color::hex(0xFFFFFF, 0));
             e.emitterType = 1;
             e.maxRadius = 160;
             e.minRadius = 20;
             e.rotatePerSecond = 180;
             e.maxParticles = 48;
             return e;
         }},
        {"lihua06.plist", [] {
             Emitter e = burst("particle_spark.png", Color::hex(0xFF8A80), Color::hex(0xFFEB3B, 0));
             e.maxParticles = 90;
             e.speed = 450;
             e.gravityY = -180;
             e.lifespan = 1.0;
             // These settings match lihua07.plist in everything but the two colours, so a change
             // to one needs the same change in the other to keep them alike.
             e.startVariance = Color{0.3, 0.3, 0.3, 0};
             return e;
         }},
        {"lihua07.plist", [] {
             Emitter e = burst("particle_spark.png", Color::hex(0x80D8FF), Color::hex(0xB388FF, 0));
             e.maxParticles = 90;
             e.speed = 450;
             e.gravityY = -180;
             e.lifespan = 1.0;
             e.startVariance = Color{0.3, 0.3, 0.3, 0};
             return e;
         }},
        {"unlockButton1.plist", [] {
             Emitter e = burst("particle_star.png", Color::hex(0xFFF59D), Color::hex(0xFFFFFF, 0));
             e.duration = -1;
             e.maxParticles = 20;
             e.speed = 60;
             // Positive gravity pulls upwards, against the default, so the slow stars drift up
             // during their 1.2 s.
             e.gravityY = 40;
             e.positionVarianceX = 60;
             e.positionVarianceY = 60;
             e.lifespan = 1.2;
             return e;
         }},
        {"unlockButton2.plist", [] {
             Emitter e = burst("particle_dot.png", Color::hex(0xFFFFFF), Color::hex(0xFFD54F, 0));
             e.emitterType = 1;
             e.duration = -1;
             // Close radii keep the particles in a thin ring. At 120 degrees a second an average
             // life of 1.5 s covers half a turn.
             e.maxRadius = 80;
             e.minRadius = 70;
             e.rotatePerSecond = 120;
             e.maxParticles = 24;
             e.lifespan = 1.5;
             return e;
         }},
        {"waixuanz.plist", [] {
             Emitter e = burst("particle_star.png", Color::hex(0xFFFFFF), Color::hex(0x80DEEA, 0));
             e.emitterType = 1;
             e.duration = -1;
             e.maxRadius = 100;
             e.rotatePerSecond = 200;
             e.maxParticles = 30;
             e.minRadius = -1;  // orbits at a constant radius
             return e;
         }},
        {"explosion.plist", [] {
             Emitter e = burst("particle_spark.png", Color::hex(0xFFCC80), Color::hex(0xD84315, 0));
             e.maxParticles = 80;
             e.speed = 600;
             e.gravityY = 0;
             // With the inherited finishSize of 8 the sparks shrink sharply as they fade.
             e.startSize = 60;
             return e;
         }},
        {"sanx.plist", [] {
             Emitter e = burst("particle_star.png", Color::hex(0xFFFFFF), Color::hex(0xFFF176, 0));
             e.duration = -1;
             e.maxParticles = 16;
             e.speed = 30;
             e.gravityY = 0;
             e.positionVarianceX = 80;
             e.positionVarianceY = 30;
             e.lifespan = 1.0;
             e.finishSize = -1;
             return e;
         }},
    };
    return table;
}

// The sprites are white because a recipe's colours supply the tint; a coloured sprite would mix
// its own hue into every effect using it.
const std::map<std::string, DrawFn>& textureArt() {
    static const std::map<std::string, DrawFn> table = {
        {"particle_dot.png", [](cairo_t* cr, double w, double h) { Painter::glow(cr, w / 2, h / 2, w / 2, Color{1, 1, 1, 1}); }},
        {"particle_star.png", [](cairo_t* cr, double w, double h) {
             Painter::glow(cr, w / 2, h / 2, w / 2, Color{1, 1, 1, 0.5});
             // The star is filled after the half-strength glow, so its solid points lie over the
             // halo. In a 64-pixel frame the tips reach 30.7 from the centre, just inside the edge
             // at 32.
             Painter::star(cr, w / 2, h / 2, 4, w * 0.48, w * 0.1, 0);
             Painter::setColor(cr, Color{1, 1, 1, 1});
             cairo_fill(cr);
         }},
        {"particle_spark.png", [](cairo_t* cr, double w, double h) {
             Painter::star(cr, w / 2, h / 2, 8, w * 0.48, w * 0.14, 0);
             Painter::setColor(cr, Color{1, 1, 1, 0.9});
             cairo_fill(cr);
             // Drawn last, the reverse of particle_star.png, so the bright core covers the place
             // where the arms meet.
             Painter::glow(cr, w / 2, h / 2, w * 0.3, Color{1, 1, 1, 1});
         }},
        {"particle_flake.png", [](cairo_t* cr, double w, double h) {
             Painter::polygon(cr, w / 2, h / 2, 6, w * 0.45, 0);
             Painter::fillGlossy(cr, Color{1, 1, 1, 0.9}, w / 2, h / 2, w * 0.45, 0);
         }},
        {"particle_leaf.png", [](cairo_t* cr, double w, double h) {
             Painter::leaf(cr, w / 2, h / 2, w * 0.9);
             Painter::fillGlossy(cr, Color{1, 1, 1, 1}, w / 2, h / 2, w * 0.45, 0);
         }},
        {"particle_chunk.png", [](cairo_t* cr, double w, double h) {
             Painter::polygon(cr, w / 2, h / 2, 5, w * 0.45, 17);
             Painter::fillGlossy(cr, Color{1, 1, 1, 1}, w / 2, h / 2, w * 0.45, 0);
         }},
    };
    return table;
}

}  // namespace

// The names come back in the map's sorted order, not in the order the recipes are written.
std::vector<std::string> ParticleCatalog::names() {
    std::vector<std::string> out;
    for (const auto& [name, recipe] : recipes()) out.push_back(name);
    return out;
}

std::vector<std::string> ParticleCatalog::textures() {
    std::vector<std::string> out;
    for (const auto& [name, art] : textureArt()) out.push_back(name);
    return out;
}

void ParticleCatalog::writeAll(const std::filesystem::path& particleDir) {
    for (const auto& [name, art] : textureArt()) {
        // One size serves all sprites. The drawing functions work in fractions of the width and
        // height they receive, so changing 64 rescales the art.
        Frame f(name, 64, 64, art);
        OutputFile::writePng(particleDir / name, f.surface());
    }
    // The .png and .plist extensions keep the two sets of names apart, so neither loop overwrites
    // the other's files.
    for (const auto& [name, recipe] : recipes()) OutputFile::writeText(particleDir / name, plist(recipe()));
}

}  // namespace artgen
