#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

namespace af {

AudioMixer* AudioMixer::current_ = nullptr;

AudioMixer::AudioMixer(int sampleRate)
    : sampleRate_(sampleRate > 0 ? sampleRate : 48000), limiter_(sampleRate_) {
  previous_ = current_;
  current_ = this;
  UpdateFilter();
}

AudioMixer::~AudioMixer() {
  // Sources may outlive the mixer (they go with their scene); they just stop.
  for (AudioSource* s : playing_) {
    s->playing_ = false;
    s->mixer_ = nullptr;
    s->playing_clip_.reset();
  }
  if (current_ == this) current_ = previous_;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
  if (name == "cutoff") {
    cutoffHz_ = value;
    UpdateFilter();
    return true;
  }
  log::Warning("Audio mixer has no parameter '{}'.", name);
  return false;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
  if (name == "cutoff") {
    value = cutoffHz_;
    return true;
  }
  return false;
}

void AudioMixer::UpdateFilter() {
  // Kept below Nyquist, where the biquad would blow up; 22000 Hz is then simply "open".
  const double fc = std::clamp<double>(cutoffHz_, 10.0, 0.45 * sampleRate_);
  const double w0 = 2.0 * 3.141592653589793 * fc / sampleRate_;
  const double q = 0.7071067811865476;
  const double alpha = std::sin(w0) / (2.0 * q);
  const double c = std::cos(w0);
  const double a0 = 1.0 + alpha;
  b0_ = (1.0 - c) * 0.5 / a0;
  b1_ = (1.0 - c) / a0;
  b2_ = b0_;
  a1_ = -2.0 * c / a0;
  a2_ = (1.0 - alpha) / a0;
}

void AudioMixer::Add(AudioSource* s) {
  if (s->mixer_ == this) return;
  if (s->mixer_) s->mixer_->Remove(s);
  s->mixer_ = this;
  playing_.push_back(s);
}

void AudioMixer::Remove(AudioSource* s) {
  auto it = std::find(playing_.begin(), playing_.end(), s);
  if (it != playing_.end()) playing_.erase(it);
  s->mixer_ = nullptr;
}

double AudioMixer::Step(const AudioSource& s) const {
  return std::max(0.0f, s.pitch) * static_cast<double>(s.playing_clip_->sampleRate) / sampleRate_;
}

void AudioMixer::Advance(AudioSource& s, size_t frames) {
  const double n = static_cast<double>(s.playing_clip_->frames());
  s.position_ += Step(s) * static_cast<double>(frames);
  if (s.position_ < n) return;
  if (s.loop && n > 0) {
    s.position_ = std::fmod(s.position_, n);
  } else {
    s.playing_ = false;
  }
}

void AudioMixer::Mix(AudioSource& s, float* out, size_t frames) {
  const AudioClip& clip = *s.playing_clip_;
  const float gain = std::clamp(s.volume, 0.0f, 1.0f);
  if (clip.samples.empty() && !clip.pcm16.empty())
    MixFrom(s, clip.pcm16.data(), clip.pcm16.size(), gain / 32767.0f, out, frames);
  else
    MixFrom(s, clip.samples.data(), clip.samples.size(), gain, out, frames);
}

template <class T>
void AudioMixer::MixFrom(AudioSource& s, const T* x, size_t n, float gain, float* out,
                         size_t frames) {
  const double end = static_cast<double>(n);
  const double step = Step(s);
  double pos = s.position_;
  size_t i = 0;
  while (i < frames) {
    if (pos >= end) {
      if (!s.loop || n == 0) {
        s.playing_ = false;
        break;
      }
      pos = std::fmod(pos, end);
    }
    // A run of samples whose right neighbour is surely inside the clip needs no checks
    // (one sample of margin against rounding in the running position).
    const double room = end - 1.0 - pos;
    size_t run = frames - i;
    if (step > 0.0)
      run = room > 0.0 ? std::min(run, static_cast<size_t>(room / step)) : 0;
    else if (room <= 0.0)
      run = 0;
    run = run > 0 ? run - 1 : 0;
    if (run > 0) {
      // Fixed point 32.32 inside the run: integer steps are much cheaper than converting
      // a double to an index every sample.
      uint64_t fp = static_cast<uint64_t>(pos * 4294967296.0);
      const uint64_t fstep = static_cast<uint64_t>(step * 4294967296.0);
      for (size_t e = i + run; i < e; ++i, fp += fstep) {
        const size_t k = static_cast<size_t>(fp >> 32);
        const float frac = static_cast<float>(fp & 0xFFFFFFFFu) * (1.0f / 4294967296.0f);
        const float a = static_cast<float>(x[k]), b = static_cast<float>(x[k + 1]);
        out[i] += gain * (a + (b - a) * frac);
      }
      pos = static_cast<double>(fp) / 4294967296.0;
    }
    if (i == frames) break;
    // One sample near the end of the clip, where the neighbour may wrap or be silence.
    if (pos >= end) continue;
    const size_t k = static_cast<size_t>(pos);
    const float frac = static_cast<float>(pos - static_cast<double>(k));
    const float a = static_cast<float>(x[k]);
    const float b = static_cast<float>(k + 1 < n ? x[k + 1] : (s.loop ? x[0] : T{}));
    out[i++] += gain * (a + (b - a) * frac);
    pos += step;
  }
  s.position_ = pos;
  if (s.playing_ && !s.loop && pos >= end) s.playing_ = false;
}

void AudioMixer::Render(float* out, size_t frames) {
  if (out) std::fill(out, out + frames, 0.0f);
  for (size_t i = 0; i < playing_.size();) {
    AudioSource& s = *playing_[i];
    // A clip still being rendered plays as silence of its own length, so a sound ends when
    // it would have whether or not the worker was quick.
    if (!out || s.mute || !s.playing_clip_->ready()) {
      Advance(s, frames);
    } else {
      Mix(s, out, frames);
    }
    if (s.playing_) {
      ++i;
      continue;
    }
    // Ended: drop it here rather than through Stop(), which would search the list.
    s.mixer_ = nullptr;
    s.playing_clip_.reset();
    s.position_ = 0.0;
    playing_[i] = playing_.back();
    playing_.pop_back();
  }
  rendered_ += static_cast<double>(frames);
  if (!out) {
    // Nothing was heard: the limiter's delay holds no samples of it.
    limiter_.Reset();
    return;
  }
  double z1 = z1_, z2 = z2_;
  float peak = meter_.peak;
  uint64_t over = 0;
  for (size_t i = 0; i < frames; ++i) {
    const double xin = out[i];
    const double y = b0_ * xin + z1;
    z1 = b1_ * xin - a1_ * y + z2;
    z2 = b2_ * xin - a2_ * y;
    out[i] = static_cast<float>(y);
    const float a = std::abs(out[i]);
    peak = std::max(peak, a);
    if (a >= 1.0f) ++over;
  }
  z1_ = z1;
  z2_ = z2;
  limiter_.Process(out, frames);
  uint64_t fullScale = 0;
  for (size_t i = 0; i < frames; ++i) {
    if (std::abs(out[i]) >= 1.0f) ++fullScale;
    out[i] = std::clamp(out[i], -1.0f, 1.0f);
  }
  meter_.samples += frames;
  meter_.fullScale += fullScale;
  meter_.over += over;
  meter_.limited = limiter_.limitedSamples();
  meter_.peak = peak;
}

}  // namespace af
