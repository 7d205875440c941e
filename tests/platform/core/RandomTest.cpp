/*
 * Checks that the generator repeats itself for a seed, keeps to its bounds and rejects an empty
 * range.
 */
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <vector>

#include "platform/core/Random.h"

using namespace platform;

TEST(RandomTest, TheSameSeedGivesTheSameDraws) {
  Random a(42);
  Random b(7);
  // Seeding again replaces the state left by seed 7, as if b had been built with 42.
  b.seed(42);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(a.nextInt(1, 6), b.nextInt(1, 6));
}

TEST(RandomTest, DrawsStayInsideTheirBoundsAndReachBoth) {
  struct Case {
    int lo, hi;
  };
  // Covers a negative range, a single value and the full int range, whose width does not fit in an
  // int.
  for (const Case c : {Case{1, 6}, Case{-3, -1}, Case{5, 5}, Case{INT_MIN, INT_MAX}}) {
    Random random(1);
    bool sawLo = false, sawHi = false;
    for (int i = 0; i < 2000; ++i) {
      const int v = random.nextInt(c.lo, c.hi);
      ASSERT_TRUE(v >= c.lo && v <= c.hi) << v;
      sawLo |= v == c.lo;
      sawHi |= v == c.hi;
    }
    // Subtracts as long long, since INT_MAX - INT_MIN overflows int. Both ends are demanded of
    // narrow ranges alone, as 2000 draws would hardly hit the ends of the full one.
    if (c.hi - static_cast<long long>(c.lo) < 100) {
      EXPECT_TRUE(sawLo && sawHi) << c.lo << ".." << c.hi;
    }
  }
}

TEST(RandomTest, DoublesAreInTheHalfOpenUnitInterval) {
  Random random(3);
  for (int i = 0; i < 1000; ++i) {
    const double v = random.nextDouble();
    ASSERT_GE(v, 0.0);
    ASSERT_LT(v, 1.0);
  }
}

TEST(RandomTest, AnEmptyRangeIsRejected) {
  Random random;
  EXPECT_THROW(random.nextInt(2, 1), std::invalid_argument);
}

TEST(RandomTest, TheGameGeneratorIsOneSeedableInstance) {
  gameRandom().seed(9);
  const int first = gameRandom().nextInt(0, 1000000);
  gameRandom().seed(9);
  EXPECT_EQ(gameRandom().nextInt(0, 1000000), first);
  // The same address twice shows that callers share one state, so seeding in one place affects
  // draws in another.
  EXPECT_EQ(&gameRandom(), &gameRandom());
}
