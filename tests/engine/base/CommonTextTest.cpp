/*
 * Covers the text helpers in Common: splitting, defaults, number parsing, digit grouping and time
 * formats. Most tests are tables of inputs with their exact expected texts, and none of them
 * shares state with another.
 */
#include "engine/CommonText.h"

#include <gtest/gtest.h>

namespace {

using Fields = std::vector<std::string>;

struct SplitCase {
    const char* text;
    const char* separator;
    Fields fields;
};

// At most one empty field is dropped at each end, so "||a" keeps one and gives {"", "a"}, and
// "a||" gives {"a", ""}. Inner empty fields stay because code that reads fields by position would
// otherwise shift.
TEST(CommonSplit, KeepsInnerEmptyFieldsAndDropsLeadingAndTrailingOnes) {
    const SplitCase cases[] = {
        {"a|b|c", "|", {"a", "b", "c"}},
        {"a||b", "|", {"a", "", "b"}},
        {"0|1||2", "|", {"0", "1", "", "2"}},
        {"|a", "|", {"a"}},
        {"||a", "|", {"", "a"}},
        {"a|", "|", {"a"}},
        {"a||", "|", {"a", ""}},
        {"abc", "|", {"abc"}},
        {"", "|", {}},
        {"|", "|", {}},
        {"1-2", "-", {"1", "2"}},
        {"x/y", "/", {"x", "y"}},
        {"1,,2,", ",", {"1", "", "2"}},
        {"a.b", ".", {"a", "b"}},
        {"a::b", "::", {"a", "b"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Common::split(c.text, c.separator), c.fields) << '"' << c.text << "\" by " << c.separator;
    }
}

TEST(CommonText, DefaultValueKeepsFalseAndZero) {
    // The fallback replaces only an absent value. A present false or 0 must pass through
    // unchanged.
    EXPECT_FALSE(Common::defaultValue(std::optional<bool>(false), true));
    EXPECT_EQ(Common::defaultValue(std::optional<int>(), 2), 2);
    EXPECT_EQ(Common::defaultValue(std::optional<int>(0), 2), 0);
}

TEST(CommonText, ToNumber) {
    // Absent input counts as 0, while text that is present but not entirely a number gives an
    // empty optional. Spaces around the number are allowed.
    EXPECT_EQ(Common::toNumber(std::nullopt), 0.0);
    EXPECT_EQ(Common::toNumber(std::string("12")), 12.0);
    EXPECT_EQ(Common::toNumber(std::string(" -1.5 ")), -1.5);
    EXPECT_EQ(Common::toNumber(std::string("12a")), std::nullopt);
    EXPECT_EQ(Common::toNumber(std::string("")), std::nullopt);
}

TEST(CommonText, LongNumbersGroupByThreeFromTheRight) {
    const std::pair<long long, const char*> cases[] = {
        {0, "0"},           {999, "999"},           {1000, "1,000"},          {123456, "123,456"},
        {1234567, "1,234,567"}, {-1234, "-1,234"}, {12345678901LL, "12,345,678,901"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(Common::makeLongNumString(value), text);
    }
    // The text overload takes this number because its twenty digits do not fit into a long long.
    EXPECT_EQ(Common::makeLongNumString(std::string_view("98765432109876543210")), "98,765,432,109,876,543,210");
}

// Minutes do not wrap at 60 in the shorter format: 7384 seconds are 123 * 60 + 4, so "123:04",
// while the longer one splits them as 2 * 3600 + 3 * 60 + 4, so "02:03:04".
TEST(CommonText, SecondsFormatAsMinutesAndHours) {
    const std::tuple<long long, const char*, const char*> cases[] = {
        {65, "01:05", "00:01:05"},
        {3600, "60:00", "01:00:00"},
        {5, "00:05", "00:00:05"},
        {0, "00:00", "00:00:00"},
        {7384, "123:04", "02:03:04"},
    };
    for (const auto& [seconds, minutes, hours] : cases) {
        EXPECT_EQ(Common::formatSecondToMinuteString(seconds), minutes) << seconds;
        EXPECT_EQ(Common::formatSecondToHourString(seconds), hours) << seconds;
    }
}

TEST(CommonText, IntToStringDropsTheFraction) {
    EXPECT_EQ(Common::intToString(12.9), "12");
    // The cut goes toward zero; rounding down would give -4.
    EXPECT_EQ(Common::intToString(-3.5), "-3");
}

} // namespace
