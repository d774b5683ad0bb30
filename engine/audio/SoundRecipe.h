#pragma once
// A synthesised sound effect, as the content's audio table describes it. Clips are rendered
// from recipes once at load.
namespace af {

struct SoundRecipe {
  enum class Wave { Sine, Square, Triangle, Saw, Noise };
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
  float noise = 0.0f;         // 0..1: share of white noise mixed into the wave
  float volume = 0.8f;        // 0..1
  float vibratoHz = 0.0f;     // pitch wobble rate; 0 for none
  float vibratoDepth = 0.0f;  // pitch wobble as a fraction of the pitch
};

}  // namespace af
