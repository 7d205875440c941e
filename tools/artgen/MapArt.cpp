/*
 * Paints the level map in horizontal slices from a layout JSON, plus cloud and button glow
 * pictures. readPlan collects the map size, level centres and decoration points; background then
 * turns one slice into a Window, computes the whole road and runs the painters from ground to
 * castle. The painters work in map coordinates with y growing up and also draw shapes anchored a
 * little outside the slice, so a shape cut by a border continues in the next picture. This depends
 * on scattered scenery taking its place and look from noise on map-wide grid cells, never from the
 * slice. The cloud and glow pictures use plain frame coordinates with y growing down.
 */
#include "tools/artgen/MapArt.h"

#include "tools/artgen/Color.h"
#include "tools/artgen/Painter.h"
#include "tools/artgen/SceneryArt.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <numbers>
#include <stdexcept>

namespace artgen::MapArt {

namespace P = Painter;
using Json = nlohmann::json;

namespace {

constexpr double kTau = 2 * std::numbers::pi;
constexpr double kRoadWidth = 96;

// Depth-first search that tests the entry itself before its children and returns the first match.
// The pointer refers into the caller's document and is valid only as long as that lives. An entry
// that is not a JSON object makes value() throw.
const Json* findNamed(const Json& entry, const std::string& name) {
    if (entry.value("name", std::string()) == name) return &entry;
    if (auto children = entry.find("children"); children != entry.end() && children->is_array()) {
        for (const Json& child : *children) {
            if (const Json* found = findNamed(child, name)) return found;
        }
    }
    return nullptr;
}

// Deterministic noise in [0, 1) for a cell and a purpose.
double noise(int i, int j, int salt) {
    // Unsigned arithmetic lets the products wrap and gives negative cells, which occur below the
    // map's bottom, a defined result.
    std::uint32_t h = static_cast<std::uint32_t>(i) * 73856093u ^ static_cast<std::uint32_t>(j) * 19349663u ^
                      static_cast<std::uint32_t>(salt) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // Keeps 24 bits and divides by 2^24, so 1.0 is never reached and noise * 5 stays below 5.
    return (h & 0xFFFFFF) / double(0x1000000);
}

// Ground colour by height on the map: meadow, forest, lake shore, autumn, snow, candy.
Color ground(double y, double mapHeight) {
    static const std::pair<double, std::uint32_t> stops[] = {
        {0.00, 0x8BC34A}, {0.22, 0x7CB342}, {0.36, 0x558B2F}, {0.50, 0x9CCC65},
        {0.62, 0xC0A95A}, {0.74, 0xB58B4C}, {0.84, 0xDCE9F2}, {0.93, 0xF3E5F5}, {1.00, 0xF8BBD0}};
    // Heights beyond the map take the colour of the nearest end.
    const double f = std::clamp(y / mapHeight, 0.0, 1.0);
    for (std::size_t i = 1; i < std::size(stops); ++i) {
        if (f <= stops[i].first) {
            // Share of the way between two stops: f = 0.29 lies halfway between 0.22 and 0.36, so
            // t is 0.5 and both colours count equally.
            const double t = (f - stops[i - 1].first) / (stops[i].first - stops[i - 1].first);
            return Color::hex(stops[i - 1].second).mix(Color::hex(stops[i].second), t);
        }
    }
    return Color::hex(stops[std::size(stops) - 1].second);
}

enum class Biome { Meadow, Forest, Shore, Autumn, Snow, Candy };

// Upper limits are exclusive, so exactly 0.26 is already Forest. There is no clamping: heights
// below the map count as Meadow and heights above it as Candy.
Biome biomeAt(double y, double mapHeight) {
    const double f = y / mapHeight;
    if (f < 0.26) return Biome::Meadow;
    if (f < 0.44) return Biome::Forest;
    if (f < 0.60) return Biome::Shore;
    if (f < 0.78) return Biome::Autumn;
    if (f < 0.91) return Biome::Snow;
    return Biome::Candy;
}

// The road: a smooth curve through every level centre, from below the map to above the last level.
std::vector<Point> roadLine(const MapPlan& plan) {
    std::vector<Point> knots;
    if (plan.levels.empty()) return knots;
    // The added knots carry the road in from 260 below the map and on to 330 above the last level.
    // That is 30 past the castle's foot, so the castle, drawn later, covers the end.
    knots.push_back({plan.width / 2, -260});
    knots.insert(knots.end(), plan.levels.begin(), plan.levels.end());
    knots.push_back({plan.width / 2, plan.levels.back().y + 330});
    std::vector<Point> line;
    for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
        // The outer segments have no neighbour on one side and repeat their end knot instead.
        const Point p0 = knots[i == 0 ? 0 : i - 1], p1 = knots[i], p2 = knots[i + 1];
        const Point p3 = knots[std::min(i + 2, knots.size() - 1)];
        // Samples t from 0 to 23/24; t = 1 is the first point of the next segment, so no knot
        // appears twice, and the last knot is added after the loop. Three levels make 5 knots, 4
        // segments and 97 points.
        for (int s = 0; s < 24; ++s) {
            const double t = s / 24.0, t2 = t * t, t3 = t2 * t;
            auto cr = [&](double a, double b, double c, double d) {
                // Uniform Catmull-Rom spline: b at t = 0 and c at t = 1, so the curve passes
                // through the knots themselves, with a and d shaping the tangents.
                return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
            };
            line.push_back({cr(p0.x, p1.x, p2.x, p3.x), cr(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    line.push_back(knots.back());
    return line;
}

// Measures to the listed points, not to the lines between them, so for the road it relies on the
// dense sampling in roadLine. An empty list gives 1e18, which lets the distance checks in isFree
// pass.
double distanceTo(const std::vector<Point>& points, Point p) {
    double best = 1e18;
    for (const Point& q : points) best = std::min(best, std::hypot(q.x - p.x, q.y - p.y));
    return best;
}

// Everything is drawn in map coordinates; this is the part of the map one picture shows.
struct Window {
    double bottom, top;
    // The margin must cover how far a shape reaches from its anchor, or the shape is cut off at a
    // slice border. For a slice from 1000 to 2000 and a margin of 30, an anchor at 975 still
    // counts.
    bool holds(double y, double margin) const { return y > bottom - margin && y < top + margin; }
};

void strokeLine(cairo_t* cr, const std::vector<Point>& line, const Window& window, double width, const Color& c) {
    bool drawing = false;
    for (const Point& p : line) {
        // A point outside the widened slice breaks the path, and the next one inside starts a new
        // piece, so no straight line bridges the gap. The 200 margin leaves room beyond the slice
        // for the cut ends and their round caps.
        if (!window.holds(p.y, 200)) {
            drawing = false;
            continue;
        }
        if (drawing) {
            cairo_line_to(cr, p.x, p.y);
        } else {
            cairo_move_to(cr, p.x, p.y);
            drawing = true;
        }
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, width);
    P::setColor(cr, c);
    cairo_stroke(cr);
}

void paintGround(cairo_t* cr, double w, const Window& window, const MapPlan& plan) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, window.bottom, 0, window.top);
    // Samples the colour at 17 heights from the bottom to the top of the slice. Neighbouring
    // slices evaluate their common border at the same map height and so get the same colour there.
    for (int i = 0; i <= 16; ++i) {
        const double t = i / 16.0;
        const Color c = ground(window.bottom + t * (window.top - window.bottom), plan.height);
        cairo_pattern_add_color_stop_rgb(gradient, t, c.r, c.g, c.b);
    }
    cairo_rectangle(cr, 0, window.bottom, w, window.top - window.bottom);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
}

// Wide soft patches of lighter and darker ground, on a grid that runs over every picture alike.
void paintPatches(cairo_t* cr, double w, const Window& window, const MapPlan& plan) {
    constexpr double cell = 280;
    // The extra rows catch patches whose cell lies outside the slice but which reach into it. They
    // also make up for noise moving a patch up within its cell and for the cast rounding toward
    // zero.
    for (int j = static_cast<int>(window.bottom / cell) - 2; j <= static_cast<int>(window.top / cell) + 2; ++j) {
        for (int i = 0; i <= static_cast<int>(w / cell); ++i) {
            const double x = (i + noise(i, j, 1)) * cell, y = (j + noise(i, j, 2)) * cell;
            if (!window.holds(y, 260)) continue;
            // Half-widths run from 110 to 200 and half-heights stay below 130, well within the
            // margin of 260.
            const double rx = 110 + 90 * noise(i, j, 3), ry = rx * (0.45 + 0.2 * noise(i, j, 4));
            // Restoring the matrix does not discard the path: the unit circle was already
            // transformed when it was added and stays an ellipse. The same pattern is used for
            // ponds, rocks and paving stones.
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, rx, ry);
            cairo_arc(cr, 0, 0, 1, 0, kTau);
            cairo_restore(cr);
            const Color base = ground(y, plan.height);
            P::setColor(cr, (noise(i, j, 5) < 0.5 ? base.lighter(0.12) : base.darker(0.08)).withAlpha(0.55));
            cairo_fill(cr);
        }
    }
}

// Tells whether a circle around p keeps clear of road, levels and decorations. A radius of 60
// needs 60 + 57.6 = 117.6 to the nearest road point and 155 to a level centre. At the sides, the
// circle may hang over the map edge by up to 0.6 of its radius.
bool isFree(const MapPlan& plan, const std::vector<Point>& road, Point p, double radius) {
    if (p.x < radius * 0.4 || p.x > plan.width - radius * 0.4) return false;
    if (distanceTo(road, p) < radius + kRoadWidth * 0.6) return false;
    if (distanceTo(plan.levels, p) < radius + 95) return false;
    // Testing 80 above p is the same as treating the decoration's centre as 80 below its stored
    // point.
    return distanceTo(plan.decorations, Point{p.x, p.y + 80}) >= radius + 120;
}

// Draws a sand ellipse 8 percent larger than the water, then the water over it, which leaves a
// sandy rim. A seed from 0 to 1 stretches the half-width from 1.2 r to 1.5 r.
void pond(cairo_t* cr, Point p, double r, double seed) {
    cairo_save(cr);
    cairo_translate(cr, p.x, p.y);
    cairo_scale(cr, r * (1.2 + 0.3 * seed), r * 0.75);
    cairo_arc(cr, 0, 0, 1.08, 0, kTau);
    cairo_restore(cr);
    P::setColor(cr, Color::hex(0xE6D3A3));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, p.x, p.y);
    cairo_scale(cr, r * (1.2 + 0.3 * seed), r * 0.75);
    cairo_arc(cr, 0, 0, 1, 0, kTau);
    cairo_restore(cr);
    cairo_pattern_t* water = cairo_pattern_create_radial(p.x, p.y, 0, p.x, p.y, r * 1.4);
    cairo_pattern_add_color_stop_rgb(water, 0, 0.45, 0.82, 0.97);
    cairo_pattern_add_color_stop_rgb(water, 1, 0.16, 0.6, 0.85);
    cairo_set_source(cr, water);
    cairo_fill(cr);
    cairo_pattern_destroy(water);
    for (int k = 0; k < 3; ++k) {
        // Ripples step right and, as y grows up, down: for r = 100 they start at x offsets -50,
        // -20 and 10 and y offsets 10, -5 and -20.
        cairo_move_to(cr, p.x - r * (0.5 - 0.3 * k), p.y + r * (0.1 - 0.15 * k));
        cairo_rel_line_to(cr, r * 0.35, 0);
        cairo_set_line_width(cr, 5);
        P::setColor(cr, Color{1, 1, 1, 0.55});
        cairo_stroke(cr);
    }
}

// A tree, bush or rock drawn with the usual top-down pictures: flip back to y growing down.
void uprightPicture(cairo_t* cr, Point foot, double w, double h, const std::function<void(cairo_t*, double, double)>& draw) {
    cairo_save(cr);
    // This flip cancels the one in background. The picture's bottom edge lands on foot.y and its
    // top on foot.y + h: with foot (100, 50) and size 60 x 80, local (0, 0) maps to (70, 130) and
    // local (30, 80) to the foot.
    cairo_translate(cr, foot.x - w / 2, foot.y + h);
    cairo_scale(cr, 1, -1);
    draw(cr, w, h);
    cairo_restore(cr);
}

void autumnTree(cairo_t* cr, double w, double h, double seed) {
    P::shadow(cr, w / 2, h * 0.93, w * 0.35, h * 0.05, 0.3);
    P::roundedRect(cr, w * 0.44, h * 0.55, w * 0.12, h * 0.4, w * 0.04);
    P::fillGlossy(cr, Color::hex(0x6D4C41), w / 2, h * 0.75, w * 0.1, w * 0.02);
    // The crown comes after the trunk to hide its upper end, which starts at 0.55 h.
    cairo_arc(cr, w / 2, h * 0.38, w * 0.4, 0, kTau);
    P::fillGlossy(cr, Color::hex(seed < 0.5 ? 0xFB8C00 : 0xE64A19), w / 2, h * 0.38, w * 0.4, w * 0.025);
}

void snowyPine(cairo_t* cr, double w, double h) {
    P::shadow(cr, w / 2, h * 0.95, w * 0.33, h * 0.04, 0.25);
    P::roundedRect(cr, w * 0.45, h * 0.75, w * 0.1, h * 0.22, w * 0.03);
    P::fillGlossy(cr, Color::hex(0x5D4037), w / 2, h * 0.85, w * 0.08, w * 0.02);
    for (int i = 0; i < 3; ++i) {
        // Tiers go from top to bottom and widen. Each lower tip starts above the base of the tier
        // before it (0.26 h against 0.36 h), so the later tier overlaps it and no gap shows.
        const double top = h * (0.04 + 0.22 * i), base = h * (0.36 + 0.2 * i), half = w * (0.3 + 0.08 * i);
        cairo_move_to(cr, w / 2, top);
        cairo_line_to(cr, w / 2 - half, base);
        cairo_line_to(cr, w / 2 + half, base);
        cairo_close_path(cr);
        P::fillGlossy(cr, Color::hex(0x2E7D32), w / 2, (top + base) / 2, half, w * 0.02);
        // The snow cap shares the tier's tip and scales both directions by 0.45, so its edges run
        // exactly along the slopes.
        cairo_move_to(cr, w / 2, top);
        cairo_line_to(cr, w / 2 - half * 0.45, top + (base - top) * 0.45);
        cairo_line_to(cr, w / 2 + half * 0.45, top + (base - top) * 0.45);
        cairo_close_path(cr);
        P::setColor(cr, Color::hex(0xFFFFFF, 0.95));
        cairo_fill(cr);
    }
}

void lollipop(cairo_t* cr, double w, double h, double seed) {
    P::shadow(cr, w / 2, h * 0.95, w * 0.25, h * 0.04, 0.25);
    P::roundedRect(cr, w * 0.46, h * 0.45, w * 0.08, h * 0.52, w * 0.03);
    P::setColor(cr, Color::hex(0xFFFFFF));
    cairo_fill(cr);
    const double r = w * 0.38;
    cairo_arc(cr, w / 2, h * 0.36, r, 0, kTau);
    P::fillGlossy(cr, Color::hex(seed < 0.5 ? 0xEC407A : 0xAB47BC), w / 2, h * 0.36, r, w * 0.03);
    cairo_set_line_width(cr, w * 0.06);
    // White rings at one and two thirds of the candy's radius: for w = 100, r is 38 and the rings
    // lie at about 12.7 and 25.3.
    for (int k = 1; k <= 2; ++k) {
        cairo_arc(cr, w / 2, h * 0.36, r * k / 3.0, 0, kTau);
        P::setColor(cr, Color{1, 1, 1, 0.7});
        cairo_stroke(cr);
    }
}

void rock(cairo_t* cr, double w, double h) {
    P::shadow(cr, w / 2, h * 0.9, w * 0.45, h * 0.1, 0.3);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h * 0.6);
    cairo_scale(cr, w * 0.45, h * 0.35);
    // With y growing down, the arc from pi to 2 pi passes over the top; closing the path adds the
    // flat base at 0.6 h.
    cairo_arc(cr, 0, 0, 1, std::numbers::pi, kTau);
    cairo_restore(cr);
    cairo_close_path(cr);
    P::fillGlossy(cr, Color::hex(0x9E9E9E), w / 2, h * 0.45, w * 0.45, w * 0.03);
}

void paintTrees(cairo_t* cr, double w, const Window& window, const MapPlan& plan, const std::vector<Point>& road) {
    constexpr double cell = 210;
    std::vector<std::pair<Point, double>> placed;
    for (int j = static_cast<int>(window.bottom / cell) - 2; j <= static_cast<int>(window.top / cell) + 2; ++j) {
        for (int i = 0; i <= static_cast<int>(w / cell); ++i) {
            // Cells with a value above 0.55 stay empty, which thins the forest before the costlier
            // distance checks run.
            if (noise(i, j, 10) > 0.55) continue;
            const Point foot{(i + 0.15 + 0.7 * noise(i, j, 11)) * cell, (j + noise(i, j, 12)) * cell};
            if (!window.holds(foot.y, 300)) continue;
            const double size = 90 + 60 * noise(i, j, 14);
            // The foot is the base of the tree, so the test circle sits higher, around its body:
            // size 100 gives a centre 40 above the foot and a radius of 55.
            if (!isFree(plan, road, Point{foot.x, foot.y + size * 0.4}, size * 0.55)) continue;
            placed.push_back({foot, size});
        }
    }
    // Back to front: the lower a tree stands, the later it is drawn.
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first.y > b.first.y; });
    for (const auto& [foot, size] : placed) {
        // The seed comes from the map position, not from the index in the list, because that list
        // differs between slices. A tree that crosses a border thus gets the same look in both
        // pictures.
        const double seed = noise(static_cast<int>(foot.x), static_cast<int>(foot.y), 15);
        const Biome biome = biomeAt(foot.y, plan.height);
        const double width = size * 0.75, height = size * 1.05;
        uprightPicture(cr, foot, width, height, [&](cairo_t* c, double fw, double fh) {
            switch (biome) {
            case Biome::Meadow: SceneryArt::tree(c, fw, fh, seed < 0.3 ? 1 : 0); break;
            case Biome::Forest: SceneryArt::tree(c, fw, fh, seed < 0.75 ? 1 : 0); break;
            case Biome::Shore:
                if (seed < 0.4) rock(c, fw, fh * 0.6);
                else SceneryArt::tree(c, fw, fh, 0);
                break;
            case Biome::Autumn: autumnTree(c, fw, fh, seed); break;
            case Biome::Snow: snowyPine(c, fw, fh); break;
            case Biome::Candy: lollipop(c, fw, fh, seed); break;
            }
        });
    }
}

