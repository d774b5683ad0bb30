// The authored sounds, rendered: where their energy lies in the spectrum.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Synth.h"
#include "engine/audio/SynthQueue.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "game/content/AudioInfo.h"
#include "game/content/ContentLibrary.h"
#include "game/feedback/AudioManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "tests/engine/audio/Signal.h"
#include "tests/support/GameFixture.h"

namespace {

// Checks the authored sound table in two ways. The plain tests render recipes from the catalog
// straight to samples, at the rate the AudioManager uses for its clips, and judge their spectrum
// or pitch without any player. The fixture's tests run an audio system with an AudioManager and
// play clips through it, to see that waking queues every clip and that playing leaves the game's
// random numbers untouched.
constexpr int kRate = AudioManager::kClipRate;

// Returns the first entry of the type. A missing one records a failure without stopping the test,
// so the caller still gets a valid reference, to a static empty entry that outlives the call.
const AudioInfo& Entry(AudioType type) {
  const AudioClipsData* table = ContentLibrary::Current().GetAudioClipsData();
  for (const AudioInfo& info : table->audioInfos())
    if (info.audioType == type) return info;
  ADD_FAILURE() << "no entry for " << af::content::EnumName(type);
  static const AudioInfo none;
  return none;
}

std::vector<double> Spectrum(const af::SoundRecipe& r) {
  return af::test::PowerSpectrum(af::RenderSamples(r, kRate, 1));
}

TEST(SoundTable, ExplosionsAreLowAndShotsAreHigh) {
  struct Case {
    AudioType type;
    double minShareBelow1k, maxShareBelow1k;
  };
  // The bounds are fractions of the sound's power: an explosion with 0.85 of it below 1000 Hz
  // passes, a shot with 0.45 fails. Every clip of an entry has to keep them, as any variant may be
  // played.
  const Case cases[] = {
      {AudioType::grenade, 0.8, 1.0},
      {AudioType::dynamite_explosion, 0.8, 1.0},
      {AudioType::glock, 0.0, 0.4},
      {AudioType::uzi, 0.0, 0.4},
  };
  for (const Case& c : cases) {
    const AudioInfo& info = Entry(c.type);
    // An entry without clips would otherwise pass, since the loop below would have nothing to
    // check.
    ASSERT_FALSE(info.clips.empty()) << af::content::EnumName(c.type);
    for (size_t k = 0; k < info.clips.size(); ++k) {
      const double share = af::test::ShareBelow(Spectrum(info.clips[k]), kRate, 1000.0);
      EXPECT_GE(share, c.minShareBelow1k) << af::content::EnumName(c.type) << " clip " << k;
      EXPECT_LE(share, c.maxShareBelow1k) << af::content::EnumName(c.type) << " clip " << k;
    }
  }
}

TEST(SoundTable, NoSoundIsAPlainHiss) {
  // White noise at this rate has its centroid near 11 kHz; even the glass crash sits lower.
  for (const AudioInfo& info : ContentLibrary::Current().GetAudioClipsData()->audioInfos())
    for (size_t k = 0; k < info.clips.size(); ++k)
      EXPECT_LT(af::test::Centroid(Spectrum(info.clips[k]), kRate), 7000.0)
          << af::content::EnumName(info.audioType) << " clip " << k;
}

TEST(SoundTable, JinglesAreRunsOfNotes) {
  for (AudioType type :
       {AudioType::victory, AudioType::levelUp, AudioType::ultimate, AudioType::maxLevel}) {
    const AudioInfo& info = Entry(type);
    ASSERT_EQ(info.clips.size(), 1u) << af::content::EnumName(type);
    EXPECT_GE(info.clips[0].notes.size(), 3u) << af::content::EnumName(type);
    // Rendered, the notes are heard one after another: the dominant pitch climbs.
    const std::vector<float> x = af::RenderSamples(info.clips[0], kRate, 1);
    // Length of one note in samples: a step of 0.1 s at a rate of 20000 would be 2000.
    const size_t step = static_cast<size_t>(info.clips[0].noteStep * kRate);
    auto pitchAt = [&](size_t note) {
      const size_t at = note * step;
      // The end is held to the rendered length, so the last note's slice may be shorter than a
      // full step but never reads past the samples.
      const std::vector<float> part(x.begin() + at, x.begin() + std::min(x.size(), at + step));
      const auto p = af::test::PowerSpectrum(part);
      // Starts past bin 0, which holds the constant offset of the signal and not a pitch.
      size_t best = 1;
      for (size_t b = 1; b < p.size(); ++b)
        if (p[b] > p[best]) best = b;
      return af::test::BinHz(best, kRate);
    };
    // The last note has to lie clearly above the first: from 400 Hz it must end above 520.
    EXPECT_GT(pitchAt(info.clips[0].notes.size() - 1), 1.3 * pitchAt(0))
        << af::content::EnumName(type);
  }
}

class SoundManagerTest : public af::test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    audio = std::make_unique<af::AudioSystem>(*rt);
  }
  void TearDown() override {
    // The audio system was built on the fixture's runtime, so it goes before the base class tears
    // down.
    audio.reset();
    GameFixture::TearDown();
  }
  std::unique_ptr<af::AudioSystem> audio;
};

TEST_F(SoundManagerTest, EveryClipIsQueuedWhenTheManagerWakes) {
  Make("AudioManager")->AddComponent<AudioManager>();
  // Only what the manager queued on waking is waited for here: a clip made on a first play
  // would still be pending below.
  af::SynthQueue::Shared().Wait();
  for (const AudioInfo& info : ContentLibrary::Current().GetAudioClipsData()->audioInfos()) {
    if (info.clips.empty()) continue;
    af::AudioSource* s = AudioManager::PlayClip(info.audioType);
    ASSERT_NE(s, nullptr) << af::content::EnumName(info.audioType);
    EXPECT_TRUE(s->clip->ready()) << af::content::EnumName(info.audioType);
    s->Stop();
  }
}

TEST_F(SoundManagerTest, SoundsLeaveTheGamesRandomSourceAlone) {
  // A seeded game goes the same way with sound on or off, however many sounds it plays (their
  // random clips and pitches included).
  Make("AudioManager")->AddComponent<AudioManager>();
  // Seeds the source alike each time, plays two sounds per round and returns the next draw. A
  // single number taken by PlayClip in between would shift that draw and change the result.
  auto next = [](bool soundOn, int sounds) {
    DataManagement::DataManager<DataManagement::PDM>::Data().settings_sound_on = soundOn;
    af::Random::InitState(99);
    for (int i = 0; i < sounds; ++i) {
      AudioManager::PlayClip(AudioType::glock);
      AudioManager::PlayClip(AudioType::click1);
    }
    return af::Random::value();
  };
  const float quiet = next(false, 5);
  EXPECT_EQ(next(true, 5), quiet);
  // With no sounds played this is the untouched first draw after seeding, so a match shows that
  // the ten calls before took nothing from the source.
  EXPECT_EQ(next(true, 0), quiet);
  // Proves that sounds really were played; without that, the equal draws above would say nothing.
  EXPECT_GT(AudioManager::Instance()->played[AudioType::glock], 0);
}

}  // namespace
