#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace af {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 2.0 * kPi;
constexpr double kHalfPi = 0.5 * kPi;
// Uniform white noise in -1..1 has a power of 1/3: scaled to unit power before filtering,
// and the filtered noise comes out at an RMS of kNoiseLevel (peaks near full scale).
const double kWhiteToUnit = std::sqrt(3.0);
constexpr double kNoiseLevel = 0.35;

// Smooths the jump of a square or saw over one sample, so high notes don't alias into hiss.
double PolyBlep(double t, double dt) {
  if (dt <= 0.0) return 0.0;
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// `phase` in 0..1; a shifted phase wraps by subtraction, much cheaper than fmod per sample.
double Wrap(double p) {
  return p >= 1.0 ? p - 1.0 : p;
}

double Wave(SoundRecipe::Wave w, double phase, double dphase) {
  switch (w) {
    case SoundRecipe::Wave::Sine:
      return std::sin(kTwoPi * phase);
    case SoundRecipe::Wave::Square: {
      double v = phase < 0.5 ? 1.0 : -1.0;
      v += PolyBlep(phase, dphase);
      v -= PolyBlep(Wrap(phase + 0.5), dphase);
      return v;
    }
    case SoundRecipe::Wave::Triangle:
      // Starts at 0 and rises, like the sine.
      return 4.0 * std::abs(Wrap(phase + 0.75) - 0.5) - 1.0;
    case SoundRecipe::Wave::Saw:
      return 2.0 * phase - 1.0 - PolyBlep(phase, dphase);
    case SoundRecipe::Wave::Noise:
      break;  // filtered by the caller
  }
  return 0.0;
}

// Attack to 1, decay to the sustain level, and a linear fade over the last `release` seconds
// from wherever the level stands then.
double Envelope(const SoundRecipe& r, double t) {
  const double a = std::max(0.0f, r.attack);
  const double d = std::max(0.0f, r.decay);
  const double s = std::clamp(r.sustain, 0.0f, 1.0f);
  double level;
  if (t < a) {
    level = t / a;
  } else if (t < a + d) {
    level = 1.0 - (1.0 - s) * (t - a) / d;
  } else {
    level = s;
  }
  const double rel = std::max(0.0f, r.release);
  const double left = r.duration - t;
  if (rel > 0.0 && left < rel) level *= std::max(0.0, left / rel);
  return level;
}

// A trapezoidal (zero-delay feedback) state-variable filter: stable at any cut-off, so it can move
// every sample with the sweep.
struct Svf {
  double ic1 = 0.0, ic2 = 0.0;
  // One sample of `x` through the filter at `fc` Hz (clamped to what the rate allows), scaled
  // so white noise keeps the same loudness wherever the filter stands.
  double Step(double x, double fc, double q, SoundRecipe::Filter mode, int sampleRate) {
    const double nyquist = 0.5 * sampleRate;
    fc = std::clamp(fc, 20.0, 0.45 * sampleRate);
    const double k = 1.0 / q;
    const double g = std::tan(kPi * fc / sampleRate);
    const double a1 = 1.0 / (1.0 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = x - ic2;
    const double v1 = a1 * ic1 + a2 * v3;
    const double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2.0 * v1 - ic1;
    ic2 = 2.0 * v2 - ic2;
    // Noise-equivalent bandwidths: a two-pole low-pass passes pi/2 * Q * fc, the unity-peak
    // band-pass pi/2 * fc / Q.
    const bool low = mode == SoundRecipe::Filter::LowPass;
    const double bandwidth = low ? kHalfPi * q * fc : kHalfPi * fc / q;
    const double passed = std::min(1.0, bandwidth / nyquist);
    return (low ? v2 : k * v1) / std::sqrt(passed);
  }
};

// One pass of one voice (no notes, no layers).
void RenderVoice(const SoundRecipe& r, int sampleRate, uint32_t seed, float* out, size_t outSize,
                 size_t start, double gain) {
  const size_t n = static_cast<size_t>(std::lround(static_cast<double>(r.duration) * sampleRate));
  if (n == 0) return;
  const double f0 = std::max(1.0f, r.startHz);
  const double f1 = std::max(1.0f, r.endHz);
  const double logRatio = std::log(f1 / f0);
  const double noise = std::clamp(r.noise, 0.0f, 1.0f);
  const double volume = std::clamp(r.volume, 0.0f, 1.0f) * gain;
  const double q = std::clamp(r.resonance, 0.1f, 30.0f);
  const bool filtered = r.wave == SoundRecipe::Wave::Noise;
  Svf svf;
  uint32_t state = seed ? seed : 0x9E3779B9u;
  double phase = 0.0;
  // Exponential sweep: equal musical intervals in equal times, one factor per sample.
  const double sweep = std::exp(logRatio / (static_cast<double>(r.duration) * sampleRate));
  double glide = f0;
  // The vibrato's sine by rotating a unit vector one step a sample: no sin() per sample.
  const bool vibrato = r.vibratoHz > 0.0f && r.vibratoDepth != 0.0f;
  const double w = kTwoPi * r.vibratoHz / sampleRate;
  const double rc = std::cos(w), rs = std::sin(w);
  double ls = 0.0, lc = 1.0;
  size_t at = start % outSize;
  for (size_t i = 0; i < n; ++i, glide *= sweep) {
    const double t = static_cast<double>(i) / sampleRate;
    double f = glide;
    if (vibrato) {
      f *= 1.0 + r.vibratoDepth * ls;
      const double next = ls * rc + lc * rs;
      lc = lc * rc - ls * rs;
      ls = next;
    }
    const double dphase = std::clamp(f / sampleRate, 0.0, 0.5);
    // xorshift32: cheap, and the same noise for the same seed.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    const double white = static_cast<double>(state) / 2147483648.0 - 1.0;
    double v;
    if (filtered) {
      v = kNoiseLevel * svf.Step(white * kWhiteToUnit, f, q, r.filter, sampleRate);
    } else {
      v = Wave(r.wave, phase, dphase);
      if (noise > 0.0) v = (1.0 - noise) * v + noise * white;
    }
    out[at] += static_cast<float>(v * Envelope(r, t) * volume);
    phase += dphase;
    phase = Wrap(phase);  // dphase is at most 0.5
    if (++at == outSize) at = 0;
  }
}

size_t Samples(double seconds, int sampleRate) {
  return seconds > 0.0 ? static_cast<size_t>(std::lround(seconds * sampleRate)) : 0;
}

// Seeds of the notes and layers of a voice: distinct, so layered noise doesn't cancel or double.
uint32_t Derive(uint32_t seed, uint32_t part) {
  uint32_t h = seed * 0x9E3779B1u + part * 0x85EBCA77u + 1u;
  h ^= h >> 15;
  return h ? h : 1u;
}

void RenderSound(const SoundRecipe& r, int sampleRate, uint32_t seed, float* out, size_t outSize,
                 size_t start, double gain, int depth) {
  if (depth > kMaxSoundLayerDepth) return;
  const size_t at = start + Samples(r.delay, sampleRate);
  if (r.notes.empty()) {
    RenderVoice(r, sampleRate, seed, out, outSize, at, gain);
  } else {
    SoundRecipe note = r;
    for (size_t i = 0; i < r.notes.size(); ++i) {
      const double shift = std::exp2(r.notes[i] / 12.0);
      note.startHz = static_cast<float>(r.startHz * shift);
      note.endHz = static_cast<float>(r.endHz * shift);
      RenderVoice(note, sampleRate, Derive(seed, static_cast<uint32_t>(i) + 1000u), out, outSize,
                  at + Samples(i * static_cast<double>(r.noteStep), sampleRate), gain);
    }
  }
  for (size_t k = 0; k < r.layers.size(); ++k)
    RenderSound(r.layers[k], sampleRate, Derive(seed, static_cast<uint32_t>(k) + 1u), out, outSize,
                at, gain, depth + 1);
}

size_t SoundSamplesAt(const SoundRecipe& r, int sampleRate, int depth) {
  if (sampleRate <= 0 || depth > kMaxSoundLayerDepth) return 0;
  const size_t at = Samples(r.delay, sampleRate);
  const size_t voice = Samples(r.duration, sampleRate);
  size_t end = 0;
  if (voice > 0) {
    const size_t notes = r.notes.empty() ? 1 : r.notes.size();
    end = at + Samples((notes - 1) * static_cast<double>(r.noteStep), sampleRate) + voice;
  }
  for (const SoundRecipe& l : r.layers) {
    const size_t layer = SoundSamplesAt(l, sampleRate, depth + 1);
    if (layer > 0) end = std::max(end, at + layer);
  }
  return end;
}

}  // namespace

size_t SoundSamples(const SoundRecipe& r, int sampleRate) {
  return SoundSamplesAt(r, sampleRate, 0);
}

void SynthesizeInto(const SoundRecipe& r, int sampleRate, uint32_t seed, float* out, size_t outSize,
                    size_t start, float gain) {
  if (sampleRate <= 0 || outSize == 0) return;
  RenderSound(r, sampleRate, seed, out, outSize, start, gain, 0);
}

void RenderSamples(const SoundRecipe& r, int sampleRate, uint32_t seed, float* out, size_t size) {
  if (size == 0) return;
  SynthesizeInto(r, sampleRate, seed, out, size, 0);
  // Layers and filtered noise can add up past full scale; the clip is scaled back rather than
  // clipped by the mixer.
  float peak = 0.0f;
  for (size_t i = 0; i < size; ++i) peak = std::max(peak, std::abs(out[i]));
  if (peak > 1.0f)
    for (size_t i = 0; i < size; ++i) out[i] *= 0.99f / peak;
}

std::vector<float> RenderSamples(const SoundRecipe& r, int sampleRate, uint32_t seed) {
  std::vector<float> x(SoundSamples(r, sampleRate), 0.0f);
  RenderSamples(r, sampleRate, seed, x.data(), x.size());
  return x;
}

std::shared_ptr<AudioClip> SynthesizeClip(const SoundRecipe& r, int sampleRate, uint32_t seed) {
  auto clip = std::make_shared<AudioClip>();
  clip->sampleRate = sampleRate;
  clip->samples = RenderSamples(r, sampleRate, seed);
  return clip;
}

}  // namespace af
