#pragma once
// Plays one clip at a time through the current mixer. A source plays while its component is
// enabled and its object active; disabling either stops it.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace af {

class AudioMixer;

class AudioSource : public Component {
 public:
  ~AudioSource() override;

  AudioClipPtr clip;
  float volume = 1.0f;  // 0..1
  float pitch = 1.0f;   // playback rate: 2 is an octave up and half as long; 0 holds still
  bool mute = false;    // silent, but time runs on: isPlaying() ends when it would have
  bool loop = false;

  // Starts `clip` from its beginning (again, if it was playing).
  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  // Seconds into the playing clip, at the clip's own rate.
  float time() const;
  // Moves a playing source to `seconds` into its clip (wrapped into a looping clip, else
  // clamped to its end, where it stops).
  void SetTime(float seconds);

  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }

 private:
  friend class AudioMixer;
  AudioMixer* mixer_ = nullptr;
  AudioClipPtr playing_clip_;  // kept alive while it plays, even if `clip` changes
  double position_ = 0.0;      // in samples of the clip
  bool playing_ = false;
};

}  // namespace af
