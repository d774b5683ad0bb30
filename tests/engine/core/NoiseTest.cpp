/*
 * Samples the noise over a dense grid to check its range, smoothness, spread and mean, then checks
 * fixed points and repeatability.
 */
#include "engine/core/Noise.h"

#include <gtest/gtest.h>

#include <cmath>

namespace af {
namespace {

TEST(PerlinNoise, StaysInRangeIsSmoothAndSpreads) {
  float lo = 1, hi = 0;
  double sum = 0;
  int n = 0;
  float maxStep = 0;
  for (float y = -20; y < 20; y += 0.13f) {
    // Restarting prev on each row keeps the jump from x = 20 back to -20 out of maxStep, which
    // should measure only neighbours 0.01 apart.
    float prev = PerlinNoise(-20, y);
    for (float x = -20; x < 20; x += 0.01f) {
      const float v = PerlinNoise(x, y);
      ASSERT_GE(v, 0.0f);
      ASSERT_LE(v, 1.0f);
      maxStep = std::max(maxStep, std::fabs(v - prev));
      prev = v;
      lo = std::min(lo, v);
      hi = std::max(hi, v);
      sum += v;
      ++n;
    }
  }
  EXPECT_LT(maxStep, 0.05f) << "neighbouring samples 0.01 apart stay close";
  EXPECT_LT(lo, 0.2f);
  EXPECT_GT(hi, 0.8f) << "gold thresholds near 0.7 must be reachable";
  EXPECT_NEAR(sum / n, 0.5, 0.05);
}

TEST(PerlinNoise, LatticePointsAreHalfAndValuesRepeat) {
  for (int x = -3; x <= 3; ++x)
    for (int y = -3; y <= 3; ++y) EXPECT_FLOAT_EQ(PerlinNoise(float(x), float(y)), 0.5f);
  EXPECT_EQ(PerlinNoise(12.34f, -5.67f), PerlinNoise(12.34f, -5.67f));
  // Swapping the coordinates must change the value, otherwise the pattern would mirror along the
  // diagonal.
  EXPECT_NE(PerlinNoise(0.3f, 0.7f), PerlinNoise(0.7f, 0.3f));
}

}  // namespace
}  // namespace af
