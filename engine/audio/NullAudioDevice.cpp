/*
 * Advances the mixer by the frame's time, rendering samples only when output is kept.
 */
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"

namespace af {

void NullAudioDevice::Pump(AudioMixer& mixer, float dt) {
  carry_ += static_cast<double>(dt) * rate_;
  const double whole = std::floor(carry_);
  // The fraction waits for the next call: 800.5 frames each time gives 800, then 801.
  carry_ -= whole;
  const size_t frames = static_cast<size_t>(whole);
  if (keepOutput) {
    output_.resize(frames);
    mixer.Render(output_.data(), frames);
    if (recording) recording->insert(recording->end(), output_.begin(), output_.end());
  } else {
    mixer.Render(nullptr, frames);
  }
}

}  // namespace af
