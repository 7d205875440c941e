/*
 * Small value type for colours; each operation returns a new colour.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace artgen {

// A straight-alpha colour with components in [0,1].
struct Color {
    double r = 0, g = 0, b = 0, a = 1;

    static Color hex(std::uint32_t rgb, double alpha = 1.0) {
        return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
    }
    // t is not clamped: 0 gives this colour, 1 gives o.
    Color mix(const Color& o, double t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
    // The target carries this colour's own alpha, so lightening leaves transparency unchanged.
    Color lighter(double t) const { return mix({1, 1, 1, a}, t); }
    Color darker(double t) const { return mix({0, 0, 0, a}, t); }
    Color withAlpha(double alpha) const { return {r, g, b, std::clamp(alpha, 0.0, 1.0)}; }
};

}  // namespace artgen
