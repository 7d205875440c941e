#pragma once

#include "platform/core/Scheduler.h"

#include <functional>

// Time and one-shot timers of the utility hub.
namespace Common {

// Wall-clock seconds since the epoch, with a fraction.
double getCurrentTimeSecond();
// The same in milliseconds, not rounded.
double getCurrentTimeMS();

// Frames that cover the time at the frame rate, rounded up.
int secondToFrame(double seconds, double framesPerSecond);

// Local standard offset from UTC in seconds, east positive; daylight saving time is not counted.
long timeZoneOffset();

// Waits, busy, until more than the seconds of processor time have passed.
void sleep(double seconds);

// Runs the callback once, on the first scheduler tick at which the delay has passed, never inside
// this call (even for a delay of 0). Arguments are bound into the callback. A throwing callback
// reaches the error trap and is not run again.
platform::TimerId delayExecute(std::function<void()> callback, double delay);
// Cancels a pending timer; an id that already fired is ignored.
void cancelDelayExecute(platform::TimerId id);

} // namespace Common
