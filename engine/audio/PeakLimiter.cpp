#include "engine/audio/PeakLimiter.h"

#include <algorithm>
#include <cmath>

namespace af {

PeakLimiter::PeakLimiter(int sampleRate, float ceiling)
    : ceiling_(std::clamp(ceiling, 0.01f, 1.0f)),
      window_(
          std::max<size_t>(1, static_cast<size_t>(std::lround(kLookaheadSeconds * sampleRate)))),
      releaseStep_(static_cast<float>(1.0 - std::exp(-1.0 / (kReleaseSeconds * sampleRate)))) {
  Reset();
}

void PeakLimiter::Reset() {
  n_ = 0;
  delay_.assign(window_, 0.0f);
  queue_.assign(window_, Held{0, 1.0f});
  head_ = size_ = 0;
  released_ = 1.0f;
  ramp_.assign(window_, 1.0f);
  rampSum_ = static_cast<double>(window_);
  rampBelow_ = 0;
  gain_ = 1.0f;
}

void PeakLimiter::Process(float* x, size_t n) {
  const size_t w = window_;
  for (size_t i = 0; i < n; ++i, ++n_) {
    const float in = x[i];
    const float a = std::abs(in);
    // The gain this sample needs on its own.
    const float need = a > ceiling_ ? ceiling_ / a : 1.0f;

    // Smallest need over the last w samples: the one that left the window goes from the
    // front, larger ones from the back.
    if (size_ > 0 && queue_[head_].at + w <= n_) {
      head_ = (head_ + 1) % w;
      --size_;
    }
    while (size_ > 0 && queue_[(head_ + size_ - 1) % w].gain >= need) --size_;
    queue_[(head_ + size_) % w] = {n_, need};
    ++size_;
    const float held = queue_[head_].gain;

    // Down at once to the held gain, back up slowly; the tail of the recovery snaps open.
    float r = released_ + (1.0f - released_) * releaseStep_;
    if (r > 1.0f - 1e-6f) r = 1.0f;
    released_ = std::min(r, held);

    // A moving average over the window turns the steps into ramps; since every gain in the
    // window is at most the need of the sample leaving the delay now, so is their average.
    const size_t slot = n_ % w;
    const float old = ramp_[slot];
    ramp_[slot] = released_;
    rampBelow_ += (released_ < 1.0f ? 1 : 0);
    rampBelow_ -= (old < 1.0f ? 1 : 0);
    if (rampBelow_ == 0) {
      rampSum_ = static_cast<double>(w);  // open: exactly, whatever rounding gathered
      gain_ = 1.0f;
    } else {
      rampSum_ += static_cast<double>(released_) - old;
      gain_ = static_cast<float>(rampSum_ / static_cast<double>(w));
    }

    delay_[slot] = in;
    const float out = delay_[(n_ + 1) % w];
    if (gain_ < 1.0f) {
      if (gain_ < 0.999f) ++limited_;
      x[i] = out * gain_;
    } else {
      x[i] = out;
    }
  }
}

}  // namespace af
