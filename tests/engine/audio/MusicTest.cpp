#include "engine/audio/Music.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/audio/Signal.h"

namespace af {
namespace {

TEST(Music, EachKindIsAFullLoopWithoutGapsOrClipping) {
  for (MusicKind kind : {MusicKind::Menu, MusicKind::Level}) {
    const auto clip = GenerateMusic(kind, 22050);
    const std::vector<float>& x = clip->samples;
    SCOPED_TRACE(clip->name);
    EXPECT_GT(clip->length(), 10.0f);
    EXPECT_LT(clip->length(), 40.0f);
    EXPECT_LE(test::Peak(x, 0, x.size()), 0.61);
    // Music all the way through: no half second is silent.
    for (size_t at = 0; at + 11025 <= x.size(); at += 11025)
      ASSERT_GT(test::Energy(x, at, at + 11025), 1e-4) << "silent at " << at / 22050.0 << " s";
    // The seam is no bigger a step than the loop makes inside.
    float largestStep = 0.0f;
    for (size_t i = 1; i < x.size(); ++i)
      largestStep = std::max(largestStep, std::abs(x[i] - x[i - 1]));
    EXPECT_LE(std::abs(x.front() - x.back()), largestStep);
  }
}

TEST(Music, KindsSoundDifferentAndAreMadeOnce) {
  const AudioClipPtr menu = MusicClip(MusicKind::Menu);
  const AudioClipPtr level = MusicClip(MusicKind::Level);
  EXPECT_NE(menu->samples, level->samples);
  EXPECT_EQ(MusicClip(MusicKind::Menu), menu);
}

}  // namespace
}  // namespace af
