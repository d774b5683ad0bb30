// The sound card, fed through SDL's queue: each frame the main thread mixes just enough to
// keep a short lead over playback, so the frame never waits on the audio thread and sources
// live on one thread only.
#include <SDL.h>

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

namespace af {

namespace {

class SdlAudioDevice : public AudioDevice {
 public:
  SdlAudioDevice(SDL_AudioDeviceID id, int rate) : id_(id), rate_(rate) {
    SDL_PauseAudioDevice(id_, 0);
  }
  ~SdlAudioDevice() override {
    SDL_CloseAudioDevice(id_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  int sampleRate() const override { return rate_; }
  bool isNull() const override { return false; }

  void Pump(AudioMixer& mixer, float dt) override {
    // Lead: two frames, at least 40 ms (a hitch shorter than that stays gapless), at most
    // 150 ms (sounds start late by up to the lead).
    const double lead = std::clamp(2.0 * dt, 0.04, 0.15);
    const size_t target = static_cast<size_t>(lead * rate_);
    const size_t queued = SDL_GetQueuedAudioSize(id_) / sizeof(float);
    if (queued >= target) return;
    buffer_.resize(target - queued);
    mixer.Render(buffer_.data(), buffer_.size());
    if (SDL_QueueAudio(id_, buffer_.data(), static_cast<Uint32>(buffer_.size() * sizeof(float))) !=
        0) {
      log::Warning("Audio queue refused samples: {}", SDL_GetError());
    }
  }

 private:
  SDL_AudioDeviceID id_;
  int rate_;
  std::vector<float> buffer_;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenSdlAudioDevice(int sampleRate) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::Warning("No sound: {}", SDL_GetError());
    return nullptr;
  }
  SDL_AudioSpec want{};
  want.freq = sampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 512;
  want.callback = nullptr;  // queued from the frame
  SDL_AudioSpec have{};
  // No allowed changes: SDL converts our mono float stream to whatever the card wants.
  const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (id == 0) {
    log::Warning("No sound device: {}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  log::Info("Sound on '{}' at {} Hz.", SDL_GetCurrentAudioDriver(), sampleRate);
  return std::make_unique<SdlAudioDevice>(id, sampleRate);
}

}  // namespace af