void paintPonds(cairo_t* cr, const Window& window, const MapPlan& plan, const std::vector<Point>& road) {
    constexpr double cell = 520;
    for (int j = static_cast<int>(window.bottom / cell) - 1; j <= static_cast<int>(window.top / cell) + 1; ++j) {
        for (int i = 0; i < 3; ++i) {
            // Three columns across the map: for a width of 1080 they start at 129.6, 540 and
            // 950.4, and noise adds up to 108.
            const Point p{plan.width * (0.12 + 0.38 * i + 0.1 * noise(i, j, 20)), (j + noise(i, j, 21)) * cell};
            const Biome biome = biomeAt(p.y, plan.height);
            // One noise value is held against two limits, 0.8 on the shore and 0.12 elsewhere,
            // which makes the shore the pond country; snow and candy get none.
            const bool wet = biome == Biome::Shore ? noise(i, j, 22) < 0.8 : noise(i, j, 22) < 0.12;
            if (!wet || biome == Biome::Snow || biome == Biome::Candy || !window.holds(p.y, 250)) continue;
            const double r = 75 + 45 * noise(i, j, 23);
            // The factor 1.4 allows for the ellipse being wider than r.
            if (!isFree(plan, road, p, r * 1.4)) continue;
            pond(cr, p, r, noise(i, j, 24));
        }
    }
}

