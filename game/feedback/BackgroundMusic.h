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
  // Switches to the track of this kind of scene (nothing if it already plays).
  void Play(af::MusicKind kind);

 private:
  static inline af::Ref<BackgroundMusic> instance_;
  bool hasKind_ = false;
  af::MusicKind kind_ = af::MusicKind::Menu;
};
