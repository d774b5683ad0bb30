#include "engine/audio/Music.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

#include "engine/audio/Synth.h"
#include "engine/audio/SynthQueue.h"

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

// Places notes on a beat grid of a loop buffer (`out`, made the loop's length).
class Score {
 public:
  Score(float bpm, int bars, int sampleRate, std::vector<float>& out)
      : beat_(60.0f / bpm), rate_(sampleRate), out_(out) {
    out_.assign(LoopSamples(bpm, bars, sampleRate), 0.0f);
  }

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

  void Normalize(float peak) {
    float m = 0.0f;
    for (float v : out_) m = std::max(m, std::abs(v));
    if (m > 0.0f)
      for (float& v : out_) v *= peak / m;
  }

  static size_t LoopSamples(float bpm, int bars, int rate) {
    return static_cast<size_t>(std::lround(bars * 4 * 60.0 / bpm * rate));
  }

 private:
  float beat_;
  int rate_;
  std::vector<float>& out_;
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

// A track's sections as combinations of a chord progression and a texture, in a fixed
// seeded order: the first is combination 0 (the track's plain statement), and no combination
// comes twice.
std::vector<int> SectionOrder(uint32_t seed, int combinations, int count) {
  std::vector<int> rest;
  for (int i = 1; i < combinations; ++i) rest.push_back(i);
  for (size_t i = rest.size(); i > 1; --i) {
    seed = seed * 1664525u + 1013904223u;
    std::swap(rest[i - 1], rest[(seed >> 8) % i]);
  }
  std::vector<int> order{0};
  order.insert(order.end(), rest.begin(), rest.begin() + std::min<size_t>(rest.size(), count - 1));
  return order;
}

constexpr float kMenuBpm = 84.0f;
constexpr int kMenuSections = 5;
constexpr float kLevelBpm = 116.0f;
constexpr int kLevelSections = 7;
constexpr int kBarsPerSection = 8;

bool Stopped(const std::atomic<bool>* stop) {
  return stop && stop->load(std::memory_order_relaxed);
}

// Calm, in C major: a soft pad over a slow bass, with a bell that plays arpeggios in one of a
// few shapes, a slow tune, or rests; sections follow each other in a seeded order.
void Menu(int rate, const std::atomic<bool>* stop, std::vector<float>& out) {
  const Chord progressions[][8] = {
      {Major(60), Minor(57), Major(53), Major(55), Major(60), Minor(64), Major(53), Major(55)},
      {Major(53), Major(55), Minor(64), Minor(57), Major(53), Major(55), Major(60), Major(60)},
      {Minor(57), Major(53), Major(60), Major(55), Minor(57), Major(53), Major(55), Major(55)},
      {Major(60), Major(53), Minor(57), Major(55), Major(60), Major(53), Major(55), Major(60)},
  };
  // Bell shapes over a bar: chord-tone indices (0 root, 1 third, 2 fifth, 3 octave), -1 rests.
  const int shapes[][8] = {
      {0, 1, 2, 1, 3, 2, 1, 2},
      {0, 2, 3, 2, 1, 2, 3, 2},
      {3, 2, 1, 0, 1, 2, 3, 2},
      {0, -1, 2, -1, 3, -1, 2, 1},
  };
  Score s(kMenuBpm, kMenuSections * kBarsPerSection, rate, out);
  SoundRecipe pad = Voice(SoundRecipe::Wave::Triangle, 0.4f, 0.6f, 0.7f, 0.8f, 0.10f);
  pad.vibratoHz = 4.5f;
  pad.vibratoDepth = 0.003f;
  const SoundRecipe bell = Voice(SoundRecipe::Wave::Sine, 0.004f, 0.25f, 0.25f, 0.2f, 0.16f);
  const SoundRecipe tune = Voice(SoundRecipe::Wave::Triangle, 0.02f, 0.3f, 0.5f, 0.3f, 0.14f);
  const SoundRecipe bass = Voice(SoundRecipe::Wave::Triangle, 0.01f, 0.3f, 0.6f, 0.3f, 0.30f);
  const std::vector<int> order = SectionOrder(0x4D454E55u, 4 * 6, kMenuSections);
  for (int section = 0; section < kMenuSections; ++section) {
    const Chord* bars = progressions[order[section] % 4];
    // 0..3: a bell shape; 4: a tune of long notes; 5: the pad and bass alone, a breath.
    const int texture = order[section] / 4;
    for (int b = 0; b < kBarsPerSection; ++b) {
      if (Stopped(stop)) return;  // the clip is dropped anyway
      const Chord& c = bars[b];
      const int tones[4] = {c.root, c.third, c.fifth, c.root + 12};
      const float at = (section * kBarsPerSection + b) * 4.0f;
      for (int n : {c.root, c.third, c.fifth}) s.Note(at, n, 4.6f, pad);
      if (texture < 4) {
        for (int i = 0; i < 8; ++i)
          if (const int t = shapes[texture][i]; t >= 0)
            s.Note(at + i * 0.5f, tones[t] + 12, 0.9f, bell);
      } else if (texture == 4) {
        // Two notes a bar, stepping through the chord: a slow tune an octave up.
        s.Note(at, tones[(b + 2) % 4] + 12, 1.9f, tune);
        s.Note(at + 2.0f, tones[(b * 3 + 1) % 4] + 12, 1.9f, tune);
      }
      s.Note(at, c.root - 12, 1.8f, bass);
      if (texture != 5 || b % 2 == 1) s.Note(at + 2.0f, c.root - 12, 1.8f, bass);
    }
  }
  s.Normalize(0.6f);
}

// Driving, in A minor: kick, snare and hats under a plucked arpeggio in sixteenths and an
// eighth-note bass. Sections in a seeded order bring a lead line, a breakdown without the
// kick, or a second arpeggio pattern, and each ends on a snare fill.
void Level(int rate, const std::atomic<bool>* stop, std::vector<float>& out) {
  const Chord progressions[][8] = {
      {Minor(57), Major(53), Major(60), Major(55), Minor(57), Major(53), Major(55), Major(52)},
      {Minor(57), Major(55), Major(53), Major(52), Minor(57), Major(55), Major(53), Major(52)},
      {Major(53), Major(55), Minor(57), Minor(57), Major(53), Major(55), Major(52), Major(52)},
      {Minor(57), Minor(62), Major(60), Major(55), Minor(57), Minor(62), Major(53), Major(52)},
  };
  Score s(kLevelBpm, kLevelSections * kBarsPerSection, rate, out);
  const SoundRecipe pluck = Voice(SoundRecipe::Wave::Square, 0.002f, 0.08f, 0.15f, 0.05f, 0.05f);
  const SoundRecipe bass = Voice(SoundRecipe::Wave::Triangle, 0.004f, 0.1f, 0.7f, 0.05f, 0.32f);
  const SoundRecipe pad = Voice(SoundRecipe::Wave::Saw, 0.3f, 0.5f, 0.6f, 0.5f, 0.03f);
  SoundRecipe lead = Voice(SoundRecipe::Wave::Saw, 0.01f, 0.15f, 0.5f, 0.1f, 0.09f);
  lead.vibratoHz = 5.5f;
  lead.vibratoDepth = 0.006f;
  SoundRecipe kick = Voice(SoundRecipe::Wave::Sine, 0.001f, 0.12f, 0.0f, 0.05f, 0.55f);
  kick.startHz = 150.0f;
  kick.endHz = 45.0f;
  SoundRecipe snare = Voice(SoundRecipe::Wave::Triangle, 0.001f, 0.1f, 0.0f, 0.05f, 0.22f);
  snare.startHz = 230.0f;
  snare.endHz = 170.0f;
  snare.noise = 0.7f;
  SoundRecipe hat = Voice(SoundRecipe::Wave::Noise, 0.001f, 0.03f, 0.0f, 0.01f, 0.05f);
  hat.startHz = hat.endHz = 8000.0f;
  hat.resonance = 0.8f;
  const std::vector<int> order = SectionOrder(0x4C45564Cu, 4 * 4, kLevelSections);
  for (int section = 0; section < kLevelSections; ++section) {
    const Chord* bars = progressions[order[section] % 4];
    // 0: the groove; 1: with a lead; 2: a breakdown (no kick, half the arpeggio); 3: a second
    // arpeggio pattern with the lead.
    const int texture = order[section] / 4;
    const bool breakdown = texture == 2;
    const bool withLead = texture == 1 || texture == 3;
    for (int b = 0; b < kBarsPerSection; ++b) {
      if (Stopped(stop)) return;  // the clip is dropped anyway
      const Chord& c = bars[b];
      const float at = (section * kBarsPerSection + b) * 4.0f;
      for (int n : {c.root, c.third, c.fifth}) s.Note(at, n, 4.2f, pad);
      const int arp[4] = {c.root, c.third, c.fifth, c.root + 12};
      for (int i = 0; i < 16; ++i) {
        if (breakdown && i % 2 == 1) continue;
        const int k = texture == 3 ? (i % 8 < 4 ? i % 4 : 3 - i % 4) : (i * 3) % 4;
        s.Note(at + i * 0.25f, arp[k] + 12, 0.3f, pluck);
      }
      for (int i = 0; i < 8; ++i) {
        if (breakdown && i % 2 == 1) continue;
        s.Note(at + i * 0.5f, c.root - 12 + (i % 4 == 2 ? 12 : 0), 0.45f, bass);
      }
      if (withLead) {
        // A dotted rhythm on chord tones two octaves up, answering itself every other bar.
        const int tones[3] = {arp[2], arp[1], arp[3]};
        s.Note(at, tones[b % 3] + 12, 1.4f, lead);
        s.Note(at + 1.5f, tones[(b + 1) % 3] + 12, 1.0f, lead);
        s.Note(at + 2.5f, (b % 2 ? arp[0] : arp[2]) + 12, 1.4f, lead);
      }
      const bool lastBar = b == kBarsPerSection - 1;
      for (int beat = 0; beat < 4; ++beat) {
        if (!breakdown) s.Hit(at + beat, 0.35f, kick);
        if (lastBar && beat >= 2) {
          for (int i = 0; i < 4; ++i) s.Hit(at + beat + i * 0.25f, 0.2f, snare);  // the fill
        } else if (beat % 2 == 1) {
          s.Hit(at + beat, 0.3f, snare);
        }
        s.Hit(at + beat + 0.5f, 0.1f, hat);
        if (breakdown) s.Hit(at + beat + 0.25f, 0.08f, hat);
      }
    }
  }
  s.Normalize(0.6f);
}

const char* MusicName(MusicKind kind) {
  return kind == MusicKind::Menu ? "music_menu" : "music_level";
}

}  // namespace

