/*
 * Computes 2D gradient noise from a permutation table built once, on first use. PerlinNoise hashes
 * the four corners of the cell around the point through the table, takes a gradient value at each
 * and blends them with faded weights. The pattern repeats every 256 units along each axis.
 */
#include "engine/core/Noise.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace af {

namespace {

// A fixed shuffle of 0..255 (from a small LCG), doubled to skip a wrap per lookup.
std::array<uint8_t, 512> MakePermutation() {
  std::array<uint8_t, 256> p{};
  for (int i = 0; i < 256; ++i) p[i] = static_cast<uint8_t>(i);
  uint32_t s = 0x2545F491u;
  for (int i = 255; i > 0; --i) {
    s = s * 1664525u + 1013904223u;
    // The lowest bits of an LCG like this have short cycles, so they are shifted out.
    const int j = static_cast<int>((s >> 8) % static_cast<uint32_t>(i + 1));
    std::swap(p[i], p[j]);
  }
  std::array<uint8_t, 512> out{};
  for (int i = 0; i < 512; ++i) out[i] = p[i & 255];
  return out;
}

const std::array<uint8_t, 512>& Perm() {
  static const std::array<uint8_t, 512> p = MakePermutation();
  return p;
}

float Fade(float t) {
  // Slope and curvature are 0 at t = 0 and t = 1, so neighbouring cells join without creases.
  return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

// Eight gradient directions of equal length.
float Grad(int hash, float x, float y) {
  switch (hash & 7) {
    case 0:
      return x + y;
    case 1:
      return -x + y;
    case 2:
      return x - y;
    case 3:
      return -x - y;
    case 4:
      return x;
    case 5:
      return -x;
    case 6:
      return y;
    default:
      return -y;
  }
}

float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

}  // namespace

float PerlinNoise(float x, float y) {
  const auto& p = Perm();
  const float fx = std::floor(x), fy = std::floor(y);
  // Masking after the floor handles negatives: x = -0.25 gives cell 255 and dx 0.75.
  const int xi = static_cast<int>(static_cast<int64_t>(fx) & 255);
  const int yi = static_cast<int>(static_cast<int64_t>(fy) & 255);
  const float dx = x - fx, dy = y - fy;
  const float u = Fade(dx), v = Fade(dy);
  // The largest index is 255 + 255 + 1 = 511, the last entry of the doubled table.
  const int aa = p[p[xi] + yi], ab = p[p[xi] + yi + 1];
  const int ba = p[p[xi + 1] + yi], bb = p[p[xi + 1] + yi + 1];
  const float n = Lerp(Lerp(Grad(aa, dx, dy), Grad(ba, dx - 1, dy), u),
                       Lerp(Grad(ab, dx, dy - 1), Grad(bb, dx - 1, dy - 1), u), v);
  // The diagonal gradients reach about +-1; halve into 0..1.
  const float out = 0.5f + 0.5f * n;
  return out < 0.0f ? 0.0f : (out > 1.0f ? 1.0f : out);
}

}  // namespace af
