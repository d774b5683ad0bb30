#pragma once
// Audio's part in the frame: after the frame, the device takes the mix for the time that
// passed (real time: a paused game still sounds, muffled by the cutoff). Make it after the
// runtime and drop it before.
#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Runtime.h"

namespace af {

class AudioSystem : public System {
 public:
  // Without a device, a null one.
  explicit AudioSystem(Runtime& rt, std::unique_ptr<AudioDevice> device = nullptr);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  AudioMixer& mixer() { return mixer_; }
  AudioDevice& device() { return *device_; }
  // Moves playback to another device of the mixer's sample rate (false, keeping the current
  // one, for another rate or none): a window opens its sound device after its first frame.
  bool UseDevice(std::unique_ptr<AudioDevice> device);

  void EndFrame() override;

 private:
  Runtime& rt_;
  std::unique_ptr<AudioDevice> device_;
  AudioMixer mixer_;
};

}  // namespace af
