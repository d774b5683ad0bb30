/*
 * Implements the seeded generator and the static Random calls, which forward to the current
 * runtime's Rng and so need a live Runtime. Draws advance one shared state, so adding or
 * reordering them changes later results.
 */
#include "engine/core/Random.h"

#include "engine/core/Runtime.h"

namespace af {

void Rng::Seed(uint64_t seed) {
  state_ = 0;
  // The increment must be odd for the state to run through its full period.
  inc_ = (seed << 1u) | 1u;
  NextU32();
  state_ += 0x853c49e6748fea9bULL ^ seed;
  NextU32();
}

uint32_t Rng::NextU32() {
  const uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  const uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  const uint32_t rot = static_cast<uint32_t>(old >> 59u);
  // When rot is 0 the mask turns a shift by 32, which is undefined, into a shift by 0.
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float Rng::Value() {
  // 24 bits fit a float exactly; dividing by 2^24 - 1 makes 1.0 reachable.
  return static_cast<float>(NextU32() >> 8) * (1.0f / 16777215.0f);
}

int Rng::Range(int min, int max) {
  if (max <= min) return min;
  const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
  // Lemire's multiply-and-reject: unbiased for every span.
  uint64_t m = static_cast<uint64_t>(NextU32()) * span;
  uint32_t low = static_cast<uint32_t>(m);
  if (low < span) {
    // This is 2^32 mod span, below span, so the outer test often saves the division. For span 6 it
    // is 4: low values 0..3 are drawn again.
    const uint32_t threshold = (0u - span) % span;
    while (low < threshold) {
      m = static_cast<uint64_t>(NextU32()) * span;
      low = static_cast<uint32_t>(m);
    }
  }
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(m >> 32));
}

Rng& Random::generator() {
  return Runtime::Current().random();
}
float Random::value() {
  return generator().Value();
}
float Random::Range(float min, float max) {
  return generator().Range(min, max);
}
int Random::Range(int min, int max) {
  return generator().Range(min, max);
}
void Random::InitState(uint64_t seed) {
  generator().Seed(seed);
}

}  // namespace af
