// The persistent music player across scene kinds.
#include "game/feedback/BackgroundMusic.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "tests/support/GameFixture.h"

namespace {

class BackgroundMusicTest : public af::test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    audio = std::make_unique<af::AudioSystem>(*rt);
    music = Make("BackgroundMusic")->AddComponent<BackgroundMusic>();
  }
  void TearDown() override {
    audio.reset();
    GameFixture::TearDown();
  }
  std::unique_ptr<af::AudioSystem> audio;
  BackgroundMusic* music = nullptr;
};

TEST_F(BackgroundMusicTest, EachTrackComesBackWhereItWasLeft) {
  // Whether the worker has rendered the tracks yet makes no difference to the timing.
  music->Play(af::MusicKind::Level);
  Step(120);
  const float level = music->audioSource->time();
  EXPECT_NEAR(level, 2.0f, 0.02f);
  music->Play(af::MusicKind::Menu);
  EXPECT_EQ(music->audioSource->time(), 0.0f) << "the first time from its start";
  Step(60);
  music->Play(af::MusicKind::Level);
  EXPECT_NEAR(music->audioSource->time(), level, 1e-3);
  music->Play(af::MusicKind::Level);  // already playing: it goes on
  EXPECT_NEAR(music->audioSource->time(), level, 1e-3);
  music->Play(af::MusicKind::Menu);
  EXPECT_NEAR(music->audioSource->time(), 1.0f, 0.02f);
}

}  // namespace
