#include "platform/random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace platform {
namespace {

TEST(RandomTest, SameSeedSameNumbersOnEveryMachine) {
  Random a(42);
  Random b(7);
  b.Seed(42);
  std::vector<std::int64_t> draws;
  for (int i = 0; i < 12; ++i) {
    const std::int64_t n = a.Int(1, 11);
    EXPECT_EQ(n, b.Int(1, 11));
    draws.push_back(n);
  }
  // Golden values: a change of engine or arithmetic breaks saved replays.
  const std::vector<std::int64_t> golden = {3, 1, 10, 10, 6, 5, 8, 7, 2, 10, 6, 6};
  EXPECT_EQ(draws, golden);
  // The engine itself is fixed by the standard.
  Random standard;
  EXPECT_EQ(standard.Next(), 14514284786278117030ull);
}

TEST(RandomTest, RangesIncludeBothEnds) {
  Random r(1);
  bool seen_lo = false, seen_hi = false;
  for (int i = 0; i < 2000; ++i) {
    const std::int64_t n = r.Int(3, 5);
    ASSERT_GE(n, 3);
    ASSERT_LE(n, 5);
    seen_lo |= n == 3;
    seen_hi |= n == 5;
    const std::int64_t swapped = r.Int(5, 3);
    ASSERT_GE(swapped, 3);
    ASSERT_LE(swapped, 5);
    const double f = r.Real();
    ASSERT_GE(f, 0.0);
    ASSERT_LT(f, 1.0);
  }
  EXPECT_TRUE(seen_lo && seen_hi);
  EXPECT_EQ(r.Int(9, 9), 9);
  constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  r.Int(kMin, kMax);  // the full range must neither overflow nor loop
  EXPECT_GE(r.Int(kMax - 1, kMax), kMax - 1);
}

}  // namespace
}  // namespace platform
