#pragma once
// Background music: one looping track per kind of scene, generated from notes in code. A
// track is a couple of minutes of sections in a fixed, seeded order, so it doesn't repeat
// soon; the loop is seamless (tails of the last notes wrap to its start): play it with
// loop = true.
#include <cstddef>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace af {

enum class MusicKind { Menu, Level };

// Made on first use, on the synthesis worker (silent until it is in), and shared afterwards.
AudioClipPtr MusicClip(MusicKind kind);
// The track's length in samples, known before it is rendered.
size_t MusicSamples(MusicKind kind, int sampleRate);
// Renders the track afresh, here and now.
std::shared_ptr<AudioClip> GenerateMusic(MusicKind kind, int sampleRate = 22050);

}  // namespace af
