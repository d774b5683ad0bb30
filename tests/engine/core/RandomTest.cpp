/*
 * Checks the seeded generator: equal seeds repeat the same sequence, an integer range stops short
 * of its upper bound, and a float range may reach both of its ends.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

namespace af {
namespace {

TEST(Rng, SameSeedSameSequence) {
  Rng a(7), b(7), c(8);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const uint32_t x = a.NextU32();
    EXPECT_EQ(x, b.NextU32());
    differs |= x != c.NextU32();
  }
  EXPECT_TRUE(differs);
}

TEST(Rng, IntegerRangesExcludeTheTop) {
  Rng r(3);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = r.Range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    seen.insert(v);
  }
  // All five of -2, -1, 0, 1 and 2 have to turn up.
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(r.Range(4, 4), 4);
  // A reversed range, like an empty one, gives its first argument.
  EXPECT_EQ(r.Range(5, 1), 5);
}

TEST(Rng, FloatRangesIncludeBothEnds) {
  Rng r(11);
  float lo = 1, hi = 0;
  for (int i = 0; i < 200000; ++i) {
    const float v = r.Range(0.0f, 1.0f);
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_LT(lo, 1e-4f);
  EXPECT_GT(hi, 1.0f - 1e-4f);
  EXPECT_EQ(r.Range(2.5f, 2.5f), 2.5f);
}

}  // namespace
}  // namespace af
