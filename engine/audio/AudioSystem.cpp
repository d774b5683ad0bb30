/*
 * Registers with the runtime for as long as it exists and has the device pull samples from the
 * mixer as each frame ends.
 */
#include "engine/audio/AudioSystem.h"

namespace af {

static std::unique_ptr<AudioDevice> OrNull(std::unique_ptr<AudioDevice> d) {
  return d ? std::move(d) : std::make_unique<NullAudioDevice>();
}

AudioSystem::AudioSystem(Runtime& rt, std::unique_ptr<AudioDevice> device)
    : rt_(rt), device_(OrNull(std::move(device))), mixer_(device_->sampleRate()) {
  rt_.AddSystem(this);
}

AudioSystem::~AudioSystem() {
  rt_.RemoveSystem(this);
}

bool AudioSystem::UseDevice(std::unique_ptr<AudioDevice> device) {
  // The mixer's rate is fixed at construction, so a new device has to match it.
  if (!device || device->sampleRate() != device_->sampleRate()) return false;
  device_ = std::move(device);
  return true;
}

void AudioSystem::EndFrame() {
  device_->Pump(mixer_, rt_.clock().unscaledDeltaTime);
}

}  // namespace af
