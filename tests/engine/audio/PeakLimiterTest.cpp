#include "engine/audio/PeakLimiter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace af {
namespace {

constexpr int kRate = 48000;

std::vector<float> Tone(float hz, size_t n, float amplitude, size_t phase = 0) {
  std::vector<float> x(n);
  for (size_t i = 0; i < n; ++i)
    x[i] = amplitude * static_cast<float>(std::sin(6.283185307179586 * hz * (i + phase) / kRate));
  return x;
}

std::vector<float> Limited(std::vector<float> x, size_t block = 800) {
  PeakLimiter lim(kRate);
  // In blocks, as the mixer hands them over.
  for (size_t at = 0; at < x.size(); at += block)
    lim.Process(x.data() + at, std::min(block, x.size() - at));
  return x;
}

double Peak(const std::vector<float>& x, size_t from = 0, size_t to = SIZE_MAX) {
  double p = 0.0;
  for (size_t i = from; i < x.size() && i < to; ++i) p = std::max(p, double(std::abs(x[i])));
  return p;
}

TEST(PeakLimiterTest, QuietSignalsPassUnchangedOnlyLate) {
  const size_t late = PeakLimiter(kRate).latency();
  EXPECT_GT(late, 0u);
  EXPECT_LT(late, static_cast<size_t>(0.005 * kRate));  // a few milliseconds at most
  struct Case {
    const char* what;
    std::vector<float> in;
  };
  std::vector<float> noise(24000);
  uint32_t seed = 7;
  for (float& v : noise) {
    seed = seed * 1664525u + 1013904223u;
    v = 0.9f * (static_cast<float>(seed >> 8) / 8388608.0f - 1.0f);
  }
  const Case cases[] = {
      {"quiet tone", Tone(440.0f, 24000, 0.3f)},
      {"tone just under the ceiling", Tone(97.0f, 24000, PeakLimiter::kCeiling)},
      {"noise near full level", noise},
      {"silence", std::vector<float>(24000, 0.0f)},
  };
  for (const Case& c : cases) {
    const std::vector<float> out = Limited(c.in);
    for (size_t i = 0; i < late; ++i) ASSERT_EQ(out[i], 0.0f) << c.what << " at " << i;
    for (size_t i = late; i < out.size(); ++i)
      ASSERT_EQ(out[i], c.in[i - late]) << c.what << " at " << i;  // bit for bit
  }
}

TEST(PeakLimiterTest, LoudBurstsStayUnderFullScaleWithoutJumps) {
  // A quiet tone, then a burst far over full scale, then quiet again.
  struct Case {
    const char* what;
    float burst;   // amplitude of the burst
    size_t start;  // where the burst starts
    size_t length;
  };
  const Case cases[] = {
      {"twice full scale", 2.0f, 4800, 9600},
      {"eight sources in phase", 8.0f, 4800, 4800},
      {"a click of one loud sample", 30.0f, 4801, 1},
      {"a burst at the very start", 4.0f, 0, 2400},
  };
  PeakLimiter probe(kRate);
  const size_t late = probe.latency();
  // The gain moves along ramps as long as the look-ahead, never by a step.
  const float maxGainStep = 1.0f / static_cast<float>(late + 1) + 1e-5f;
  for (const Case& c : cases) {
    std::vector<float> in = Tone(200.0f, 48000, 0.25f);
    const std::vector<float> loud = Tone(200.0f, 48000, c.burst);
    for (size_t i = c.start; i < c.start + c.length; ++i) in[i] = c.length == 1 ? c.burst : loud[i];
    PeakLimiter lim(kRate);
    std::vector<float> out = in;
    float lastGain = 1.0f, minGain = 1.0f;
    for (size_t i = 0; i < out.size(); ++i) {
      lim.Process(&out[i], 1);
      ASSERT_LE(std::abs(lim.gain() - lastGain), maxGainStep) << c.what << " at " << i;
      lastGain = lim.gain();
      minGain = std::min(minGain, lastGain);
    }
    EXPECT_LE(Peak(out), PeakLimiter::kCeiling + 1e-6) << c.what;
    EXPECT_GT(Peak(out), 0.9 * PeakLimiter::kCeiling) << c.what;  // turned down, not muted
    EXPECT_LE(minGain, PeakLimiter::kCeiling / c.burst + 1e-6) << c.what;
    EXPECT_GT(lim.limitedSamples(), 0u) << c.what;
    // A quarter of a second after the burst the quiet tone is back at its level.
    const size_t after = c.start + c.length + 12000 + late;
    EXPECT_NEAR(Peak(out, after, after + 4800), 0.25, 0.01) << c.what;
    // Before the burst reaches the ramp the tone passes untouched.
    for (size_t i = late; i + 2 * late < c.start; ++i)
      ASSERT_EQ(out[i], in[i - late]) << c.what << " at " << i;
  }
}

TEST(PeakLimiterTest, ResetForgetsTheDelayedSamplesAndTheGain) {
  PeakLimiter lim(kRate);
  std::vector<float> x = Tone(300.0f, 2400, 3.0f);
  lim.Process(x.data(), x.size());
  EXPECT_LT(lim.gain(), 0.5f);
  EXPECT_GT(lim.limitedSamples(), 0u);
  lim.Reset();
  EXPECT_EQ(lim.gain(), 1.0f);
  std::vector<float> quiet = Tone(300.0f, 2400, 0.2f);
  std::vector<float> y = quiet;
  lim.Process(y.data(), y.size());
  for (size_t i = 0; i < lim.latency(); ++i) ASSERT_EQ(y[i], 0.0f) << i;
  for (size_t i = lim.latency(); i < y.size(); ++i) ASSERT_EQ(y[i], quiet[i - lim.latency()]) << i;
}

}  // namespace
}  // namespace af
