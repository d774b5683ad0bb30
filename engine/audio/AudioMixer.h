#pragma once
// Sums the playing sources (resampled for their pitch) into one mono stream and runs it
// through one low-pass filter and the master limiter (PeakLimiter: a few milliseconds late,
// never above full scale). Its one exposed parameter is "cutoff" in Hz: 22000 is open,
// 350 muffles. Everything happens on the main thread: the device asks for samples. A clip
// not rendered yet (SynthQueue) plays as silence for its length.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/audio/PeakLimiter.h"

namespace af {

class AudioSource;

class AudioMixer {
 public:
  explicit AudioMixer(int sampleRate = 48000);
  ~AudioMixer();
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  // The mixer made last, where sources play; null when there is none.
  static AudioMixer* Current() { return current_; }

  int sampleRate() const { return sampleRate_; }

  // Named parameters; false (and a warning) for a name the mixer doesn't expose.
  bool SetFloat(std::string_view name, float value);
  bool GetFloat(std::string_view name, float& value) const;
  float cutoff() const { return cutoffHz_; }

  // The next `frames` output samples into `out` (overwritten, within -1..1). With a null
  // `out` playback only advances, with no mixing cost: the null device does that.
  void Render(float* out, size_t frames);

  size_t playingCount() const { return playing_.size(); }

  // What came out of the mixes since the mixer was made; advancing without output counts
  // nothing.
  struct Meter {
    uint64_t samples = 0;    // mixed
    uint64_t fullScale = 0;  // at full scale (+-1) in the output: clipped
    uint64_t over = 0;       // above full scale before the limiter: what a clamp would clip
    uint64_t limited = 0;    // turned down by the limiter
    float peak = 0.0f;       // largest magnitude before the limiter
  };
  const Meter& meter() const { return meter_; }
  // Output samples rendered (or advanced) so far.
  double renderedSamples() const { return rendered_; }

 private:
  friend class AudioSource;
  void Add(AudioSource* s);
  void Remove(AudioSource* s);
  void UpdateFilter();
  // Clip samples per output sample.
  double Step(const AudioSource& s) const;
  void Advance(AudioSource& s, size_t frames);
  void Mix(AudioSource& s, float* out, size_t frames);
  // `x`: the clip's `n` samples, float or 16-bit; `gain` includes the scale of the type.
  template <class T>
  void MixFrom(AudioSource& s, const T* x, size_t n, float gain, float* out, size_t frames);

  static AudioMixer* current_;
  AudioMixer* previous_ = nullptr;
  int sampleRate_;
  PeakLimiter limiter_;
  std::vector<AudioSource*> playing_;
  double rendered_ = 0.0;
  Meter meter_;

  // Biquad low-pass (Butterworth Q), transposed direct form II.
  float cutoffHz_ = 22000.0f;
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double z1_ = 0, z2_ = 0;
};

}  // namespace af
