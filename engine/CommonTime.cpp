/*
 * Reads the wall clock, converts durations and passes one-shot timers to the director's scheduler.
 * The id from delayExecute is the handle that cancelDelayExecute needs.
 */
#include "engine/CommonTime.h"

#include "platform/core/Director.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace Common {

double getCurrentTimeSecond() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(sinceEpoch).count();
}

double getCurrentTimeMS() { return getCurrentTimeSecond() * 1000.0; }

int secondToFrame(double seconds, double framesPerSecond) {
    // A partly used frame counts in full: 0.51 seconds at 60 frames per second is 30.6, giving 31.
    return static_cast<int>(std::ceil(seconds / (1.0 / framesPerSecond)));
}

long timeZoneOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm utcFields{};
    gmtime_r(&now, &utcFields);
    utcFields.tm_isdst = 0;
    // mktime reads the UTC fields as local time, so the difference is the offset. Two hours east,
    // 12:00 UTC is read as 10:00 UTC, giving 7200.
    return static_cast<long>(now - std::mktime(&utcFields));
}

void sleep(double seconds) {
    const std::clock_t start = std::clock();
    // Blocks the calling thread throughout. The loop has to spin, because a blocked thread adds no
    // processor time.
    while (static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC <= seconds) {
    }
}

platform::TimerId delayExecute(std::function<void()> callback, double delay) {
    return platform::Director::instance().getScheduler().scheduleOnce(std::move(callback), delay);
}

void cancelDelayExecute(platform::TimerId id) { platform::Director::instance().getScheduler().cancel(id); }

} // namespace Common