void paintSmallThings(cairo_t* cr, double w, const Window& window, const MapPlan& plan, const std::vector<Point>& road) {
    constexpr double cell = 70;
    static const std::uint32_t petals[] = {0xFFEB3B, 0xFFFFFF, 0xF06292, 0xBA68C8, 0xFF8A65};
    for (int j = static_cast<int>(window.bottom / cell) - 1; j <= static_cast<int>(window.top / cell) + 1; ++j) {
        for (int i = 0; i <= static_cast<int>(w / cell); ++i) {
            // One value decides three things: whether the cell is used, whether it holds a flower
            // or grass, and how big a snow dot is. A pick of 0.10 gives a flower in the meadow,
            // grass in autumn and a dot of radius 4.4 in snow.
            const double pick = noise(i, j, 30);
            if (pick > 0.35) continue;
            const Point p{(i + noise(i, j, 31)) * cell, (j + noise(i, j, 32)) * cell};
            if (!window.holds(p.y, 30) || distanceTo(road, p) < kRoadWidth * 0.7) continue;
            const Biome biome = biomeAt(p.y, plan.height);
            const Color base = ground(p.y, plan.height);
            if (biome == Biome::Snow) {
                cairo_arc(cr, p.x, p.y, 4 + 4 * pick, 0, kTau);
                P::setColor(cr, Color{1, 1, 1, 0.8});
                cairo_fill(cr);
            } else if (pick < 0.12 && biome != Biome::Autumn) {
                const Color petal = Color::hex(petals[static_cast<int>(noise(i, j, 33) * 5) % 5]);
                for (int k = 0; k < 5; ++k) {
                    const double a = kTau * k / 5;
                    cairo_arc(cr, p.x + 7 * std::cos(a), p.y + 7 * std::sin(a), 6, 0, kTau);
                    P::setColor(cr, petal);
                    cairo_fill(cr);
                }
                cairo_arc(cr, p.x, p.y, 5, 0, kTau);
                P::setColor(cr, Color::hex(0xFFB300));
                cairo_fill(cr);
            } else {
                for (int k = -1; k <= 1; ++k) {
                    // Three blades rise from feet 6 apart and fan out to tips 11 apart; the middle
                    // one is 16 tall, the outer two 12.
                    cairo_move_to(cr, p.x + k * 6, p.y);
                    cairo_line_to(cr, p.x + k * 11, p.y + 16 - 4 * std::abs(k));
                }
                cairo_set_line_width(cr, 3.5);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                P::setColor(cr, base.darker(0.22));
                cairo_stroke(cr);
            }
        }
    }
}

