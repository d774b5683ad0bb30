#pragma once
// Renders a SoundRecipe into a clip. The same recipe and seed give the same samples.
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundRecipe.h"

namespace af {

// `seed` drives the white noise only.
std::shared_ptr<AudioClip> SynthesizeClip(const SoundRecipe& recipe, int sampleRate = 44100,
                                          uint32_t seed = 1);

// Adds the rendered recipe into `out` (mono, at `sampleRate`) from sample `start`, wrapping
// around the end of `out` (so music loops stay seamless), scaled by `gain`.
void SynthesizeInto(const SoundRecipe& recipe, int sampleRate, uint32_t seed, float* out,
                    size_t outSize, size_t start, float gain = 1.0f);

}  // namespace af
