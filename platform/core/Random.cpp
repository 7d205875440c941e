/*
 * Turns raw 64-bit engine output into bounded integers and fractions; each draw advances the
 * state, so call order affects the results.
 */
#include "platform/core/Random.h"

#include <stdexcept>

namespace platform {

Random::Random(std::uint64_t value) : engine_(value) {}

void Random::seed(std::uint64_t value) { engine_.seed(value); }

int Random::nextInt(int lo, int hi) {
  if (lo > hi) throw std::invalid_argument("Random::nextInt: lower bound above upper bound");
  // Widened first because hi - lo can overflow int; the full int range gives 2^32.
  const std::uint64_t range = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
  // Rejection sampling keeps the draw unbiased and independent of the standard library.
  const std::uint64_t limit = engine_.max() - engine_.max() % range;
  std::uint64_t draw = engine_();
  while (draw >= limit) draw = engine_();
  return static_cast<int>(lo + static_cast<std::int64_t>(draw % range));
}

// Keeps the top 53 bits, which a double holds exactly, so the largest result is 1 - 2^-53.
double Random::nextDouble() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

Random& gameRandom() {
  static Random generator;
  return generator;
}

}  // namespace platform
