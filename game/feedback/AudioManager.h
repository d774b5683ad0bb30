#pragma once
// The one persistent sound player: a sound is asked for by its type, looked up in the sound
// table, and played on a free source of a pool that only grows.
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/content/AudioInfo.h"

namespace af {
class AudioSource;
}

class AudioManager : public af::Component {
 public:
  // The persistent instance, or null.
  static AudioManager* Instance() { return instance_.get(); }

  const AudioClipsData* audioClipsData = nullptr;
  std::vector<af::Ref<af::AudioSource>> pool;  // all children of the manager
  std::map<AudioType, int> played;             // sounds started since it woke, by type
  af::Event<bool> onMute;

  // A second manager destroys itself; the first survives scene changes.
  void Awake() override;

  static af::AudioSource* PlayClip(AudioType audioType) { return PlayClip(audioType, 1.0f); }
  // The source used, or null when sound is off or the type has no clips.
  static af::AudioSource* PlayClip(AudioType audioType, float pitch);
  // The first clip of a sound, for a component that plays it on a source of its own (a loop);
  // null when the type has no clips.
  static af::AudioClipPtr LoopClip(AudioType audioType);
  void MuteAll(bool mute);
  void MuteMusic(bool mute);
  // 350 Hz while paused, 22000 Hz otherwise.
  static void SetCutoff(bool pause);

  static constexpr float kPausedCutoff = 350.0f;
  static constexpr float kOpenCutoff = 22000.0f;
  static constexpr int kClipRate = 44100;

 private:
  af::AudioSource* FreeSource();
  const std::vector<af::AudioClipPtr>& ClipsOf(const AudioInfo& info);

  static inline af::Ref<AudioManager> instance_;
  // Queued for synthesis when the manager wakes; a sound played before its clip is in plays
  // silence for the clip's length.
  std::map<AudioType, std::vector<af::AudioClipPtr>> clips_;
  bool muted_ = false;
  std::minstd_rand random_{0x50D};
};