void paintRoad(cairo_t* cr, const Window& window, const std::vector<Point>& road) {
    std::vector<Point> shadow;
    // The shadow falls right and, since y grows up, 8 units down.
    for (const Point& p : road) shadow.push_back({p.x + 4, p.y - 8});
    strokeLine(cr, shadow, window, kRoadWidth + 18, Color{0, 0, 0, 0.14});
    // The darker band is 14 wider than the road drawn over it, which leaves a border of 7 on both
    // sides.
    strokeLine(cr, road, window, kRoadWidth + 14, Color::hex(0xB9874C));
    strokeLine(cr, road, window, kRoadWidth, Color::hex(0xF4DDB0));
    // Paving stones every so often along the road.
    double travelled = 0;
    for (std::size_t i = 1; i < road.size(); ++i) {
        // Distance is summed along the whole road before the slice check, so stones fall on the
        // same spots in every picture. A stone goes on the first sample at or past 52: steps of 20
        // place it at 60, and counting restarts from zero.
        travelled += std::hypot(road[i].x - road[i - 1].x, road[i].y - road[i - 1].y);
        if (travelled < 52) continue;
        travelled = 0;
        const Point p = road[i];
        if (!window.holds(p.y, 20)) continue;
        cairo_save(cr);
        cairo_translate(cr, p.x, p.y);
        cairo_scale(cr, 16, 11);
        cairo_arc(cr, 0, 0, 1, 0, kTau);
        cairo_restore(cr);
        P::setColor(cr, Color::hex(0xE3C48E));
        cairo_fill(cr);
    }
}

