#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace af {

namespace {

constexpr double kTwoPi = 6.283185307179586;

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

double Wave(SoundRecipe::Wave w, double phase, double dphase, double white) {
  switch (w) {
    case SoundRecipe::Wave::Sine:
      return std::sin(kTwoPi * phase);
    case SoundRecipe::Wave::Square: {
      double v = phase < 0.5 ? 1.0 : -1.0;
      v += PolyBlep(phase, dphase);
      v -= PolyBlep(std::fmod(phase + 0.5, 1.0), dphase);
      return v;
    }
    case SoundRecipe::Wave::Triangle:
      // Starts at 0 and rises, like the sine.
      return 4.0 * std::abs(std::fmod(phase + 0.75, 1.0) - 0.5) - 1.0;
    case SoundRecipe::Wave::Saw:
      return 2.0 * phase - 1.0 - PolyBlep(phase, dphase);
    case SoundRecipe::Wave::Noise:
      return white;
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

}  // namespace

void SynthesizeInto(const SoundRecipe& r, int sampleRate, uint32_t seed, float* out, size_t outSize,
                    size_t start, float gain) {
  if (sampleRate <= 0 || r.duration <= 0.0f || outSize == 0) return;
  const size_t n = static_cast<size_t>(std::lround(static_cast<double>(r.duration) * sampleRate));
  const double f0 = std::max(1.0f, r.startHz);
  const double f1 = std::max(1.0f, r.endHz);
  const double logRatio = std::log(f1 / f0);
  const double noise = std::clamp(r.noise, 0.0f, 1.0f);
  const double volume = std::clamp(r.volume, 0.0f, 1.0f) * gain;
  uint32_t state = seed ? seed : 0x9E3779B9u;
  double phase = 0.0;
  // Exponential sweep: equal musical intervals in equal times, one factor per sample.
  const double sweep = std::exp(logRatio / (static_cast<double>(r.duration) * sampleRate));
  double glide = f0;
  size_t at = start % outSize;
  for (size_t i = 0; i < n; ++i, glide *= sweep) {
    const double t = static_cast<double>(i) / sampleRate;
    double f = glide;
    if (r.vibratoHz > 0.0f && r.vibratoDepth != 0.0f)
      f *= 1.0 + r.vibratoDepth * std::sin(kTwoPi * r.vibratoHz * t);
    const double dphase = std::clamp(f / sampleRate, 0.0, 0.5);
    // xorshift32: cheap, and the same noise for the same seed.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    const double white = static_cast<double>(state) / 2147483648.0 - 1.0;
    double v = Wave(r.wave, phase, dphase, white);
    if (r.wave != SoundRecipe::Wave::Noise && noise > 0.0) v = (1.0 - noise) * v + noise * white;
    out[at] += static_cast<float>(v * Envelope(r, t) * volume);
    phase += dphase;
    phase -= std::floor(phase);
    if (++at == outSize) at = 0;
  }
}

std::shared_ptr<AudioClip> SynthesizeClip(const SoundRecipe& r, int sampleRate, uint32_t seed) {
  auto clip = std::make_shared<AudioClip>();
  clip->sampleRate = sampleRate;
  if (sampleRate <= 0 || r.duration <= 0.0f) return clip;
  clip->samples.assign(
      static_cast<size_t>(std::lround(static_cast<double>(r.duration) * sampleRate)), 0.0f);
  SynthesizeInto(r, sampleRate, seed, clip->samples.data(), clip->samples.size(), 0);
  return clip;
}

}  // namespace af