size_t MusicSamples(MusicKind kind, int rate) {
  return kind == MusicKind::Menu
             ? Score::LoopSamples(kMenuBpm, kMenuSections * kBarsPerSection, rate)
             : Score::LoopSamples(kLevelBpm, kLevelSections * kBarsPerSection, rate);
}

std::shared_ptr<AudioClip> GenerateMusic(MusicKind kind, int sampleRate) {
  auto clip = std::make_shared<AudioClip>();
  clip->sampleRate = sampleRate;
  clip->name = MusicName(kind);
  if (kind == MusicKind::Menu)
    Menu(sampleRate, nullptr, clip->samples);
  else
    Level(sampleRate, nullptr, clip->samples);
  return clip;
}

AudioClipPtr MusicClip(MusicKind kind) {
  // Both tracks stay once made: scenes switch between them at every level.
  static AudioClipPtr cache[2];
  AudioClipPtr& c = cache[kind == MusicKind::Menu ? 0 : 1];
  if (!c) {
    constexpr int kRate = 22050;
    c = SynthQueue::Shared().Enqueue(
        MusicName(kind), kRate, MusicSamples(kind, kRate),
        [kind](std::vector<float>& out, const std::atomic<bool>& stop) {
          if (kind == MusicKind::Menu)
            Menu(kRate, &stop, out);
          else
            Level(kRate, &stop, out);
        },
        /*sixteenBit=*/true);
  }
  return c;
}

}  // namespace af
