/*
 * Checks how a screen size and a design size become layout factors, and how the device's screen
 * record is filled. setDesignResolutionSize stores its results in static members that the tests
 * then read. Those members and DeviceScreen's outlast a test, so each test sets the inputs it
 * relies on.
 */
#include "engine/DeviceScreen.h"
#include "engine/UiLayoutParser.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

namespace {

struct ScreenCase {
    double width, height;
    double xScale, yScale, radio, minScale;
};

// Each axis factor is screen over design size, and RadioScale is X over Y. For 768x1024 that is
// 768/1080 = 0.711111 and 1024/1920 = 0.533333, with ratio 1.333333 and the smaller factor as
// MinScale.
TEST(LayoutScale, ExactFitTakesTheSmallerAxis) {
    LogCapture log;
    const ScreenCase cases[] = {
        {1080, 1920, 1, 1, 1, 1},
        {720, 1280, 0.666667, 0.666667, 1, 0.666667},
        {768, 1024, 0.711111, 0.533333, 1.333333, 0.533333},
        {800, 1280, 0.740741, 0.666667, 1.111111, 0.666667},
        {1080, 2560, 1, 1.333333, 0.75, 1},
    };
    for (const auto& c : cases) {
        UiLayoutParser::setDesignResolutionSize(1080, 1920, UiLayoutParser::EXACT_FIT, c.width, c.height);
        EXPECT_NEAR(UiLayoutParser::XScale, c.xScale, 1e-6) << c.width << "x" << c.height;
        EXPECT_NEAR(UiLayoutParser::YScale, c.yScale, 1e-6) << c.width << "x" << c.height;
        EXPECT_NEAR(UiLayoutParser::RadioScale, c.radio, 1e-6) << c.width << "x" << c.height;
        EXPECT_NEAR(UiLayoutParser::MinScale, c.minScale, 1e-6) << c.width << "x" << c.height;
    }
}

// On this screen X is the larger factor. NO_BORDER takes the larger for both axes and SHOW_ALL the
// smaller; FIXED_HEIGHT uses Y for both and FIXED_WIDTH uses X. The values 0 and 9 leave the axes
// apart but are still stored as Policy.
TEST(LayoutScale, PoliciesAdjustTheAxisFactors) {
    LogCapture log;
    const std::tuple<int, double, double> cases[] = {
        {UiLayoutParser::NO_BORDER, 0.711111, 0.711111},    {UiLayoutParser::SHOW_ALL, 0.533333, 0.533333},
        {UiLayoutParser::FIXED_HEIGHT, 0.533333, 0.533333}, {UiLayoutParser::FIXED_WIDTH, 0.711111, 0.711111},
        {0, 0.711111, 0.533333},                            {9, 0.711111, 0.533333},
    };
    for (const auto& [policy, xScale, yScale] : cases) {
        UiLayoutParser::setDesignResolutionSize(1080, 1920, policy, 768, 1024);
        EXPECT_NEAR(UiLayoutParser::XScale, xScale, 1e-6) << policy;
        EXPECT_NEAR(UiLayoutParser::YScale, yScale, 1e-6) << policy;
        EXPECT_EQ(UiLayoutParser::Policy, policy);
    }
}

TEST(LayoutScale, UsesTheScreenRecordAndLogsTheFactors) {
    LogCapture log;
    DeviceScreen::width = 720;
    DeviceScreen::height = 1280;
    // Without a size argument the factors come from DeviceScreen, so both fields have to be set
    // before this call.
    UiLayoutParser::setDesignResolutionSize(1080, 1920, UiLayoutParser::EXACT_FIT);
    EXPECT_NEAR(UiLayoutParser::MinScale, 0.666667, 1e-6);
    EXPECT_NEAR(UiLayoutParser::ScaleX(30), 20, 1e-4);
    ASSERT_FALSE(log.bodies().empty());
    EXPECT_EQ(log.bodies().back(), "UiLayoutParser.XScale:\t0.66666666666667\t,UiLayoutParser.YScale:\t0.66666666666667");
}

// A negative width is stored as no value and logged as nil, while the valid height is kept.
TEST(DeviceScreenRecord, UnknownSizesStayAbsent) {
    LogCapture log;
    DeviceScreen::load(-1, 1920);
    EXPECT_FALSE(DeviceScreen::width.has_value());
    EXPECT_EQ(DeviceScreen::height, 1920);
    EXPECT_EQ(DeviceScreen::dpiScale, 1);
    EXPECT_EQ(log.bodies(), (std::vector<std::string>{"DeviceScreen.width:\tnil", "DeviceScreen.height:\t1920"}));
}

} // namespace
