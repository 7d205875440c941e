/*
 * Pins down the numeric, list and geometry helpers in Common with small worked cases. They are
 * plain function calls without a fixture or shared state, so the tests can run in any order. Much
 * of the attention goes to borders and conventions that callers depend on: how halves round, which
 * way angles turn, whether touching edges count, and what an empty or null list gives.
 */
#include "engine/CommonMath.h"
#include "engine/CommonTable.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Halves go toward positive infinity, not away from zero: 2.5 becomes 3 but -2.5 becomes -2, and
// -1.25 to one decimal becomes -1.2. std::round would give -3 for -2.5.
TEST(CommonMath, RoundsHalvesUp) {
    const std::tuple<double, int, double> cases[] = {
        {-2.5, 0, -2}, {2.5, 0, 3}, {1.25, 1, 1.3}, {-1.25, 1, -1.2}, {2.4, 0, 2}, {1234.5678, 2, 1234.57},
    };
    for (const auto& [number, decimals, rounded] : cases) {
        EXPECT_DOUBLE_EQ(Common::round(number, decimals), rounded) << number << " to " << decimals;
    }
}

TEST(CommonMath, ToDegreeUsesTheShortPi) {
    const double quarter = Common::toDegree(M_PI / 2);
    EXPECT_LT(quarter, 90.0);
    // The result falls short of 90 because the divisor is slightly larger than pi: 90 * pi / 3.142
    // is about 89.98833. Putting in the exact constant would shift each converted angle and break
    // this check.
    EXPECT_NEAR(quarter, 89.98833, 1e-4);
}

// The y axis points up and positive angles turn clockwise. Targets to the left start from 180, so
// up-left gives about 225 and not -135, while straight up is about -90. The expected values go
// through toDegree as well, so they carry the same small deviation.
TEST(CommonMath, AngleTurnsClockwiseTowardTheTarget) {
    const std::tuple<double, double, double, double, double> cases[] = {
        {0, 0, 1, 0, 0},                        // right
        {0, 0, 1, 1, -Common::toDegree(M_PI / 4)},  // up-right: counter-clockwise
        {0, 0, 1, -1, Common::toDegree(M_PI / 4)},  // down-right: clockwise
        {0, 0, -1, 0, 180},                     // left
        {0, 0, -1, 1, 180 + Common::toDegree(M_PI / 4)},
        {0, 0, 0, 1, -Common::toDegree(M_PI / 2)},  // straight up: a quarter turn
        {0, 0, 0, -1, Common::toDegree(M_PI / 2)},
    };
    for (const auto& [x1, y1, x2, y2, angle] : cases) {
        EXPECT_NEAR(Common::getAngle2(x1, y1, x2, y2), angle, 1e-9) << x2 << "," << y2;
    }
}

// The line through (0, 1) and (2, 5) has slope 2 and offset 1, so x = 3 gives y = 2 * 3 + 1 = 7,
// and y = 7 leads back to x = 3.
TEST(CommonMath, CrossPointsUseTheAveragedOffset) {
    EXPECT_DOUBLE_EQ(Common::getCrossPointY(0, 1, 2, 5, 3), 7);
    EXPECT_DOUBLE_EQ(Common::getCrossPointX(0, 1, 2, 5, 7), 3);
}

TEST(CommonMath, RectanglesIncludeTheirEdges) {
    EXPECT_TRUE(Common::rectContainsPoint(0, 0, 10, 10, 10, 10));
    EXPECT_TRUE(Common::rectContainsPoint(0, 0, 10, 10, 0, 5));
    EXPECT_FALSE(Common::rectContainsPoint(0, 0, 10, 10, 10.01, 5));
    EXPECT_TRUE(Common::rectIntersectsRect(0, 0, 10, 10, 10, 0, 5, 5));  // touching
    EXPECT_TRUE(Common::rectIntersectsRect(0, 0, 10, 10, 2, 2, 1, 1));   // inside
    EXPECT_FALSE(Common::rectIntersectsRect(0, 0, 10, 10, 10.5, 0, 5, 5));
    EXPECT_FALSE(Common::rectIntersectsRect(0, 0, 10, 10, 0, -6, 5, 5));
}

TEST(CommonMath, FuzzyEqualityIncludesTheTolerance) {
    // A difference equal to the tolerance still counts as equal. 1.0, 1.5 and 0.5 are exact in
    // binary, so rounding cannot tip this border case.
    EXPECT_TRUE(Common::floatFuzzyEqueal(1.0, 1.5, 0.5));
    EXPECT_FALSE(Common::floatFuzzyEqueal(1.0, 1.51, 0.5));
    // The tolerance applies to each axis separately: (1, -1) is about 1.41 away from the origin
    // and still matches with a tolerance of 1.
    EXPECT_TRUE(Common::pointFuzzyEqual(0, 0, 1, -1, 1));
    EXPECT_FALSE(Common::pointFuzzyEqual(0, 0, 1, -1.1, 1));
}

// The largest value comes first in the pair. For an empty list the two are infinities of opposite
// sign, so the largest is below the smallest, and callers can recognise the case by that.
TEST(CommonMath, MaxMinOfNothingIsInfinite) {
    const auto [largest, smallest] = Common::tableMaxMin(std::vector<double>{});
    EXPECT_EQ(largest, -INFINITY);
    EXPECT_EQ(smallest, INFINITY);
    EXPECT_EQ(Common::tableMaxMin(std::vector<int>{3, -1, 7}), std::make_pair(7.0, -1.0));
}

TEST(CommonTable, RemovesTheFirstOccurrenceOnly) {
    std::vector<int> list{1, 2, 3, 2};
    EXPECT_TRUE(Common::removeElementFromTable(list, 2));
    EXPECT_EQ(list, (std::vector<int>{1, 3, 2}));
    EXPECT_FALSE(Common::removeElementFromTable(list, 9));
    // Indexes start at zero: after the removal the list is {1, 3, 2}, so the remaining 2 stands at
    // index 2.
    EXPECT_EQ(Common::AnIndexOf(list, 2), 2u);
    EXPECT_EQ(Common::AnIndexOf(list, 9), std::nullopt);
    // A null list is treated as one that contains nothing, so callers need not check the pointer
    // first.
    EXPECT_FALSE(Common::arrayHasElement<std::vector<int>>(nullptr, 1));
    EXPECT_TRUE(Common::arrayHasElement(&list, 3));
}

} // namespace

#include "engine/CommonGeometry.h"

namespace {

TEST(CommonGeometry, PointAngleAndDumps) {
    EXPECT_NEAR(Common::getAngle({1, 1}, {2, 1}), 0, 1e-9);
    EXPECT_NEAR(Common::getAngle({0, 0}, {-1, 0}), 180, 1e-9);
    // Coordinates are printed with six decimals; 1.5 is exact as a float, so the text is
    // predictable.
    EXPECT_EQ(Common::dumpPoint({1.5f, 2}), "point:(1.500000, 2.000000)");
    EXPECT_EQ(Common::dumpSize({3, 4}), "size:(3.000000, 4.000000)");
    EXPECT_EQ(Common::dumpRect({1, 2, 3, 4}), "rect origin:(1.000000, 2.000000), size:(3.000000, 4.000000)");
}

} // namespace
