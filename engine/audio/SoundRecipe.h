#pragma once
// A synthesised sound effect, as the content's audio table describes it: one voice, with more
// voices layered on it (a shot's click, body and tail) and, for a jingle, a run of notes.
// Clips are rendered from recipes once at load.
#include <vector>

namespace af {

struct SoundRecipe {
  enum class Wave { Sine, Square, Triangle, Saw, Noise };
  // How a Noise voice is shaped: the pitch sweep (and vibrato) moves the filter's cut-off
  // (LowPass) or centre (BandPass), so a noise recipe's frequencies say where it sounds.
  enum class Filter { LowPass, BandPass };

  Wave wave = Wave::Square;
  float startHz = 440.0f;  // pitch at the start of the sound
  float endHz = 440.0f;    // pitch at the end; the sweep between is exponential
  float duration = 0.2f;   // seconds, release included
  // Envelope: seconds to full volume, seconds down to the sustain level (0..1), seconds of
  // fade at the end.
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.6f;
  float release = 0.1f;
  float noise = 0.0f;         // 0..1: share of white noise mixed into a periodic wave
  float volume = 0.8f;        // 0..1
  float vibratoHz = 0.0f;     // pitch wobble rate; 0 for none
  float vibratoDepth = 0.0f;  // pitch wobble as a fraction of the pitch
  Filter filter = Filter::BandPass;
  float resonance = 1.0f;  // the noise filter's Q: 0.5 broad, 1 gentle, 8 a whistle

  float delay = 0.0f;  // seconds after the start of its sound (or of the voice it layers on)
  // When set, the voice sounds once per note, each `noteStep` seconds after the one before,
  // that many semitones above startHz (its sweep bends every note alike).
  std::vector<float> notes;
  float noteStep = 0.15f;
  // More voices, started with this one (plus their own delay) and mixed into it.
  std::vector<SoundRecipe> layers;
};

}  // namespace af
