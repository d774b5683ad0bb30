#pragma once
// Smooth 2D gradient noise with values in 0..1, the same for the same input on every run and
// machine (fixed permutation, no global state).
namespace af {

// About 0.5 on average; integer lattice points give exactly 0.5. Clamped to 0..1.
float PerlinNoise(float x, float y);

}  // namespace af
