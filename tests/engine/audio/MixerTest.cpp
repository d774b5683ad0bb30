#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "tests/engine/audio/AudioFixture.h"
#include "tests/engine/audio/Signal.h"

namespace af {
namespace {

using test::Energy;

class MixerTest : public test::AudioFixture {
 protected:
  // Share of the clip's energy that comes through the mix at `cutoff` Hz, measured over one
  // second after the filter settled.
  double PassedShare(const AudioClipPtr& clip, float cutoff) {
    EXPECT_TRUE(mixer().SetFloat("cutoff", cutoff));
    AudioSource* s = Source(clip);
    s->loop = true;
    s->Play();
    std::vector<float> out(48000 + 4800);
    mixer().Render(out.data(), out.size());
    s->Stop();
    return Energy(out, 4800, out.size()) / Energy(clip->samples, 0, clip->samples.size());
  }
};

TEST_F(MixerTest, CutoffIsTheExposedParameter) {
  float v = 0.0f;
  ASSERT_TRUE(mixer().GetFloat("cutoff", v));
  EXPECT_EQ(v, 22000.0f);  // open until someone muffles it
  EXPECT_TRUE(mixer().SetFloat("cutoff", 350.0f));
  ASSERT_TRUE(mixer().GetFloat("cutoff", v));
  EXPECT_EQ(v, 350.0f);
  log::Capture logs;
  EXPECT_FALSE(mixer().SetFloat("volume", 0.5f));
  EXPECT_FALSE(mixer().GetFloat("volume", v));
  EXPECT_TRUE(logs.Contains("no parameter 'volume'"));
  EXPECT_EQ(mixer().cutoff(), 350.0f);
}

TEST_F(MixerTest, LowPassKeepsLowsAndRemovesHighs) {
  struct Case {
    const char* what;
    AudioClipPtr clip;
    float cutoff;
    double minShare, maxShare;
  };
  const Case cases[] = {
      {"100 Hz muffled", test::ToneClip(100.0f, 1.0f), 350.0f, 0.85, 1.02},
      {"1 kHz muffled", test::ToneClip(1000.0f, 1.0f), 350.0f, 0.0, 0.03},
      {"5 kHz muffled", test::ToneClip(5000.0f, 1.0f), 350.0f, 0.0, 1e-3},
      {"5 kHz open", test::ToneClip(5000.0f, 1.0f), 22000.0f, 0.97, 1.02},
      {"12 kHz open", test::ToneClip(12000.0f, 1.0f), 22000.0f, 0.9, 1.05},
      {"white noise muffled", test::NoiseClip(1.0f), 350.0f, 0.0, 0.05},
      {"white noise open", test::NoiseClip(1.0f), 22000.0f, 0.8, 1.05},
  };
  for (const Case& c : cases) {
    const double share = PassedShare(c.clip, c.cutoff);
    EXPECT_GE(share, c.minShare) << c.what;
    EXPECT_LE(share, c.maxShare) << c.what;
  }
}

TEST_F(MixerTest, PauseAndResumeSwitchTheMuffleBackAndForth) {
  // As a pause control does it: open -> 350 Hz -> open, while a noisy sound plays on.
  AudioSource* s = Source(test::NoiseClip(1.0f));
  s->loop = true;
  s->Play();
  std::vector<float> out(24000);
  double e[3];
  const float cutoffs[3] = {22000.0f, 350.0f, 22000.0f};
  for (int i = 0; i < 3; ++i) {
    mixer().SetFloat("cutoff", cutoffs[i]);
    mixer().Render(out.data(), out.size());
    for (float v : out) ASSERT_TRUE(std::isfinite(v) && std::abs(v) <= 1.0f);
    e[i] = Energy(out, 2400, out.size());
  }
  EXPECT_LT(e[1], 0.05 * e[0]);
  EXPECT_NEAR(e[2], e[0], 0.1 * e[0]);
}

TEST_F(MixerTest, SourcesAddUpAndTheSumIsClamped) {
  const AudioClipPtr tone = test::ToneClip(200.0f, 1.0f, 48000, 0.25f);
  std::vector<float> out(4800);
  auto peakWith = [&](int n) {
    std::vector<AudioSource*> sources;
    for (int i = 0; i < n; ++i) {
      sources.push_back(Source(tone));
      sources.back()->Play();
    }
    mixer().Render(out.data(), out.size());
    for (AudioSource* s : sources) s->Stop();
    return test::Peak(out, 480, out.size());
  };
  EXPECT_NEAR(peakWith(1), 0.25, 0.01);
  EXPECT_NEAR(peakWith(3), 0.75, 0.02);  // in phase: amplitudes add
  EXPECT_LE(peakWith(8), 1.0);           // 2.0 before the clamp
}

TEST_F(MixerTest, ALoudPileOfSoundsIsTurnedDownNotClipped) {
  // Eight tones in phase sum to twice full scale; the clamp alone would flatten every crest.
  const AudioClipPtr tone = test::ToneClip(200.0f, 1.0f, 48000, 0.25f);
  std::vector<AudioSource*> sources;
  for (int i = 0; i < 8; ++i) {
    sources.push_back(Source(tone));
    sources.back()->Play();
  }
  std::vector<float> out(24000);
  mixer().Render(out.data(), out.size());
  int atFullScale = 0;
  for (float v : out) atFullScale += std::abs(v) >= 1.0f ? 1 : 0;
  EXPECT_EQ(atFullScale, 0);
  EXPECT_LE(test::Peak(out, 0, out.size()), PeakLimiter::kCeiling + 1e-6);
  EXPECT_GT(test::Peak(out, 4800, out.size()), 0.9 * PeakLimiter::kCeiling);
  EXPECT_EQ(mixer().meter().fullScale, 0u);
  EXPECT_GT(mixer().meter().over, 0u) << "a clamp would have clipped";
  EXPECT_GT(mixer().meter().limited, 0u);
  EXPECT_NEAR(mixer().meter().peak, 2.0, 0.05);
  EXPECT_EQ(mixer().meter().samples, out.size());
  for (AudioSource* s : sources) s->Stop();
}

TEST_F(MixerTest, SixteenBitClipsMixLikeTheirFloatTwins) {
  const AudioClipPtr tone = test::ToneClip(300.0f, 0.1f, 44100, 0.5f);
  auto twin = std::make_shared<AudioClip>();
  twin->sampleRate = tone->sampleRate;
  for (float v : tone->samples) twin->pcm16.push_back(static_cast<int16_t>(std::lround(v * 32767)));
  ASSERT_EQ(twin->frames(), tone->frames());
  std::vector<float> out[2];
  const AudioClipPtr clips[2] = {tone, twin};
  for (int k = 0; k < 2; ++k) {
    AudioMixer fresh(48000);  // each from a settled filter
    AudioSource* s = Source(clips[k]);
    s->pitch = 1.3f;  // resampled: the interpolation reads both kinds alike
    s->loop = true;
    s->Play();
    out[k].resize(9600);
    fresh.Render(out[k].data(), out[k].size());
    s->Stop();
  }
  EXPECT_GT(test::Peak(out[1], 0, out[1].size()), 0.45);
  for (size_t i = 0; i < out[0].size(); ++i) ASSERT_NEAR(out[1][i], out[0][i], 1e-4) << i;
}

}  // namespace
}  // namespace af
