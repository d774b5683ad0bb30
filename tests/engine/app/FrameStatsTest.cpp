#include "engine/app/FrameStats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace af {
namespace {

TEST(TimeHistogram, PercentilesAreWithinABucketOfTheTruth) {
  TimeHistogram h;
  EXPECT_EQ(h.Percentile(0.5), 0.0);  // no samples
  // 1 to 1000 microseconds, shuffled by a stride so the order is not sorted.
  for (int i = 0; i < 1000; ++i) h.Add(1e-6 * (1 + (i * 379) % 1000));
  EXPECT_EQ(h.count(), 1000);
  EXPECT_DOUBLE_EQ(h.max(), 1e-3);
  const struct {
    double q, expected;
  } cases[] = {{0.5, 500e-6}, {0.99, 990e-6}, {0.0, 1e-6}, {1.0, 1e-3}};
  for (const auto& c : cases) {
    EXPECT_GE(h.Percentile(c.q), c.expected * 0.999) << c.q;
    EXPECT_LE(h.Percentile(c.q), c.expected * 1.021) << c.q;
  }
}

TEST(TimeHistogram, OddTimesNeitherBreakNorSkewIt) {
  TimeHistogram h;
  h.Add(std::numeric_limits<double>::quiet_NaN());
  h.Add(-1.0);  // a clock that stepped back
  h.Add(0.0);
  h.Add(7200.0);  // beyond the last bucket: still the largest
  EXPECT_EQ(h.count(), 4);
  EXPECT_EQ(h.max(), 7200.0);
  EXPECT_LE(h.Percentile(0.5), 1e-7);  // the three count as no time at all
  EXPECT_EQ(h.Percentile(1.0), 7200.0);
}

TEST(FrameStats, EachPhaseGoesToItsOwnHistogram) {
  FrameStats s;
  s.Add(FrameTimes{0.001, 0.002, 0.003, 0.007});
  EXPECT_DOUBLE_EQ(s.physics.max(), 0.001);
  EXPECT_DOUBLE_EQ(s.update.max(), 0.002);
  EXPECT_DOUBLE_EQ(s.render.max(), 0.003);
  EXPECT_DOUBLE_EQ(s.total.max(), 0.007);
}

}  // namespace
}  // namespace af
