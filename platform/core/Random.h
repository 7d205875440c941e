#pragma once

#include <cstdint>
#include <random>

namespace platform {

// A seedable generator whose draws are the same on every platform for a given seed.
class Random {
 public:
  static constexpr std::uint64_t kDefaultSeed = 5489u;

  explicit Random(std::uint64_t seed = kDefaultSeed);

  void seed(std::uint64_t value);
  // A whole number in [lo, hi], both included; throws std::invalid_argument when lo > hi.
  int nextInt(int lo, int hi);
  // A number in [0, 1).
  double nextDouble();

  std::mt19937_64& engine() { return engine_; }

 private:
  std::mt19937_64 engine_;
};

// The one generator of the game.
Random& gameRandom();

}  // namespace platform
