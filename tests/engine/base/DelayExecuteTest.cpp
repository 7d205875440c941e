/*
 * Exercises one-shot timers on a director with a simulated clock, so time moves only when a test
 * calls step or runFor, and checks the clock helpers. The timer tests schedule through
 * Common::delayExecute, advance the director and look at what the callbacks left behind. SetUp
 * installs the trap, so a throwing callback ends up in the captured log.
 */
#include "engine/CommonTime.h"
#include "engine/ErrorTrap.h"
#include "LogCapture.h"
#include "platform/core/Director.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class OneShotTimers : public ::testing::Test {
protected:
    void SetUp() override {
        auto& director = platform::Director::instance();
        director.reset();
        director.useSimulatedClock();
        ErrorTrap::install();
    }
    void TearDown() override { platform::Director::instance().reset(); }
    LogCapture log;
};

TEST_F(OneShotTimers, NeverFireInsideTheCallEvenWithoutDelay) {
    // Zero and delays far below one frame must be deferred too: the count is still 0 after the
    // call, and two steps bring it to exactly 1.
    for (const double delay : {0.0, 0.001, 0.0000001}) {
        int runs = 0;
        Common::delayExecute([&] { ++runs; }, delay);
        EXPECT_EQ(runs, 0) << delay;
        platform::Director::instance().step(platform::Director::kFrameDt);
        platform::Director::instance().step(platform::Director::kFrameDt);
        EXPECT_EQ(runs, 1) << delay;
    }
}

TEST_F(OneShotTimers, FireOnceWhenTheDelayHasPassed) {
    std::vector<int> order;
    // Scheduled in the reverse of their due order: after 0.3 seconds only the 0.2 timer has run,
    // and the 0.5 one follows during the next second.
    Common::delayExecute([&] { order.push_back(2); }, 0.5);
    Common::delayExecute([&] { order.push_back(1); }, 0.2);
    platform::Director::instance().runFor(0.3);
    EXPECT_EQ(order, (std::vector<int>{1}));
    platform::Director::instance().runFor(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(OneShotTimers, CancelledTimerNeverRunsAndLateCancelIsHarmless) {
    int runs = 0;
    const auto id = Common::delayExecute([&] { ++runs; }, 0.1);
    Common::cancelDelayExecute(id);
    const auto fired = Common::delayExecute([&] { ++runs; }, 0.1);
    platform::Director::instance().runFor(0.5);
    // This timer has already run, so there is nothing left to cancel and its single run still
    // counts.
    Common::cancelDelayExecute(fired);
    EXPECT_EQ(runs, 1);
}

TEST_F(OneShotTimers, FailingCallbackReachesTheTrapAndIsNotCalledAgain) {
    int runs = 0;
    Common::delayExecute(
        [&] {
            ++runs;
            throw std::runtime_error("timer failed");
        },
        0.1);
    // Ten times the delay, which leaves room for a repeat to show if the throw had left the timer
    // scheduled.
    platform::Director::instance().runFor(1);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(log.contains("timer failed"));
}

TEST(CommonClock, MillisecondsAreSecondsTimesAThousand) {
    const double seconds = Common::getCurrentTimeSecond();
    const double milliseconds = Common::getCurrentTimeMS();
    EXPECT_GT(seconds, 1.7e9);
    // The two clocks are read one after the other, so the values may differ by up to a second.
    EXPECT_NEAR(milliseconds, seconds * 1000, 1000);
    EXPECT_EQ(Common::secondToFrame(1, 60), 60);
    // 0.51 * 60 is 30.6, so the part frame is not cut off.
    EXPECT_EQ(Common::secondToFrame(0.51, 60), 31);
    EXPECT_EQ(Common::timeZoneOffset() % 60, 0);
}

} // namespace