// The sweet castle that waits above the last level.
void paintCastle(cairo_t* cr, const Window& window, const MapPlan& plan) {
    if (plan.levels.empty()) return;
    const Point foot{plan.width / 2, plan.levels.back().y + 300};
    // The margin has to exceed the castle's height. The middle roof peaks about 19 above the 440
    // high frame, so the castle reaches some 459 above its foot.
    if (!window.holds(foot.y, 500)) return;
    uprightPicture(cr, foot, 420, 440, [](cairo_t* c, double w, double h) {
        P::shadow(c, w / 2, h * 0.96, w * 0.48, h * 0.05, 0.3);
        // Walls run from top down to 0.95 h. The roof overhangs them by 0.12 tw on both sides,
        // starts 4 below their top edge so no gap shows, and peaks 0.9 tw above it.
        const auto tower = [c, h](double x, double tw, double top, std::uint32_t roof) {
            P::roundedRect(c, x, top, tw, h * 0.95 - top, tw * 0.12);
            P::fillGlossy(c, Color::hex(0xFFF3E0), x + tw / 2, (top + h) / 2, tw * 0.6, tw * 0.05);
            cairo_move_to(c, x - tw * 0.12, top + 4);
            cairo_line_to(c, x + tw / 2, top - tw * 0.9);
            cairo_line_to(c, x + tw * 1.12, top + 4);
            cairo_close_path(c);
            P::fillGlossy(c, Color::hex(roof), x + tw / 2, top - tw * 0.3, tw * 0.6, tw * 0.04);
        };
        tower(w * 0.05, w * 0.2, h * 0.42, 0xEC407A);
        tower(w * 0.75, w * 0.2, h * 0.42, 0xEC407A);
        tower(w * 0.3, w * 0.4, h * 0.3, 0xAB47BC);
        P::roundedRect(c, w * 0.43, h * 0.68, w * 0.14, h * 0.27, w * 0.07);
        P::fillGlossy(c, Color::hex(0x8D6E63), w / 2, h * 0.8, w * 0.08, w * 0.01);
        for (int k = 0; k < 3; ++k) {
            cairo_arc(c, w * (0.4 + 0.1 * k), h * 0.5, w * 0.025, 0, kTau);
            P::setColor(c, Color::hex(0x4FC3F7));
            cairo_fill(c);
        }
    });
}

}  // namespace

