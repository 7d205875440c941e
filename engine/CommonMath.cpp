/*
 * Plain arithmetic on coordinates and numbers, with no state. Squared distance feeds
 * pointDistance, and the private line helper feeds both crossing functions. Nothing here checks
 * its input, so the caller must rule out degenerate lines.
 */
#include "engine/CommonMath.h"

#include <cmath>

namespace Common {

double round(double number, int decimals) {
    const double factor = std::pow(10.0, decimals);
    // Adding a half before floor sends ties upward for negative numbers too: 1.25 to one decimal
    // gives 1.3, but -2.5 to none gives -2.
    return std::floor(number * factor + 0.5) / factor;
}

double toDegree(double radians) { return 180.0 * radians / 3.142; }

double getAngle2(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double slope = std::atan(dy / dx);
    // atan covers only a half turn, so a target to the left needs the added 180. From (0,0), the
    // target (1,1) gives about -45 and (-1,1) about 225. With equal x the slope is infinite and
    // the result is about -90 or 90.
    return x2 >= x1 ? -toDegree(slope) : 180.0 - toDegree(slope);
}

double pointDistanceSqr(double x1, double y1, double x2, double y2) {
    return (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
}

double pointDistance(double x1, double y1, double x2, double y2) {
    return std::sqrt(pointDistanceSqr(x1, y1, x2, y2));
}

std::pair<double, double> pointSub(double x1, double y1, double x2, double y2) { return {x1 - x2, y1 - y2}; }

bool floatFuzzyEqueal(double a, double b, double tolerance) { return std::fabs(a - b) <= tolerance; }

bool pointFuzzyEqual(double x1, double y1, double x2, double y2, double tolerance) {
    return floatFuzzyEqueal(x1, x2, tolerance) && floatFuzzyEqueal(y1, y2, tolerance);
}

namespace {

// Slope and offset of the line through the two points.
std::pair<double, double> line(double x1, double y1, double x2, double y2) {
    const double k = (y2 - y1) / (x2 - x1);
    // The offset is the mean of y - k * x at both points: (0,1) and (2,5) give slope 2 and offset
    // (6 - 4) / 2 = 1. The two x values must differ.
    return {k, (y2 + y1 - k * (x2 + x1)) / 2.0};
}

} // namespace

double getCrossPointY(double x1, double y1, double x2, double y2, double x0) {
    const auto [k, b] = line(x1, y1, x2, y2);
    return k * x0 + b;
}

double getCrossPointX(double x1, double y1, double x2, double y2, double y0) {
    const auto [k, b] = line(x1, y1, x2, y2);
    // The line must not be horizontal, since its slope is the divisor.
    return (y0 - b) / k;
}

bool rectContainsPoint(double x, double y, double width, double height, double px, double py) {
    return px >= x && px <= x + width && py >= y && py <= y + height;
}

bool rectIntersectsRect(double x1, double y1, double width1, double height1, double x2, double y2,
                        double width2, double height2) {
    return !(x1 + width1 < x2 || x2 + width2 < x1 || y1 + height1 < y2 || y2 + height2 < y1);
}

} // namespace Common
