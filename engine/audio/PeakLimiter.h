#pragma once
// The master bus's limiter: the output never goes above `ceiling`, and anything quieter passes
// unchanged (only late by the look-ahead). It looks ahead a few milliseconds, so the gain is
// already down, along a smooth ramp, when a peak arrives, and it comes back up slowly after.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace af {

class PeakLimiter {
 public:
  // Just under full scale, so rounding in the gain can never reach it.
  static constexpr float kCeiling = 0.95f;
  static constexpr float kLookaheadSeconds = 0.003f;
  static constexpr float kReleaseSeconds = 0.08f;  // time constant of the recovery

  explicit PeakLimiter(int sampleRate, float ceiling = kCeiling);

  // In place; the output is the input of latency() samples earlier, turned down where needed.
  void Process(float* x, size_t n);
  // Back to silence with the gain open (after playback advanced without output).
  void Reset();

  size_t latency() const { return window_ - 1; }
  float ceiling() const { return ceiling_; }
  // The gain applied to the last sample (1: open).
  float gain() const { return gain_; }
  // Samples put out turned down by more than a thousandth (the slow recovery's last tail
  // does not count).
  uint64_t limitedSamples() const { return limited_; }

 private:
  struct Held {
    uint64_t at;
    float gain;
  };
  float ceiling_;
  size_t window_;      // look-ahead + 1 samples
  float releaseStep_;  // share of the way back to 1 per sample
  uint64_t n_ = 0;     // samples taken in
  std::vector<float> delay_;
  // Smallest gain the last window_ samples need: a monotonic queue in a ring.
  std::vector<Held> queue_;
  size_t head_ = 0, size_ = 0;
  float released_ = 1.0f;    // the held gain after the slow recovery
  std::vector<float> ramp_;  // the last window_ released gains, averaged into the applied gain
  double rampSum_ = 0.0;
  size_t rampBelow_ = 0;  // how many of them are below 1
  float gain_ = 1.0f;
  uint64_t limited_ = 0;
};

}  // namespace af