MapPlan readPlan(const std::string& layoutFile) {
    std::ifstream in(layoutFile);
    if (!in) throw std::runtime_error("cannot read the map layout " + layoutFile);
    const Json layout = Json::parse(in);
    const Json* map = findNamed(layout, "Map");
    if (!map) throw std::runtime_error(layoutFile + " has no object \"Map\"");
    MapPlan plan;
    plan.width = map->value("width", 1080.0);
    plan.height = map->value("height", 0.0);
    // Keyed by number, so levels come out in numeric order whatever their order in the layout,
    // with 10 after 9. Of two entries with the same number, the later one wins.
    std::map<int, Point> levels;
    for (const Json& child : map->value("children", Json::array())) {
        const std::string name = child.value("name", std::string());
        const double x = child.value("posx", 0.0), y = child.value("posy", 0.0);
        if (name.rfind("level_", 0) == 0) {
            // The stored position is a corner, and half the size is added to get the centre. A
            // name without a number after the prefix makes stoi throw.
            levels[std::stoi(name.substr(6))] = {x + child.value("width", 0.0) / 2, y + child.value("height", 0.0) / 2};
        } else if (name.rfind("mapAnimation_", 0) == 0) {
            plan.decorations.push_back({x, y});
        }
    }
    for (const auto& [number, centre] : levels) plan.levels.push_back(centre);
    return plan;
}

