#pragma once
// Renders a SoundRecipe into a clip. The same recipe and seed give the same samples.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundRecipe.h"

namespace af {

// Layers nested deeper than this are left out (and refused by the content check).
inline constexpr int kMaxSoundLayerDepth = 3;

// Samples of the whole sound at `sampleRate`: every note and layer, delays included.
size_t SoundSamples(const SoundRecipe& recipe, int sampleRate);

// `seed` drives the noise only. A sound whose layers add up past full scale is scaled back to
// just under it.
std::vector<float> RenderSamples(const SoundRecipe& recipe, int sampleRate, uint32_t seed);
// The same into `out`: `size` zeros, SoundSamples() long.
void RenderSamples(const SoundRecipe& recipe, int sampleRate, uint32_t seed, float* out,
                   size_t size);
std::shared_ptr<AudioClip> SynthesizeClip(const SoundRecipe& recipe, int sampleRate = 44100,
                                          uint32_t seed = 1);

// Adds the rendered recipe into `out` (mono, at `sampleRate`) from sample `start`, wrapping
// around the end of `out` (so music loops stay seamless), scaled by `gain`.
void SynthesizeInto(const SoundRecipe& recipe, int sampleRate, uint32_t seed, float* out,
                    size_t outSize, size_t start, float gain = 1.0f);

}  // namespace af
