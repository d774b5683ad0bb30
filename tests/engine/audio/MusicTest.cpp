#include "engine/audio/Music.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "tests/engine/audio/Signal.h"

namespace af {
namespace {

// A low rate keeps the renders quick; the notes are the same.
constexpr int kRate = 11025;

struct Track {
  MusicKind kind;
  float bpm;  // the track's tempo: sections are eight bars of four beats
};
const Track kTracks[] = {{MusicKind::Menu, 84.0f}, {MusicKind::Level, 116.0f}};

TEST(Music, EachKindIsALongLoopWithoutGapsOrClipping) {
  for (const Track& t : kTracks) {
    const auto clip = GenerateMusic(t.kind, kRate);
    const std::vector<float>& x = clip->samples;
    SCOPED_TRACE(clip->name);
    EXPECT_EQ(x.size(), MusicSamples(t.kind, kRate));  // the length promised before rendering
    EXPECT_GT(clip->length(), 100.0f);
    EXPECT_LT(clip->length(), 240.0f);
    EXPECT_LE(test::Peak(x, 0, x.size()), 0.61);
    // Music all the way through: no half second is silent.
    for (size_t at = 0; at + kRate / 2 <= x.size(); at += kRate / 2)
      ASSERT_GT(test::Energy(x, at, at + kRate / 2), 1e-4) << "silent at " << at / double(kRate);
    // The seam is no bigger a step than the loop makes inside.
    float largestStep = 0.0f;
    for (size_t i = 1; i < x.size(); ++i)
      largestStep = std::max(largestStep, std::abs(x[i] - x[i - 1]));
    EXPECT_LE(std::abs(x.front() - x.back()), largestStep);

    // No section comes back: every two of them differ by much more than the hats' noise. The
    // comparison is of the signal's slope, which weighs the tunes above the kick and bass.
    const size_t section = static_cast<size_t>(std::lround(8 * 4 * 60.0 / t.bpm * kRate));
    const size_t sections = x.size() / section;
    EXPECT_GE(sections, 5u);
    for (size_t i = 0; i < sections; ++i)
      for (size_t j = i + 1; j < sections; ++j) {
        double diff = 0.0, energy = 0.0;
        for (size_t k = 1; k < section; ++k) {
          const double a = x[i * section + k] - x[i * section + k - 1];
          const double b = x[j * section + k] - x[j * section + k - 1];
          diff += (a - b) * (a - b);
          energy += a * a;
        }
        EXPECT_GT(diff, 0.3 * energy) << clip->name << ": sections " << i << " and " << j
                                      << " sound alike (" << diff / energy << ")";
      }
  }
}

TEST(Music, EachKindIsMadeOnceOnTheWorker) {
  const AudioClipPtr menu = MusicClip(MusicKind::Menu);
  EXPECT_EQ(MusicClip(MusicKind::Menu), menu);
  EXPECT_NE(MusicClip(MusicKind::Level), menu);
  EXPECT_EQ(menu->frames(), MusicSamples(MusicKind::Menu, 22050));  // before the samples are in
  while (!menu->ready()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // Kept as 16-bit samples: minutes of music at half the memory.
  EXPECT_TRUE(menu->samples.empty());
  ASSERT_EQ(menu->pcm16.size(), menu->frames());
  int loudest = 0;
  for (int16_t v : menu->pcm16) loudest = std::max(loudest, std::abs(static_cast<int>(v)));
  EXPECT_NEAR(loudest / 32767.0, 0.6, 0.01);  // the track's own peak
}

}  // namespace
}  // namespace af
