#pragma once
// Background music: one looping track per kind of scene, generated from notes in code. The
// loop is seamless (tails of the last notes wrap to its start); play it with loop = true.
#include <memory>

#include "engine/audio/AudioClip.h"

namespace af {

enum class MusicKind { Menu, Level };

// Made on first use and shared afterwards.
AudioClipPtr MusicClip(MusicKind kind);
// Renders the track afresh.
std::shared_ptr<AudioClip> GenerateMusic(MusicKind kind, int sampleRate = 22050);

}  // namespace af
