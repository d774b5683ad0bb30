#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioDevice.h"
#include "tests/engine/audio/AudioFixture.h"
#include "tests/engine/audio/Signal.h"

namespace af {
namespace {

class SdlAudioDeviceTest : public test::RuntimeFixture {};

TEST_F(SdlAudioDeviceTest, FeedsTheCardAheadOfPlayback) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);  // never a real card in tests
  std::unique_ptr<AudioDevice> device = OpenSdlAudioDevice(48000);
  ASSERT_NE(device, nullptr);
  EXPECT_FALSE(device->isNull());
  AudioSystem audio(*rt, std::move(device));
  auto* s = Make("blip")->AddComponent<AudioSource>();
  s->clip = test::ToneClip(880.0f, 0.02f);
  s->Play();
  Step();
  // The first frame queues a lead of at least 40 ms: the 20 ms blip is all mixed.
  EXPECT_GE(audio.mixer().renderedSamples(), 0.04 * 48000);
  EXPECT_FALSE(s->isPlaying());
}

}  // namespace
}  // namespace af
