/*
 * Keeps one looping source across scenes and swaps its clip between two tracks, remembering the
 * position of the one it leaves. Mute only silences the source, so the track and its position are
 * kept.
 */
#include "game/feedback/BackgroundMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"

using DataManagement::DataManager;
using DataManagement::PDM;

void BackgroundMusic::Awake() {
  if (instance_ && instance_.get() != this) {
    af::Destroy(&gameObject());
    return;
  }
  instance_ = this;
  gameObject().scene().runtime().DontDestroyOnLoad(&gameObject());
  if (!audioSource) audioSource = GetComponent<af::AudioSource>();
  if (!audioSource) audioSource = gameObject().AddComponent<af::AudioSource>();
  audioSource->loop = true;
  audioSource->volume = 0.5f;
  audioSource->mute = !DataManager<PDM>::Data().settings_music_on;
}

void BackgroundMusic::Mute(bool mute) {
  if (audioSource) audioSource->mute = mute;
}

void BackgroundMusic::Play(af::MusicKind kind) {
  if (!audioSource) return;
  if (hasKind_ && kind_ == kind && audioSource->isPlaying()) return;
  // Saved before the clip is swapped, while time() still belongs to the old track: a menu track
  // left at 12 seconds resumes at 12. hasKind_ keeps the initial kind_ from passing for a track
  // already chosen.
  if (hasKind_ && audioSource->isPlaying()) resumeAt_[Slot(kind_)] = audioSource->time();
  hasKind_ = true;
  kind_ = kind;
  audioSource->clip = af::MusicClip(kind);
  audioSource->Play();
  audioSource->SetTime(resumeAt_[Slot(kind)]);
}
