/*
 * Keeps time either from the steady clock or from an integer count of ticks. beginFrame measures a
 * frame as the distance from the previous frame mark, while skipFrame moves both the time and the
 * mark.
 */
#include "platform/core/Clock.h"

#include <cmath>
#include <stdexcept>

namespace platform {

double Clock::snap(double seconds) { return std::round(seconds * kTicksPerSecond) / kTicksPerSecond; }

Clock::Clock() : realStart_(std::chrono::steady_clock::now()) {}

void Clock::useReal() {
  simulated_ = false;
  restart();
}

void Clock::useSimulated() {
  simulated_ = true;
  restart();
}

double Clock::now() const {
  if (simulated_) return simulatedTicks_ / kTicksPerSecond;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - realStart_).count();
}

void Clock::advance(double dt) {
  if (!simulated_) throw std::logic_error("Clock::advance needs the simulated clock");
  if (dt > 0) simulatedTicks_ += std::llround(dt * kTicksPerSecond);
}

void Clock::skipFrame(double dt) {
  ++frame_;
  if (dt <= 0) return;
  if (simulated_) {
    const auto ticks = std::llround(dt * kTicksPerSecond);
    simulatedTicks_ += ticks;
    frameTicks_ += ticks;
  } else {
    // Moving the start back by dt makes now() jump ahead by dt; frameTime_ grows by the same
    // amount below, so the next beginFrame still measures only the time that really passed.
    realStart_ -= std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(dt));
  }
  frameTime_ += dt;
}

// frame_ is left alone, so frame numbers keep rising across a restart.
void Clock::restart() {
  simulatedTicks_ = 0;
  frameTicks_ = 0;
  realStart_ = std::chrono::steady_clock::now();
  frameTime_ = 0;
}

double Clock::beginFrame() {
  ++frame_;
  if (simulated_) {
    const double dt = (simulatedTicks_ - frameTicks_) / kTicksPerSecond;
    frameTicks_ = simulatedTicks_;
    frameTime_ = now();
    return dt;
  }
  const double t = now();
  const double dt = t - frameTime_;
  frameTime_ = t;
  return dt;
}

}  // namespace platform
