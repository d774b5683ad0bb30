/*
 * Sets up a source's playback state, which the mixer then advances on each render while the source
 * is in its list.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace af {

AudioSource::~AudioSource() {
  // The mixer holds a raw pointer, so it must let go of this source first.
  if (mixer_) mixer_->Remove(this);
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    log::Warning("Can't play a disabled audio source on '{}'.", gameObject().name);
    return;
  }
  if (!clip) {
    Stop();
    return;
  }
  AudioMixer* mixer = AudioMixer::Current();
  if (!mixer) {
    log::Debug("No audio mixer: '{}' stays silent.", clip->name);
    return;
  }
  playing_clip_ = clip;
  position_ = 0.0;
  playing_ = true;
  // Adds nothing if this mixer already holds the source: a replay just restarts from the reset
  // position.
  mixer->Add(this);
}

void AudioSource::Stop() {
  if (mixer_) mixer_->Remove(this);
  playing_ = false;
  playing_clip_.reset();
  position_ = 0.0;
}

void AudioSource::SetTime(float seconds) {
  if (!playing_ || !playing_clip_ || playing_clip_->sampleRate <= 0) return;
  const double n = static_cast<double>(playing_clip_->frames());
  double at = std::max(0.0, static_cast<double>(seconds) * playing_clip_->sampleRate);
  // In a 3 s loop, 7 s lands at 1 s; without looping, the next render ends the source.
  at = loop && n > 0 ? std::fmod(at, n) : std::min(at, n);
  position_ = at;
}

float AudioSource::time() const {
  if (!playing_ || !playing_clip_ || playing_clip_->sampleRate <= 0) return 0.0f;
  return static_cast<float>(position_ / playing_clip_->sampleRate);
}

}  // namespace af
