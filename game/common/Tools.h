#pragma once
// Shared helpers of the game: short counts with suffixes, smoothstep easings, shuffles and
// the number formats used on screen.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

class Tools {
 public:
  static const std::array<const char*, 20> Suffixes;

  // "999", "1.2K", "1.9M": the mantissa is cut (not rounded) to one decimal.
  static std::string Format(float value);

  // Smoothstep between a and b (t clamped to 0..1).
  static af::Vec3 Vector3SmoothLerp(const af::Vec3& a, const af::Vec3& b, float t);
  // Second half of the smoothstep stretched over 0..1: starts fast, ends slow.
  static float HalfSmoothTo(float a, float b, float t);
  static af::Vec3 HalfSmoothTo(const af::Vec3& a, const af::Vec3& b, float t);
  // First half of the smoothstep stretched over 0..1: starts slow, ends fast.
  static float HalfSmoothFrom(float a, float b, float t);
  static af::Vec3 HalfSmoothFrom(const af::Vec3& a, const af::Vec3& b, float t);

  // For every index i, swaps with a uniformly picked j of the whole list (in place).
  static std::vector<int>& Shuffle(std::vector<int>& list) { return SwapEach(list); }
  static std::vector<float>& Shuffle(std::vector<float>& list) { return SwapEach(list); }
  static std::vector<std::string>& Shuffle(std::vector<std::string>& list) {
    return SwapEach(list);
  }
  // Fisher-Yates with the game's random source.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    FisherYates(list, af::Random::generator());
  }
  // Fisher-Yates with a generator of its own, seeded by `seed`.
  template <class T>
  static void Shuffle(std::vector<T>& list, int seed) {
    af::Rng rng(static_cast<uint64_t>(static_cast<int64_t>(seed)));
    FisherYates(list, rng);
  }

  // Breaks at spaces (and keeps line breaks) so that no line is longer than `width`
  // characters; a longer word stays whole. Interface labels do not wrap by themselves.
  static std::string WrapWords(const std::string& text, size_t width);

  // Nearest integer, halves to even (2.5 -> 2, 3.5 -> 4).
  static int RoundToInt(float value);
  // Whole number with group separators: 1234567 -> "1,234,567".
  static std::string FormatN0(double value);
  // Whole number without separators: 12.6 -> "13".
  static std::string FormatF0(double value);

 private:
  template <class T>
  static std::vector<T>& SwapEach(std::vector<T>& list) {
    const int n = static_cast<int>(list.size());
    for (int i = 0; i < n; ++i) {
      const int j = af::Random::Range(0, n);
      std::swap(list[i], list[j]);
    }
    return list;
  }
  template <class T>
  static void FisherYates(std::vector<T>& list, af::Rng& rng) {
    int n = static_cast<int>(list.size());
    while (n > 1) {
      const int k = rng.Range(0, n);
      --n;
      std::swap(list[n], list[k]);
    }
  }
};
