#pragma once
// A runtime with audio on the null device at 48 kHz, stepped at 60 frames a second.
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "tests/support/RuntimeFixture.h"

namespace af::test {

class AudioFixture : public RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    auto d = std::make_unique<NullAudioDevice>(48000);
    device = d.get();
    audio = std::make_unique<AudioSystem>(*rt, std::move(d));
  }
  void TearDown() override {
    audio.reset();
    RuntimeFixture::TearDown();
  }
  AudioSource* Source(AudioClipPtr clip, const std::string& name = "source") {
    auto* s = Make(name)->AddComponent<AudioSource>();
    s->clip = std::move(clip);
    return s;
  }
  // Frames stepped until `s` stops playing (at most `limit`).
  int FramesUntilStopped(AudioSource* s, int limit = 1000) {
    int n = 0;
    while (s->isPlaying() && n < limit) {
      Step();
      ++n;
    }
    return n;
  }
  AudioMixer& mixer() { return audio->mixer(); }

  NullAudioDevice* device = nullptr;
  std::unique_ptr<AudioSystem> audio;
};

}  // namespace af::test
