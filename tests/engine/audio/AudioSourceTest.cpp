#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/audio/AudioFixture.h"
#include "tests/engine/audio/Signal.h"

namespace af {
namespace {

using test::Energy;
using test::ToneClip;
using test::ZeroCrossings;

using AudioSourceTest = test::AudioFixture;

TEST_F(AudioSourceTest, PlaysUntilTheClipEndsAndPitchScalesTheDuration) {
  struct Case {
    int clipRate;
    float pitch;
    int frames;  // at 60 frames a second, for a clip of one second
  } cases[] = {{48000, 1.0f, 60}, {48000, 2.0f, 30}, {48000, 0.5f, 120},
               {24000, 1.0f, 60}, {24000, 2.0f, 30}, {96000, 1.5f, 40}};
  for (const Case& c : cases) {
    AudioSource* s = Source(ToneClip(440.0f, 1.0f, c.clipRate));
    s->pitch = c.pitch;
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(mixer().playingCount(), 1u);
    Step(c.frames - 1);
    EXPECT_TRUE(s->isPlaying()) << c.clipRate << " Hz clip at pitch " << c.pitch;
    Step(2);
    EXPECT_FALSE(s->isPlaying()) << c.clipRate << " Hz clip at pitch " << c.pitch;
    EXPECT_EQ(mixer().playingCount(), 0u);
    Destroy(&s->gameObject());
    Step();
  }
}

TEST_F(AudioSourceTest, PauseDoesNotHoldSoundsBack) {
  // Sounds run on real time; the paused game only muffles them.
  rt->clock().timeScale = 0.0f;
  AudioSource* s = Source(ToneClip(440.0f, 0.5f));
  s->Play();
  EXPECT_NEAR(FramesUntilStopped(s), 30, 1);
}

TEST_F(AudioSourceTest, LoopPlaysOnUntilStopped) {
  AudioSource* s = Source(ToneClip(440.0f, 0.1f));
  s->loop = true;
  s->Play();
  Step(60);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_LT(s->time(), 0.1f);
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(mixer().playingCount(), 0u);
}

TEST_F(AudioSourceTest, PlayAgainRestartsFromTheBeginning) {
  AudioSource* s = Source(ToneClip(440.0f, 1.0f));
  s->Play();
  Step(30);
  EXPECT_NEAR(s->time(), 0.5f, 0.02f);
  s->Play();
  EXPECT_EQ(s->time(), 0.0f);
  EXPECT_EQ(mixer().playingCount(), 1u);  // still one voice
  EXPECT_NEAR(FramesUntilStopped(s), 60, 1);
}

TEST_F(AudioSourceTest, SetTimeMovesThePlayback) {
  struct Case {
    bool loop;
    float to;
    float expected;  // seconds, right after the move
    int framesLeft;  // until the 1 s clip ends (a looping one plays on)
  };
  const Case cases[] = {
      {false, 0.75f, 0.75f, 15},
      {false, 5.0f, 1.0f, 1},
      {false, -1.0f, 0.0f, 60},
      {true, 2.25f, 0.25f, 1000},  // wrapped into the loop
  };
  for (const Case& c : cases) {
    AudioSource* s = Source(ToneClip(440.0f, 1.0f));
    s->loop = c.loop;
    s->Play();
    s->SetTime(c.to);
    EXPECT_NEAR(s->time(), c.expected, 1e-4) << c.to;
    EXPECT_NEAR(FramesUntilStopped(s), c.framesLeft, 1) << c.to;
    s->Stop();
  }
  AudioSource* idle = Source(ToneClip(440.0f, 1.0f));
  idle->SetTime(0.5f);  // not playing: nothing to move
  EXPECT_FALSE(idle->isPlaying());
  EXPECT_EQ(idle->time(), 0.0f);
}

TEST_F(AudioSourceTest, MuteSilencesButKeepsTheTiming) {
  device->keepOutput = true;
  AudioSource* loud = Source(ToneClip(440.0f, 1.0f), "loud");
  AudioSource* muted = Source(ToneClip(440.0f, 1.0f), "muted");
  muted->mute = true;
  muted->Play();
  Step(10);
  EXPECT_TRUE(muted->isPlaying());
  EXPECT_EQ(Energy(device->output(), 0, device->output().size()), 0.0);
  loud->Play();
  Step(10);
  EXPECT_GT(Energy(device->output(), 0, device->output().size()), 0.05);
  loud->Stop();
  // Unmuted part way through, it picks up where its time stands and ends on schedule.
  muted->mute = false;
  Step();
  EXPECT_GT(Energy(device->output(), 0, device->output().size()), 0.05);
  EXPECT_NEAR(FramesUntilStopped(muted), 60 - 21, 1);
}

TEST_F(AudioSourceTest, VolumeScalesTheEnergy) {
  device->keepOutput = true;
  AudioSource* s = Source(ToneClip(440.0f, 1.0f));
  auto energy = [&](float volume) {
    s->volume = volume;
    s->Play();
    Step(5);  // past the filter's first samples
    double e = 0.0;
    for (int i = 0; i < 10; ++i) {
      Step();
      e += Energy(device->output(), 0, device->output().size());
    }
    s->Stop();
    return e;
  };
  const double full = energy(1.0f);
  EXPECT_NEAR(energy(0.5f) / full, 0.25, 0.01);
  EXPECT_LT(energy(0.0f), 1e-12);
}

TEST_F(AudioSourceTest, PitchRaisesTheToneInTheMix) {
  device->keepOutput = true;
  AudioSource* s = Source(ToneClip(1000.0f, 2.0f));
  auto crossings = [&](float pitch) {
    s->pitch = pitch;
    s->Play();
    int n = 0;
    for (int i = 0; i < 12; ++i) {
      Step();
      n += ZeroCrossings(device->output(), 0, device->output().size());
    }
    s->Stop();
    return n;
  };
  // 12 frames are 0.2 s: 400 crossings at 1000 Hz.
  EXPECT_NEAR(crossings(1.0f), 400, 15);
  EXPECT_NEAR(crossings(2.0f), 800, 15);
  EXPECT_NEAR(crossings(0.5f), 200, 15);
}

TEST_F(AudioSourceTest, FreeSourcesAreFoundByTheirPlayingState) {
  // The shape of a sound pool: take the first source not playing, or add one.
  std::vector<AudioSource*> pool;
  const AudioClipPtr shot = ToneClip(440.0f, 0.25f);
  auto play = [&] {
    for (AudioSource* s : pool)
      if (!s->isPlaying()) {
        s->Play();
        return;
      }
    pool.push_back(Source(shot));
    pool.back()->Play();
  };
  // A volley: one shot a frame for six frames; each lasts 15 frames.
  for (int i = 0; i < 6; ++i) {
    play();
    Step();
  }
  EXPECT_EQ(pool.size(), 6u);
  Step(20);
  for (AudioSource* s : pool) EXPECT_FALSE(s->isPlaying());
  // Two quieter volleys of three: the pool serves them without growing.
  for (int v = 0; v < 2; ++v) {
    for (int i = 0; i < 3; ++i) play();
    EXPECT_EQ(mixer().playingCount(), 3u);
    Step(20);
  }
  EXPECT_EQ(pool.size(), 6u);
}

TEST_F(AudioSourceTest, InactiveOrDestroyedSourcesFallSilent) {
  AudioSource* s = Source(ToneClip(440.0f, 1.0f));
  s->gameObject().SetActive(false);
  {
    log::Capture logs;
    s->Play();
    EXPECT_TRUE(logs.Contains("Can't play a disabled audio source"));
  }
  EXPECT_FALSE(s->isPlaying());

  s->gameObject().SetActive(true);
  s->Play();
  s->gameObject().SetActive(false);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(mixer().playingCount(), 0u);

  s->gameObject().SetActive(true);
  s->Play();
  Destroy(&s->gameObject());
  Step();
  EXPECT_EQ(mixer().playingCount(), 0u);
  Step(5);  // the mixer no longer touches the freed source
}

TEST_F(AudioSourceTest, NoClipPlaysNothing) {
  AudioSource* s = Source(nullptr);
  s->Play();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(mixer().playingCount(), 0u);
}

TEST_F(AudioSourceTest, SourcesOutliveTheMixerSafely) {
  AudioSource* s = Source(ToneClip(440.0f, 1.0f));
  s->Play();
  audio.reset();
  EXPECT_FALSE(s->isPlaying());
  {
    log::Capture logs;
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(logs.Contains("No audio mixer"));
  }
  Destroy(&s->gameObject());
  Step();
}

// A window opens its sound device after the first frame: a sound already playing goes on
// there, from where it stands.
TEST_F(AudioSourceTest, PlaybackMovesToADeviceOpenedLater) {
  AudioSource* s = Source(ToneClip(440.0f, 1.0f));
  s->Play();
  Step(10);
  EXPECT_FALSE(audio->UseDevice(std::make_unique<NullAudioDevice>(44100))) << "another rate";
  EXPECT_FALSE(audio->UseDevice(nullptr));
  EXPECT_EQ(&audio->device(), device);
  auto later = std::make_unique<NullAudioDevice>(48000);
  NullAudioDevice* opened = later.get();
  opened->keepOutput = true;
  ASSERT_TRUE(audio->UseDevice(std::move(later)));
  device = nullptr;  // gone with the swap
  EXPECT_EQ(&audio->device(), opened);
  Step(10);
  EXPECT_GT(Energy(opened->output(), 0, opened->output().size()), 0.05);
  EXPECT_NEAR(s->time(), 20.0f / 60.0f, 0.02f);
}

}  // namespace
}  // namespace af
