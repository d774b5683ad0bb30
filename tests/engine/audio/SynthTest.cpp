#include "engine/audio/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/audio/Signal.h"

namespace af {
namespace {

using test::Peak;
using test::ZeroCrossings;

constexpr int kRate = 44100;

size_t At(double seconds) {
  return static_cast<size_t>(seconds * kRate);
}

SoundRecipe Flat(SoundRecipe::Wave w, float hz, float duration) {
  SoundRecipe r;
  r.wave = w;
  r.startHz = r.endHz = hz;
  r.duration = duration;
  r.attack = 0.0f;
  r.decay = 0.0f;
  r.sustain = 1.0f;
  r.release = 0.0f;
  r.volume = 1.0f;
  return r;
}

TEST(Synth, LengthFollowsDurationAndRate) {
  struct Case {
    float duration;
    int rate;
    size_t samples;
  } cases[] = {{0.2f, 44100, 8820}, {1.0f, 22050, 22050}, {0.0f, 44100, 0}, {-1.0f, 44100, 0}};
  for (const Case& c : cases) {
    SoundRecipe r;
    r.duration = c.duration;
    auto clip = SynthesizeClip(r, c.rate);
    EXPECT_EQ(clip->samples.size(), c.samples) << c.duration << " s at " << c.rate;
    EXPECT_EQ(clip->sampleRate, c.rate);
  }
}

TEST(Synth, EnvelopeRisesDecaysHoldsAndFades) {
  SoundRecipe r = Flat(SoundRecipe::Wave::Sine, 1000.0f, 1.0f);
  r.attack = 0.1f;
  r.decay = 0.1f;
  r.sustain = 0.5f;
  r.release = 0.2f;
  r.volume = 0.8f;
  const std::vector<float> x = SynthesizeClip(r, kRate)->samples;
  EXPECT_LT(Peak(x, 0, At(0.01)), 0.1);                   // early in the attack
  EXPECT_NEAR(Peak(x, At(0.098), At(0.102)), 0.8, 0.02);  // top of the attack
  EXPECT_NEAR(Peak(x, At(0.15), At(0.152)), 0.6, 0.03);   // half way down the decay
  EXPECT_NEAR(Peak(x, At(0.4), At(0.7)), 0.4, 0.01);      // sustain
  EXPECT_NEAR(Peak(x, At(0.9), At(0.902)), 0.2, 0.02);    // half way through the release
  EXPECT_LT(Peak(x, At(0.995), x.size()), 0.02);          // faded out at the end
  EXPECT_LE(Peak(x, 0, x.size()), 0.8 + 1e-4);
}

TEST(Synth, PitchSweepIsExponential) {
  struct Case {
    float from, to;
    int firstTenth, lastTenth;  // expected zero crossings in the first and last 0.1 s
  };
  // Crossings: two per cycle at the mean frequency of the window (200 * 4^t Hz averages
  // 214 Hz over the first tenth and 747 Hz over the last).
  const Case cases[] = {
      {200.0f, 800.0f, 43, 149}, {800.0f, 200.0f, 149, 43}, {400.0f, 400.0f, 80, 80}};
  for (const Case& c : cases) {
    SoundRecipe r = Flat(SoundRecipe::Wave::Sine, c.from, 1.0f);
    r.endHz = c.to;
    const std::vector<float> x = SynthesizeClip(r, kRate)->samples;
    EXPECT_NEAR(ZeroCrossings(x, 0, At(0.1)), c.firstTenth, 3) << c.from << "->" << c.to;
    EXPECT_NEAR(ZeroCrossings(x, At(0.9), x.size()), c.lastTenth, 3) << c.from << "->" << c.to;
    // Half way the pitch is the geometric mean (400 Hz), not the arithmetic one (500 Hz).
    EXPECT_NEAR(ZeroCrossings(x, At(0.45), At(0.55)), 80, 3) << c.from << "->" << c.to;
  }
}

TEST(Synth, EveryPeriodicWaveCrossesZeroTwicePerCycle) {
  for (auto w : {SoundRecipe::Wave::Sine, SoundRecipe::Wave::Square, SoundRecipe::Wave::Triangle,
                 SoundRecipe::Wave::Saw}) {
    const std::vector<float> x = SynthesizeClip(Flat(w, 440.0f, 1.0f), kRate)->samples;
    EXPECT_NEAR(ZeroCrossings(x, 0, x.size()), 880, 3) << static_cast<int>(w);
    EXPECT_GT(Peak(x, 0, x.size()), 0.9) << static_cast<int>(w);
    EXPECT_LT(Peak(x, 0, x.size()), 1.3) << static_cast<int>(w);
  }
}

TEST(Synth, NoiseShareMakesTheToneNoisy) {
  SoundRecipe r = Flat(SoundRecipe::Wave::Sine, 440.0f, 1.0f);
  const int clean = ZeroCrossings(SynthesizeClip(r, kRate)->samples, 0, kRate);
  r.noise = 1.0f;
  const int noisy = ZeroCrossings(SynthesizeClip(r, kRate)->samples, 0, kRate);
  const int pure = ZeroCrossings(
      SynthesizeClip(Flat(SoundRecipe::Wave::Noise, 440.0f, 1.0f), kRate)->samples, 0, kRate);
  EXPECT_NEAR(clean, 880, 3);
  // White noise changes sign about every other sample.
  EXPECT_GT(noisy, kRate / 3);
  EXPECT_GT(pure, kRate / 3);
}

TEST(Synth, VibratoWobblesThePitch) {
  auto spread = [](const SoundRecipe& r) {
    const std::vector<float> x = SynthesizeClip(r, kRate)->samples;
    int lo = 1 << 30, hi = 0;
    for (double t = 0.0; t + 0.05 <= 1.0; t += 0.05) {
      const int n = ZeroCrossings(x, At(t), At(t + 0.05));
      lo = std::min(lo, n);
      hi = std::max(hi, n);
    }
    return hi - lo;
  };
  SoundRecipe r = Flat(SoundRecipe::Wave::Sine, 440.0f, 1.0f);
  EXPECT_LE(spread(r), 2);
  r.vibratoHz = 5.0f;
  r.vibratoDepth = 0.1f;  // 396..484 Hz: 40 to 48 crossings per 50 ms
  EXPECT_GE(spread(r), 6);
}

TEST(Synth, SameSeedSameSamples) {
  SoundRecipe r = Flat(SoundRecipe::Wave::Noise, 440.0f, 0.1f);
  EXPECT_EQ(SynthesizeClip(r, kRate, 3)->samples, SynthesizeClip(r, kRate, 3)->samples);
  EXPECT_NE(SynthesizeClip(r, kRate, 3)->samples, SynthesizeClip(r, kRate, 4)->samples);
}

TEST(Synth, IntoWrapsAroundTheBufferEnd) {
  // A loop renders notes that overrun its end into its start.
  const SoundRecipe r = Flat(SoundRecipe::Wave::Square, 100.0f, 0.01f);  // 441 samples
  std::vector<float> loop(1000, 0.0f);
  SynthesizeInto(r, kRate, 1, loop.data(), loop.size(), 800);
  EXPECT_GT(Peak(loop, 800, 1000), 0.5);
  EXPECT_GT(Peak(loop, 0, 241), 0.5);
  EXPECT_EQ(Peak(loop, 241, 800), 0.0);
}

}  // namespace
}  // namespace af
