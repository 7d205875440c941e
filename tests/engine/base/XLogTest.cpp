/*
 * Checks the log's line layout, level threshold and number text, then the helpers that measure
 * time and memory and report through the same log. LogCapture collects what is written: lines
 * holds whole lines with their time, bodies the text after it.
 */
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

struct TimeCase {
    int year, month, day, hour, minute, second;
    const char* text;
};

class XLogTest : public ::testing::Test {
protected:
    // The level is static, so a test that raises it would silence later tests without this reset.
    void TearDown() override { XLog::level = XLog::DEBUG; }
    LogCapture log;
};

TEST_F(XLogTest, TimeIsUtcWithoutLeadingZeros) {
    const TimeCase cases[] = {
        {2026, 1, 2, 9, 5, 3, "2026-1-2 9:5:3"},
        {2026, 12, 31, 23, 59, 59, "2026-12-31 23:59:59"},
        {2000, 2, 29, 0, 0, 0, "2000-2-29 0:0:0"},
        {2027, 10, 10, 7, 4, 9, "2027-10-10 7:4:9"},
    };
    for (const auto& c : cases) {
        std::tm fields{};
        // std::tm counts years from 1900 and months from 0. timegm reads the fields as UTC, which
        // keeps the result independent of the machine's time zone.
        fields.tm_year = c.year - 1900;
        fields.tm_mon = c.month - 1;
        fields.tm_mday = c.day;
        fields.tm_hour = c.hour;
        fields.tm_min = c.minute;
        fields.tm_sec = c.second;
        EXPECT_EQ(XLog::formatTime(timegm(&fields)), c.text);
    }
}

TEST_F(XLogTest, LineIsTimeThenValuesSeparatedByTabs) {
    XLog::info("scale:", 0.5, 3, true, "x");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(std::regex_match(log.lines[0], std::regex(R"(\d+-\d+-\d+ \d+:\d+:\d+\tscale:\t0\.5\t3\ttrue\tx)")))
        << log.lines[0];
}

// A message at the threshold itself is written: with WARN set, warn and error pass and info is
// dropped.
TEST_F(XLogTest, ThresholdDecidesWhatIsWritten) {
    XLog::debug("debug at default");
    XLog::level = XLog::WARN;
    XLog::info("info under warn");
    XLog::warn("warn at warn");
    XLog::error("error over warn");
    EXPECT_EQ(log.bodies(), (std::vector<std::string>{"debug at default", "warn at warn", "error over warn"}));
}

// Message text is data and not a format string, so placeholders and percent signs come out
// untouched.
TEST_F(XLogTest, FormattingCharactersAreWrittenUnchanged) {
    XLog::error("100% {} %s %d");
    xlog("raw %n {0}");
    EXPECT_EQ(log.bodies(), (std::vector<std::string>{"100% {} %s %d", "raw %n {0}"}));
}

TEST_F(XLogTest, NumbersReadLikeTheGameWritesThem) {
    EXPECT_EQ(XLog::numberText(1), "1");
    EXPECT_EQ(XLog::numberText(-2), "-2");
    // Text is cut to 14 significant digits, so the fifteenth digit is rounded away; whole numbers
    // show no decimal point.
    EXPECT_EQ(XLog::numberText(0.666666666666667), "0.66666666666667");
    EXPECT_EQ(XLog::numberText(1.25), "1.25");
}

} // namespace

#include "engine/CommonDiagnostics.h"

namespace {

TEST(Diagnostics, MeasuredWorkHandsBackItsResult) {
    LogCapture log;
    EXPECT_EQ(Common::timeMeasure("sum", [] { return 2 + 3; }), 5);
    EXPECT_EQ(Common::memorySizeLook("alloc", [] { return std::string(10, 'x'); }), std::string(10, 'x'));
    Common::logTimeUsed("slow", 0, 12.4);
    Common::logTimeUsed("fast", 0, 0.2);
    Common::logMemoryChange("grew", 10, 14);
    EXPECT_TRUE(log.contains("timemeasure:\tslow\t, used time(ms): \t12"));
    EXPECT_FALSE(log.contains("fast"));
    EXPECT_TRUE(log.contains("grew\t, memory size change:\t4"));
}

} // namespace
