#pragma once
// A sound as mono PCM float samples (-1..1) at its own sample rate; the mixer resamples.
// Clips are shared and never change once made.
#include <memory>
#include <string>
#include <vector>

namespace af {

struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  std::vector<float> samples;

  // Seconds at pitch 1.
  float length() const {
    return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f;
  }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace af
