#pragma once
// Measurements on mono sample buffers.
#include <cmath>
#include <cstddef>
#include <memory>
#include <random>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace af::test {

// Sign changes from [begin, end).
inline int ZeroCrossings(const std::vector<float>& x, size_t begin, size_t end) {
  int n = 0;
  for (size_t i = begin + 1; i < end && i < x.size(); ++i)
    if ((x[i - 1] < 0.0f) != (x[i] < 0.0f)) ++n;
  return n;
}

// Mean square over [begin, end).
inline double Energy(const std::vector<float>& x, size_t begin, size_t end) {
  double e = 0.0;
  size_t n = 0;
  for (size_t i = begin; i < end && i < x.size(); ++i, ++n) e += double(x[i]) * x[i];
  return n ? e / n : 0.0;
}

inline double Peak(const std::vector<float>& x, size_t begin, size_t end) {
  double p = 0.0;
  for (size_t i = begin; i < end && i < x.size(); ++i) p = std::max(p, double(std::abs(x[i])));
  return p;
}

inline std::shared_ptr<AudioClip> ToneClip(float hz, float seconds, int rate = 48000,
                                           float amplitude = 0.5f) {
  auto c = std::make_shared<AudioClip>();
  c->sampleRate = rate;
  c->samples.resize(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < c->samples.size(); ++i)
    c->samples[i] = amplitude * static_cast<float>(std::sin(6.283185307179586 * hz * i / rate));
  return c;
}

inline std::shared_ptr<AudioClip> NoiseClip(float seconds, int rate = 48000,
                                            float amplitude = 0.5f) {
  auto c = std::make_shared<AudioClip>();
  c->sampleRate = rate;
  std::mt19937 gen(42);
  std::uniform_real_distribution<float> d(-amplitude, amplitude);
  c->samples.resize(static_cast<size_t>(seconds * rate));
  for (float& v : c->samples) v = d(gen);
  return c;
}

}  // namespace af::test
