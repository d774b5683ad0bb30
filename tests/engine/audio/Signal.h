#pragma once
// Measurements on mono sample buffers.
#include <cmath>
#include <complex>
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

// Power per frequency bin, averaged over Hann-windowed blocks of 2048 samples, one after
// another (a part block at the end is left out; input shorter than a block is padded): bin k
// stands for k * rate / 2048 Hz, up to half the rate.
inline std::vector<double> PowerSpectrum(const std::vector<float>& x) {
  constexpr size_t kN = 2048;
  std::vector<double> power(kN / 2 + 1, 0.0);
  std::vector<std::complex<double>> a(kN);
  int blocks = 0;
  for (size_t at = 0; at == 0 || at + kN <= x.size(); at += kN, ++blocks) {
    for (size_t i = 0; i < kN; ++i) {
      const double w = 0.5 - 0.5 * std::cos(6.283185307179586 * i / kN);
      a[i] = at + i < x.size() ? w * x[at + i] : 0.0;
    }
    // Iterative radix-2 FFT.
    for (size_t i = 1, j = 0; i < kN; ++i) {
      size_t bit = kN >> 1;
      for (; j & bit; bit >>= 1) j ^= bit;
      j ^= bit;
      if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= kN; len <<= 1) {
      const std::complex<double> wl = std::polar(1.0, -6.283185307179586 / len);
      for (size_t i = 0; i < kN; i += len) {
        std::complex<double> w = 1.0;
        for (size_t k = 0; k < len / 2; ++k, w *= wl) {
          const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * w;
          a[i + k] = u + v;
          a[i + k + len / 2] = u - v;
        }
      }
    }
    for (size_t k = 0; k <= kN / 2; ++k) power[k] += std::norm(a[k]);
  }
  for (double& p : power) p /= blocks;
  return power;
}

inline double BinHz(size_t bin, int rate) {
  return static_cast<double>(bin) * rate / 2048.0;
}

// Share of the energy below `hz`.
inline double ShareBelow(const std::vector<double>& power, int rate, double hz) {
  double below = 0.0, total = 0.0;
  for (size_t k = 0; k < power.size(); ++k) {
    total += power[k];
    if (BinHz(k, rate) < hz) below += power[k];
  }
  return total > 0.0 ? below / total : 0.0;
}

// The energy-weighted mean frequency.
inline double Centroid(const std::vector<double>& power, int rate) {
  double sum = 0.0, total = 0.0;
  for (size_t k = 0; k < power.size(); ++k) {
    sum += power[k] * BinHz(k, rate);
    total += power[k];
  }
  return total > 0.0 ? sum / total : 0.0;
}

}  // namespace af::test