void cloud(cairo_t* cr, double w, double h, int variant) {
    struct Puff {
        double x, y, r;  // shares of the frame: centre and radius (of the height)
    };
    // Two rows of puffs, so that a column of pieces overlapping by a fifth closes up.
    std::vector<Puff> puffs;
    for (int row = 0; row < 2; ++row) {
        // Rows alternate between 5 and 6 puffs, and odd variants swap them. The count never drops
        // to 1, so the division by count - 1 holds.
        const int count = 5 + (variant + row) % 2;
        for (int i = 0; i < count; ++i) {
            const double t = i / double(count - 1);
            // The sine term swells the middle of the row, and r stays below 0.36 of the height.
            const double r = 0.24 + 0.07 * noise(i, variant * 2 + row, 40) + 0.05 * std::sin(std::numbers::pi * t);
            const double x = 0.14 + 0.72 * t + 0.05 * (noise(i, variant * 2 + row, 41) - 0.5);
            const double y = (row == 0 ? 0.36 : 0.64) + 0.06 * (noise(i, variant * 2 + row, 42) - 0.5);
            puffs.push_back({x, y, r});
        }
    }
    // Soft rims first, then the body; every circle stays inside the frame.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Puff& p : puffs) {
            const double r = p.r * h * (pass == 0 ? 1.0 : 0.86);
            // std::clamp requires its lower bound not to exceed the upper, so the frame must
            // measure at least 2 r + 4 both ways. With h = 100 that is at most 76.
            const double cx = std::clamp(p.x * w, r + 2, w - r - 2), cy = std::clamp(p.y * h, r + 2, h - r - 2);
            // The inner circle of the gradient sits 0.3 r higher, which puts the brightest spot
            // near the top of the puff.
            cairo_pattern_t* fill = cairo_pattern_create_radial(cx, cy - r * 0.3, r * 0.1, cx, cy, r);
            if (pass == 0) {
                cairo_pattern_add_color_stop_rgba(fill, 0, 1, 1, 1, 0.9);
                cairo_pattern_add_color_stop_rgba(fill, 0.75, 0.93, 0.95, 0.98, 0.7);
                cairo_pattern_add_color_stop_rgba(fill, 1, 0.9, 0.93, 0.97, 0);
            } else {
                cairo_pattern_add_color_stop_rgba(fill, 0, 1, 1, 1, 1);
                cairo_pattern_add_color_stop_rgba(fill, 0.85, 0.95, 0.96, 0.99, 1);
                cairo_pattern_add_color_stop_rgba(fill, 1, 0.88, 0.91, 0.96, 0.95);
            }
            cairo_arc(cr, cx, cy, r, 0, kTau);
            cairo_set_source(cr, fill);
            cairo_fill(cr);
            cairo_pattern_destroy(fill);
        }
    }
}

