#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

// The one clock of the game: real (steady) or simulated (advanced only by advance()).
// It also counts frames, so that work added during a frame can wait for the next one.
// Simulated time moves in whole ticks of 1/60,000,000 s, so frames of 1/60 s and decimal
// durations (0.25 s, 0.001 s) add up without rounding drift.
class Clock {
 public:
  static constexpr double kTicksPerSecond = 60'000'000.0;

  // The nearest whole tick; keeps sums of frame times exact.
  static double snap(double seconds);

  Clock();

  void useReal();
  void useSimulated();
  bool isSimulated() const { return simulated_; }

  // Seconds since the clock was (re)started.
  double now() const;
  // Moves simulated time forward; dt < 0 counts as 0. Throws std::logic_error on the real clock.
  void advance(double dt);
  // One more frame of dt at once, on either clock, that the game runs without drawing (a faster
  // game); the next frame's own time is not lengthened by it. dt < 0 counts as 0.
  void skipFrame(double dt);
  void restart();

  // Called by the director at the start of every frame: returns the seconds since the last frame.
  double beginFrame();
  std::uint64_t frame() const { return frame_; }
  double frameTime() const { return frameTime_; }

 private:
  bool simulated_ = false;
  std::int64_t simulatedTicks_ = 0;
  std::int64_t frameTicks_ = 0;
  std::chrono::steady_clock::time_point realStart_;
  std::uint64_t frame_ = 0;
  double frameTime_ = 0;
};

}  // namespace platform
