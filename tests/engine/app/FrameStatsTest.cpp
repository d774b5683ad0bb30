#include "engine/app/FrameStats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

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

TEST(FrameStats, HitchesAreTheSlowFramesAfterTheFirstWithTheirSlowestPhase) {
  FrameStats s;
  const struct {
    FrameTimes t;
    const char* phase;  // nullptr: not a hitch
  } frames[] = {
      {{0.0, 0.200, 0.0, 0.200}, nullptr},      // the first frame builds the scene
      {{0.001, 0.002, 0.003, 0.006}, nullptr},  // well inside the frame
      {{0.0, 0.0, 0.0, 1.0 / 60.0}, nullptr},   // exactly on time
      {{0.001, 0.030, 0.002, 0.033}, "update"},
      {{0.020, 0.001, 0.002, 0.023}, "physics"},
      {{0.001, 0.001, 0.040, 0.042}, "render"},
      {{0.001, 0.001, 0.001, 0.050}, "end"},  // the frame's end: destruction, scene loads
  };
  for (const auto& f : frames) s.Add(f.t);
  std::vector<const char*> expected;
  for (const auto& f : frames)
    if (f.phase) expected.push_back(f.phase);
  ASSERT_EQ(s.hitches.size(), expected.size());
  EXPECT_EQ(s.hitchCount, static_cast<int64_t>(expected.size()));
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_STREQ(s.hitches[i].phase, expected[i]) << i;
    EXPECT_EQ(s.hitches[i].frame, static_cast<int64_t>(i + 4)) << i;
  }
  EXPECT_DOUBLE_EQ(s.hitches[0].seconds, 0.033);
}

TEST(FrameStats, HitchesBeyondTheListAreStillCounted) {
  FrameStats s;
  const int64_t n = static_cast<int64_t>(FrameStats::kMaxHitches) + 10;
  for (int64_t i = 0; i <= n; ++i) s.Add(FrameTimes{0.0, 0.020, 0.0, 0.020});
  EXPECT_EQ(s.hitches.size(), FrameStats::kMaxHitches);
  EXPECT_EQ(s.hitchCount, n);
}

}  // namespace
}  // namespace af
