#include "engine/audio/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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
  EXPECT_NEAR(clean, 880, 3);
  // The share is white: it changes sign about every other sample.
  EXPECT_GT(noisy, kRate / 3);
}

SoundRecipe NoiseAt(SoundRecipe::Filter filter, float from, float to, float q = 1.0f) {
  SoundRecipe r = Flat(SoundRecipe::Wave::Noise, from, 1.0f);
  r.endHz = to;
  r.filter = filter;
  r.resonance = q;
  return r;
}

TEST(Synth, NoiseSoundsWhereItsFilterStands) {
  using F = SoundRecipe::Filter;
  struct Case {
    const char* what;
    SoundRecipe recipe;
    double minCentroid, maxCentroid;  // Hz
    double minShareBelow1k;
  };
  const Case cases[] = {
      {"low-pass at 300 Hz", NoiseAt(F::LowPass, 300, 300, 0.7f), 0, 500, 0.9},
      {"low-pass at 3 kHz", NoiseAt(F::LowPass, 3000, 3000, 0.7f), 1200, 3500, 0.1},
      {"band-pass at 500 Hz", NoiseAt(F::BandPass, 500, 500, 2.0f), 350, 1000, 0.7},
      {"band-pass at 4 kHz", NoiseAt(F::BandPass, 4000, 4000, 2.0f), 3200, 5500, 0.0},
  };
  for (const Case& c : cases) {
    const std::vector<float> x = SynthesizeClip(c.recipe, kRate)->samples;
    const auto p = test::PowerSpectrum(x);
    EXPECT_GE(test::Centroid(p, kRate), c.minCentroid) << c.what;
    EXPECT_LE(test::Centroid(p, kRate), c.maxCentroid) << c.what;
    EXPECT_GE(test::ShareBelow(p, kRate, 1000), c.minShareBelow1k) << c.what;
    // Wherever the filter stands, the noise is about as loud.
    const double rms = std::sqrt(test::Energy(x, 0, x.size()));
    EXPECT_GT(rms, 0.2) << c.what;
    EXPECT_LT(rms, 0.45) << c.what;
    EXPECT_LE(Peak(x, 0, x.size()), 1.0) << c.what;
  }
}

TEST(Synth, NoiseFollowsTheSweepAndTheVibrato) {
  const auto centroidOf = [](const std::vector<float>& x, double from, double to) {
    const std::vector<float> part(x.begin() + At(from), x.begin() + At(to));
    return test::Centroid(test::PowerSpectrum(part), kRate);
  };
  const std::vector<float> down =
      SynthesizeClip(NoiseAt(SoundRecipe::Filter::BandPass, 4000, 250, 3.0f), kRate)->samples;
  EXPECT_GT(centroidOf(down, 0.0, 0.2), 2500);
  EXPECT_LT(centroidOf(down, 0.8, 1.0), 600);

  // A slow, deep vibrato swings the band up and down: compare quarter periods.
  SoundRecipe wobble = NoiseAt(SoundRecipe::Filter::BandPass, 1000, 1000, 3.0f);
  wobble.vibratoHz = 1.0f;
  wobble.vibratoDepth = 0.6f;  // 400..1600 Hz
  const std::vector<float> x = SynthesizeClip(wobble, kRate)->samples;
  EXPECT_GT(centroidOf(x, 0.15, 0.35), 1.4 * centroidOf(x, 0.65, 0.85));
}

TEST(Synth, LayersAndNotesSoundAtTheirOwnTimes) {
  // A click, a body 0.1 s later and, 0.1 s into the body, a tail of two notes.
  SoundRecipe click = Flat(SoundRecipe::Wave::Square, 2000.0f, 0.02f);
  SoundRecipe body = Flat(SoundRecipe::Wave::Sine, 300.0f, 0.1f);
  body.delay = 0.1f;
  SoundRecipe tail = Flat(SoundRecipe::Wave::Sine, 400.0f, 0.1f);
  tail.delay = 0.1f;
  tail.notes = {0.0f, 12.0f};  // 400 Hz, then 800 Hz
  tail.noteStep = 0.15f;
  body.layers = {tail};
  click.layers = {body};
  // The last note ends at 0.1 + 0.1 + 0.15 + 0.1 s.
  EXPECT_EQ(SoundSamples(click, kRate), At(0.45));
  const std::vector<float> x = SynthesizeClip(click, kRate)->samples;
  ASSERT_EQ(x.size(), At(0.45));
  EXPECT_GT(Peak(x, 0, At(0.02)), 0.9);
  EXPECT_EQ(Peak(x, At(0.021), At(0.1)), 0.0);                // nothing between click and body
  EXPECT_NEAR(ZeroCrossings(x, At(0.1), At(0.2)), 60, 2);     // the body
  EXPECT_NEAR(ZeroCrossings(x, At(0.21), At(0.29)), 64, 2);   // the first note
  EXPECT_EQ(Peak(x, At(0.301), At(0.35)), 0.0);               // a rest between the notes
  EXPECT_NEAR(ZeroCrossings(x, At(0.36), At(0.44)), 128, 3);  // the second, an octave up
  EXPECT_LE(Peak(x, 0, x.size()), 1.0);
}

TEST(Synth, LayersAddingUpPastFullScaleAreScaledBack) {
  SoundRecipe r = Flat(SoundRecipe::Wave::Square, 200.0f, 0.1f);
  r.layers = {r, r};  // three in phase: 3.0 before the scaling
  const std::vector<float> x = SynthesizeClip(r, kRate)->samples;
  EXPECT_GT(Peak(x, 0, x.size()), 0.95);
  EXPECT_LE(Peak(x, 0, x.size()), 1.0);
}

TEST(Synth, LayersBeyondTheDepthLimitAreLeftOut) {
  SoundRecipe r = Flat(SoundRecipe::Wave::Sine, 200.0f, 0.1f);
  for (int depth = 0; depth <= kMaxSoundLayerDepth; ++depth) {
    SoundRecipe outer = Flat(SoundRecipe::Wave::Sine, 200.0f, 0.1f);
    r.delay = 0.1f;
    outer.layers = {r};
    r = outer;
  }
  // One more voice than allowed, each 0.1 s after the one it layers on: the deepest is dropped.
  EXPECT_EQ(SoundSamples(r, kRate), At(0.1 * (kMaxSoundLayerDepth + 1)));
  EXPECT_EQ(SynthesizeClip(r, kRate)->samples.size(), At(0.1 * (kMaxSoundLayerDepth + 1)));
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
