/*
 * Checks how loosely typed numbers, mostly from JSON, are brought into a C++ type. Clamping pulls
 * a value to the nearest limit, numberOr does the same but answers a fallback for anything that is
 * not a number, and numberIn refuses instead of adjusting.
 */
#include "platform/services/DataNumber.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using nlohmann::json;
using platform::clampNumber;
using platform::numberIn;
using platform::numberOr;

namespace {

TEST(DataNumberTest, ClampsFloatsIntoSmallAndWideTypes)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(clampNumber<std::uint8_t>(256.0), 255);
    EXPECT_EQ(clampNumber<std::uint8_t>(-1.0), 0);
    // The fraction is cut off, not rounded, so 127.9 gives 127.
    EXPECT_EQ(clampNumber<std::uint8_t>(127.9), 127);
    EXPECT_EQ(clampNumber<int>(3e9), std::numeric_limits<int>::max());
    EXPECT_EQ(clampNumber<int>(-1e300), std::numeric_limits<int>::min());
    // NaN has no nearest limit, so it becomes the last argument, 7, and not 0 or 10.
    EXPECT_EQ(clampNumber<int>(nan, 0, 10, 7), 7);
    // The largest int64 is about 9.22e18. Casting a larger double directly would be undefined
    // behaviour, so the limit must be checked before the cast.
    EXPECT_EQ(clampNumber<std::int64_t>(9.3e18), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(clampNumber<std::int64_t>(std::numeric_limits<double>::infinity()),
              std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(clampNumber<float>(1e300), std::numeric_limits<float>::max());
    EXPECT_EQ(clampNumber<int>(40.0, 0, 10), 10);
}

TEST(DataNumberTest, NumberOrClampsEveryKindOfJsonNumber)
{
    struct Case {
        json value;
        int expected;
    };
    // The JSON library stores floating, signed and unsigned numbers separately, so each kind gets
    // its own overflow case. The string "12" is not parsed and yields the fallback.
    const Case cases[] = {
        {json(3000000000.0), std::numeric_limits<int>::max()},
        {json(3000000000LL), std::numeric_limits<int>::max()},
        {json(18446744073709551615ULL), std::numeric_limits<int>::max()},
        {json(-3000000000LL), std::numeric_limits<int>::min()},
        {json(42), 42},
        {json(-7.5), -7},
        {json("12"), -1},
        {json(nullptr), -1},
        {json::array(), -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(numberOr<int>(c.value, -1), c.expected) << c.value;
    }
    EXPECT_EQ(numberOr<std::uint8_t>(json(256), 0), 255);
    EXPECT_EQ(numberOr<std::uint8_t>(json(-5), 9), 0);
    // This is 2^53 + 1, which a double cannot hold, so it survives only if integers never pass
    // through one.
    EXPECT_EQ(numberOr<std::int64_t>(json(9007199254740993LL), 0), 9007199254740993LL);
    EXPECT_EQ(numberOr<int>(json(50), 0, 0, 10), 10);
}

TEST(DataNumberTest, NumberInRefusesWhatLiesOutside)
{
    EXPECT_EQ(numberIn<int>(json(5), 1, 9), 5);
    EXPECT_EQ(numberIn<int>(json(5.0), 1, 9), 5);
    // A whole float such as 5.0 counts as an integer, but 5.5 is refused and not cut to 5.
    EXPECT_EQ(numberIn<int>(json(5.5), 1, 9), std::nullopt);
    EXPECT_EQ(numberIn<int>(json(0), 1, 9), std::nullopt);
    EXPECT_EQ(numberIn<int>(json(3e9), 0, std::numeric_limits<int>::max()), std::nullopt);
    EXPECT_EQ(numberIn<int>(json(18446744073709551615ULL), 0, 100), std::nullopt);
    EXPECT_EQ(numberIn<int>(json(-1), 0, 100), std::nullopt);
    EXPECT_EQ(numberIn<int>(json("5"), 0, 100), std::nullopt);
    EXPECT_EQ(numberIn<double>(json(0.25), 0.0, 1.0), 0.25);
    EXPECT_EQ(numberIn<double>(json(1e300), 0.0, 1e9), std::nullopt);
}

} // namespace
