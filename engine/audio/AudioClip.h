#pragma once
// A sound as mono PCM samples (float -1..1, or 16-bit) at its own sample rate; the mixer
// resamples.
// Clips are shared and never change once made, except that a clip rendered in the background
// (SynthQueue) exists at once with its final length and gets its samples once, later.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace af {

class SynthQueue;

struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  // Read only when ready(): a pending clip's samples belong to the worker rendering them.
  std::vector<float> samples;
  // Instead of `samples`, at half the memory (full scale 32767): minutes of music.
  std::vector<int16_t> pcm16;

  // True for every clip but a pending one; never goes back to false.
  bool ready() const { return ready_.load(std::memory_order_acquire); }
  // The clip's length in samples, known before its samples are.
  size_t frames() const {
    return ready() ? (samples.empty() ? pcm16.size() : samples.size()) : pendingFrames_;
  }
  // Seconds at pitch 1.
  float length() const { return sampleRate > 0 ? static_cast<float>(frames()) / sampleRate : 0.0f; }

 private:
  friend class SynthQueue;
  std::atomic<bool> ready_{true};
  size_t pendingFrames_ = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace af
