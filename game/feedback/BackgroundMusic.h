#pragma once
// The persistent music player: one looping generated track, the menu's or the level's.
#include "engine/audio/Music.h"
#include "engine/core/Component.h"

namespace af {
class AudioSource;
}

class BackgroundMusic : public af::Component {
 public:
  static BackgroundMusic* Instance() { return instance_.get(); }

  af::AudioSource* audioSource = nullptr;

  // A second music object destroys itself; the first survives scene changes and starts
  // muted when the player turned music off.
  void Awake() override;
  void Mute(bool mute);
  // Switches to the track of this kind of scene (nothing if it already plays). A track comes
  // back where it was left, so each scene goes on through its track instead of hearing its
  // first bars again.
  void Play(af::MusicKind kind);

 private:
  static inline af::Ref<BackgroundMusic> instance_;
  static int Slot(af::MusicKind kind) { return kind == af::MusicKind::Menu ? 0 : 1; }
  float resumeAt_[2] = {0.0f, 0.0f};  // seconds into each track
  bool hasKind_ = false;
  af::MusicKind kind_ = af::MusicKind::Menu;
};