void buttonHighlight(cairo_t* cr, double w, double h, double t) {
    const double cx = w / 2, cy = h / 2, s = std::min(w, h);
    // Swings between 0 and 1 once per loop and returns to its starting value at t = 1.
    const double breath = 0.5 + 0.5 * std::sin(kTau * t);
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, s * 0.36, cx, cy, s * 0.5);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.93, 0.45, 0);
    cairo_pattern_add_color_stop_rgba(glow, 0.35, 1, 0.9, 0.35, 0.55 + 0.35 * breath);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.8, 0.2, 0);
    cairo_arc(cr, cx, cy, s * 0.5, 0, kTau);
    // The inner circle runs in the opposite direction, so the default winding rule leaves a hole
    // and only the ring is filled.
    cairo_arc_negative(cr, cx, cy, s * 0.36, kTau, 0);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    for (int i = 0; i < 6; ++i) {
        // In one loop the stars advance by a sixth of a turn, the distance between neighbours. At
        // t = 1 each stands where the next one began, so their positions close the loop without a
        // jump.
        const double a = kTau * (i / 6.0 + t / 6.0);
        const double r = s * 0.45;
        P::star(cr, cx + r * std::cos(a), cy + r * std::sin(a), 4, s * (0.05 + 0.02 * breath), s * 0.015, 45 * t);
        P::setColor(cr, Color{1, 1, 0.85, 0.9});
        cairo_fill(cr);
    }
}

void background(cairo_t* cr, double w, double h, int part, const MapPlan& plan) {
    // Part 0 is the lowest slice: with h = 1920, part 2 covers map heights 3840 to 5760.
    const Window window{part * h, (part + 1) * h};
    // The whole road is needed even for one slice, since scenery checks and stone spacing depend
    // on it.
    const std::vector<Point> road = roadLine(plan);
    cairo_save(cr);
    // Map coordinates: y up from the map's bottom.
    cairo_translate(cr, 0, window.top);
    cairo_scale(cr, 1, -1);
    // Later layers cover earlier ones, so the order matters: the road goes over flowers and
    // patches, and trees and the castle stand in front of the road.
    paintGround(cr, w, window, plan);
    paintPatches(cr, w, window, plan);
    paintPonds(cr, window, plan, road);
    paintSmallThings(cr, w, window, plan, road);
    paintRoad(cr, window, road);
    paintTrees(cr, w, window, plan, road);
    paintCastle(cr, window, plan);
    cairo_restore(cr);
}

}  // namespace artgen::MapArt
