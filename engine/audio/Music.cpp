#include "engine/audio/Music.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/Synth.h"

namespace af {

namespace {

struct Chord {
  int root;  // MIDI note
  int third;
  int fifth;
};
constexpr Chord Major(int r) {
  return {r, r + 4, r + 7};
}
constexpr Chord Minor(int r) {
  return {r, r + 3, r + 7};
}

float Hz(int midi) {
  return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f);
}

// Places notes on a beat grid of a loop buffer.
class Score {
 public:
  Score(float bpm, int bars, int sampleRate)
      : beat_(60.0f / bpm), rate_(sampleRate), out_(LoopSamples(bpm, bars, sampleRate), 0.0f) {}

  // `recipe`'s pitch is replaced by the note's; its duration is in beats here.
  void Note(float atBeat, int midi, float beats, SoundRecipe r) {
    r.startHz = r.endHz = Hz(midi);
    Hit(atBeat, beats, r);
  }
  // A sound as it is (drums: their own sweep).
  void Hit(float atBeat, float beats, SoundRecipe r) {
    r.duration = beats * beat_;
    const size_t at = static_cast<size_t>(std::lround(atBeat * beat_ * rate_));
    SynthesizeInto(r, rate_, ++seed_, out_.data(), out_.size(), at);
  }

  std::vector<float> Take(float peak) {
    float m = 0.0f;
    for (float v : out_) m = std::max(m, std::abs(v));
    if (m > 0.0f)
      for (float& v : out_) v *= peak / m;
    return std::move(out_);
  }

 private:
  static size_t LoopSamples(float bpm, int bars, int rate) {
    return static_cast<size_t>(std::lround(bars * 4 * 60.0 / bpm * rate));
  }
  float beat_;
  int rate_;
  std::vector<float> out_;
  uint32_t seed_ = 7;
};

SoundRecipe Voice(SoundRecipe::Wave w, float attack, float decay, float sustain, float release,
                  float volume) {
  SoundRecipe r;
  r.wave = w;
  r.attack = attack;
  r.decay = decay;
  r.sustain = sustain;
  r.release = release;
  r.volume = volume;
  return r;
}

// Calm: a soft pad, a bell-like arpeggio in eighths and a slow bass, in C major.
std::vector<float> Menu(int rate) {
  const Chord bars[] = {Major(60), Minor(57), Major(53), Major(55),
                        Major(60), Minor(64), Major(53), Major(55)};
  Score s(84.0f, 8, rate);
  SoundRecipe pad = Voice(SoundRecipe::Wave::Triangle, 0.4f, 0.6f, 0.7f, 0.8f, 0.10f);
  pad.vibratoHz = 4.5f;
  pad.vibratoDepth = 0.003f;
  const SoundRecipe bell = Voice(SoundRecipe::Wave::Sine, 0.004f, 0.25f, 0.25f, 0.2f, 0.16f);
  const SoundRecipe bass = Voice(SoundRecipe::Wave::Triangle, 0.01f, 0.3f, 0.6f, 0.3f, 0.30f);
  for (int b = 0; b < 8; ++b) {
    const Chord& c = bars[b];
    const float at = b * 4.0f;
    for (int n : {c.root, c.third, c.fifth}) s.Note(at, n, 4.6f, pad);
    const int arp[8] = {c.root, c.third, c.fifth, c.third, c.root + 12, c.fifth, c.third, c.fifth};
    for (int i = 0; i < 8; ++i) s.Note(at + i * 0.5f, arp[i] + 12, 0.9f, bell);
    s.Note(at, c.root - 12, 1.8f, bass);
    s.Note(at + 2.0f, c.root - 12, 1.8f, bass);
  }
  return s.Take(0.6f);
}

// Driving: kick, snare and hats under a plucked arpeggio in sixteenths and an eighth-note
// bass, in A minor, turning to E major at the end of the loop.
std::vector<float> Level(int rate) {
  const Chord bars[] = {Minor(57), Major(53), Major(60), Major(55),
                        Minor(57), Major(53), Major(55), Major(52)};
  Score s(116.0f, 8, rate);
  const SoundRecipe pluck = Voice(SoundRecipe::Wave::Square, 0.002f, 0.08f, 0.15f, 0.05f, 0.05f);
  const SoundRecipe bass = Voice(SoundRecipe::Wave::Triangle, 0.004f, 0.1f, 0.7f, 0.05f, 0.32f);
  const SoundRecipe pad = Voice(SoundRecipe::Wave::Saw, 0.3f, 0.5f, 0.6f, 0.5f, 0.03f);
  SoundRecipe kick = Voice(SoundRecipe::Wave::Sine, 0.001f, 0.12f, 0.0f, 0.05f, 0.55f);
  kick.startHz = 150.0f;
  kick.endHz = 45.0f;
  SoundRecipe snare = Voice(SoundRecipe::Wave::Triangle, 0.001f, 0.1f, 0.0f, 0.05f, 0.22f);
  snare.startHz = 230.0f;
  snare.endHz = 170.0f;
  snare.noise = 0.7f;
  const SoundRecipe hat = Voice(SoundRecipe::Wave::Noise, 0.001f, 0.03f, 0.0f, 0.01f, 0.06f);
  for (int b = 0; b < 8; ++b) {
    const Chord& c = bars[b];
    const float at = b * 4.0f;
    for (int n : {c.root, c.third, c.fifth}) s.Note(at, n, 4.2f, pad);
    const int arp[4] = {c.root, c.third, c.fifth, c.root + 12};
    for (int i = 0; i < 16; ++i) s.Note(at + i * 0.25f, arp[(i * 3) % 4] + 12, 0.3f, pluck);
    for (int i = 0; i < 8; ++i)
      s.Note(at + i * 0.5f, c.root - 12 + (i % 4 == 2 ? 12 : 0), 0.45f, bass);
    for (int beat = 0; beat < 4; ++beat) {
      s.Hit(at + beat, 0.35f, kick);
      if (beat % 2 == 1) s.Hit(at + beat, 0.3f, snare);
      s.Hit(at + beat + 0.5f, 0.1f, hat);
    }
  }
  return s.Take(0.6f);
}

}  // namespace

std::shared_ptr<AudioClip> GenerateMusic(MusicKind kind, int sampleRate) {
  auto clip = std::make_shared<AudioClip>();
  clip->sampleRate = sampleRate;
  clip->name = kind == MusicKind::Menu ? "music_menu" : "music_level";
  clip->samples = kind == MusicKind::Menu ? Menu(sampleRate) : Level(sampleRate);
  return clip;
}

AudioClipPtr MusicClip(MusicKind kind) {
  static AudioClipPtr cache[2];
  AudioClipPtr& c = cache[kind == MusicKind::Menu ? 0 : 1];
  if (!c) c = GenerateMusic(kind);
  return c;
}

}  // namespace af
