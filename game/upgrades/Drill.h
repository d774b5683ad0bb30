#pragma once
// A drill: dropped from the top of the view, it falls and grinds everything in a box under
// its bit every 0.16 s, so it sinks through the rock as the rock breaks. Its grinding loop is
// heard only while it hits something, and never while the game is paused.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace af {
class AudioSource;
class BoxCollider;
class Rigidbody;
class SpriteRenderer;
class Transform;
}  // namespace af

class Drill : public af::Component {
 public:
  af::Rigidbody* rb = nullptr;  // kinematic until the drill is released
  af::Transform* DamagePoint = nullptr;
  af::SpriteRenderer* DrillCoreSpriteRenderer = nullptr;
  af::AudioSource* audioSource = nullptr;
  af::BoxCollider* _boxCollider = nullptr;  // the body
  af::BoxCollider* boxCollider = nullptr;   // its place and width define the grinding box
  uint32_t layerMask = 0;
  float worldSize = 0.8f;

  float damage = 1.0f;
  bool isUltimate = false;
  bool started = false;
  float t = 0.0f;
  float soundFloat = 0.0f;
  float volumeMultiplier = 1.0f;
  bool removing = false;

  static constexpr float kGrindInterval = 0.16f;
  static constexpr float kUnitFactor = 5.0f;
  static constexpr float kVolume = 0.35f;
  static constexpr float kSoundHold = 0.6f;
  // The lowest a drill goes, above the bottom of the view (clear of the slot strip).
  static constexpr float kAboveViewBottom = 2.8f;

  static float DamageAt(int level);
  // The grinding box's height.
  float size() const;
  // Centre and half extents of the grinding box now.
  af::Vec3 GrindCenter() const;
  af::Vec3 GrindHalfExtents() const;

  void Init(int level, float delay, float startPosX, bool isUltimate);
  void Remove();
  void OnPauseOn();
  void OnPauseOff();
  void CheckVolume();
  // One grind at once; false when it found nothing to hit.
  bool Grind();

  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  af::Routine Release(float delay, float startPosX);
  int cardPause_ = 0, cardUnPause_ = 0, settingsPause_ = 0, settingsUnPause_ = 0;
};

// Keeps its source muted while the player has sounds switched off.
class DrillAudio : public af::Component {
 public:
  af::AudioSource* audioSource = nullptr;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void CheckMute();

 private:
  int mute_ = 0;
};
