#pragma once

#include <functional>

// Wall-clock seconds for the online services' time limits (request gaps, advert intervals).
namespace OnlineClock {

double now();
// Tests put a clock of their own; none restores the wall clock.
void set(std::function<double()> clock);

}  // namespace OnlineClock
