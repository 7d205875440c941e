#pragma once

#include <limits>
#include <utility>

// Numeric and geometric helpers of the utility hub. Angles are degrees, clockwise.
namespace Common {

// Degrees to radians.
inline constexpr double DEGREE_TO_RADIAN = 0.01745329252;

// Rounded to the decimals, halves up: floor(number * 10^decimals + 0.5) / 10^decimals.
double round(double number, int decimals = 0);

// 180 * radians / 3.142 (the game's own constant, slightly short of pi).
double toDegree(double radians);

// Clockwise rotation that turns a node lying along the x axis to point from the first point to
// the second. Two equal points give no defined angle.
double getAngle2(double x1, double y1, double x2, double y2);

double pointDistance(double x1, double y1, double x2, double y2);
double pointDistanceSqr(double x1, double y1, double x2, double y2);
std::pair<double, double> pointSub(double x1, double y1, double x2, double y2);
bool pointFuzzyEqual(double x1, double y1, double x2, double y2, double tolerance);
bool floatFuzzyEqueal(double a, double b, double tolerance);

// On the line through the two points: y at x0, and x at y0.
double getCrossPointY(double x1, double y1, double x2, double y2, double x0);
double getCrossPointX(double x1, double y1, double x2, double y2, double y0);

// Edges included; touching rectangles intersect.
bool rectContainsPoint(double x, double y, double width, double height, double px, double py);
bool rectIntersectsRect(double x1, double y1, double width1, double height1, double x2, double y2,
                        double width2, double height2);

// The largest and smallest of the values (-inf and +inf for none).
template <class Range>
std::pair<double, double> tableMaxMin(const Range& values) {
    double largest = -std::numeric_limits<double>::infinity();
    double smallest = std::numeric_limits<double>::infinity();
    for (const auto& value : values) {
        largest = value > largest ? value : largest;
        smallest = value < smallest ? value : smallest;
    }
    return {largest, smallest};
}

} // namespace Common
