#pragma once
// The game's one seeded random source (PCG32), so a seeded headless run repeats exactly.
#include <cstdint>

namespace af {

class Rng {
 public:
  explicit Rng(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  uint32_t NextU32();
  // 0..1, both ends included.
  float Value();
  // min..max, both ends included.
  float Range(float min, float max) { return min + (max - min) * Value(); }
  // min..max-1 (the top is excluded); min when max <= min.
  int Range(int min, int max);

 private:
  uint64_t state_ = 0;
  uint64_t inc_ = 0;
};

// The current runtime's generator.
class Random {
 public:
  static float value();
  static float Range(float min, float max);
  static int Range(int min, int max);
  static void InitState(uint64_t seed);
  static Rng& generator();
};

}  // namespace af
