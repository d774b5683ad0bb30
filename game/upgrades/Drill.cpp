/*
 * Takes a drill from setup to removal. Init sets its look and damage and starts Release, which
 * frees the drill after a delay and sets started; until then FixedUpdate does nothing. Once
 * started, FixedUpdate runs Grind on a timer, and a hit there refills soundFloat, from which
 * CheckVolume sets the loudness of the loop. Pause listeners, added in OnEnable and removed in
 * OnDisable, act on the same volume through volumeMultiplier. DrillAudio works apart from this and
 * only switches the mute flag of its source.
 */
#include "game/upgrades/Drill.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Clock.h"
#include "game/feedback/AudioManager.h"
#include "game/flow/MainAnchor.h"
#include "game/flow/TimeController.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/LevelStatsData.h"
#include "game/persistence/PDM.h"
#include "game/progression/UI_CardMenu.h"
#include "game/upgrades/UpgradeHits.h"
#include "game/upgrades/UpgradeTargets.h"

float Drill::DamageAt(int level) {
  const auto& s = UpgradeHits::Stats();
  return (1.0f + s.bonusDrillDamage) * std::pow(2.0f, static_cast<float>(level)) *
         (1.0f + s.drillDamage);
}

float Drill::size() const {
  const auto& s = UpgradeHits::Stats();
  return (1.0f + s.bonusDrillSize) * 0.5f * (1.0f + s.drillSize);
}

// Half the height is taken off so that the box's top edge stays at the collider's position; a
// larger size() therefore reaches further down only.
af::Vec3 Drill::GrindCenter() const {
  const af::Vec3 p = boxCollider ? boxCollider->transform().position() : transform().position();
  return p - af::Vec3(0.0f, size() * 0.5f, 0.0f);
}

// The ultimate triples the width but not the height: a collider 0.5 wide gives a half width of
// 0.25, or 0.75 for the ultimate.
af::Vec3 Drill::GrindHalfExtents() const {
  const float k = isUltimate ? 3.0f : 1.0f;
  const float width = boxCollider ? boxCollider->size.x : 0.5f;
  return af::Vec3(k * width * 0.5f, size() * 0.5f, 1.0f);
}

void Drill::Init(int level, float delay, float startPosX, bool ultimate) {
  isUltimate = ultimate;
  if (DrillCoreSpriteRenderer)
    DrillCoreSpriteRenderer->sprite = UpgradeSkin("drill", level, worldSize);
  damage = DamageAt(level);
  // Lets the body pass the collider of the top wall, which could otherwise hold the drill up at
  // the start of its fall.
  if (const MainAnchor* anchor = MainAnchor::Instance())
    if (_boxCollider && anchor->WallTopBoxCollider)
      af::Physics::IgnoreCollision(*_boxCollider, *anchor->WallTopBoxCollider);
  // Of the ultimate's five drills only the first is heard.
  if (audioSource && !(ultimate && delay != 0.0f)) {
    // The loop starts silent and keeps running; from here on only its volume is changed, so a hit
    // makes it audible at once.
    audioSource->clip = AudioManager::LoopClip(AudioType::drill);
    audioSource->loop = true;
    audioSource->volume = 0.0f;
    if (audioSource->clip) audioSource->Play();
  }
  // Release needs an active object to run on. Without it started stays false, and the drill
  // neither falls nor grinds.
  if (gameObject().activeInHierarchy()) StartRoutine(Release(delay, startPosX));
}

af::Routine Drill::Release(float delay, float startPosX) {
  if (delay > 0.0f) co_await af::WaitSeconds(delay);
  // Detached first, so that the drill no longer moves with its parent while it falls.
  transform().SetParent(nullptr, true);
  af::Vec3 at = transform().position();
  if (const MainAnchor* anchor = MainAnchor::Instance(); anchor && anchor->Chains)
    at = anchor->Chains->position();
  transform().SetPosition(at + af::Vec3(startPosX, 0.0f, 0.0f));
  // Physics takes over only after the drill has been placed, so the fall begins at the final
  // position.
  if (rb) rb->SetKinematic(false);
  started = true;
}

bool Drill::Grind() {
  // Hits can destroy things, so the colliders are held as Refs and each is tested again just
  // before its turn.
  std::vector<af::Ref<af::Collider>> found;
  for (af::Collider* c :
       af::Physics::OverlapBox(GrindCenter(), GrindHalfExtents(), af::QuatIdentity(), layerMask))
    found.emplace_back(c);
  const af::Vec3 textAt = DamagePoint ? DamagePoint->position() : transform().position();
  bool hit = false;
  for (const auto& c : found)
    if (c && UpgradeHit(*c, damage, kUnitFactor, ItemID::drill, textAt, false)) hit = true;
  // The hold of 0.6 s outlasts several grind intervals, so the loop does not stutter between hits
  // and falls silent only when hits stop coming.
  if (hit) soundFloat = kSoundHold;
  return hit;
}

void Drill::FixedUpdate() {
  if (!started || UpgradeHits::LevelEnded()) return;
  const float dt = af::Time::fixedDeltaTime();
  t += dt;
  // Tested once per physics step, with the excess dropped, so the real gap is a whole number of
  // steps: with steps of 0.05 s a grind would come every 0.2 s.
  if (t > kGrindInterval) {
    t = 0.0f;
    Grind();
  }
  soundFloat -= dt;
  CheckVolume();
  // Below the view the shaft is switched off: the drill waits above the slot strip, where the
  // player sees it, until the view comes down.
  const float bottom = ViewBottom() + kAboveViewBottom;
  if (rb && transform().position().y < bottom) {
    af::Vec3 p = transform().position();
    p.y = bottom;
    transform().SetPosition(p);
    // Stops fall speed from building up while the drill is held at the limit.
    rb->SetVelocity(af::Vec3(0.0f));
  }
}

void Drill::CheckVolume() {
  if (audioSource) audioSource->volume = soundFloat > 0.0f ? kVolume * volumeMultiplier : 0.0f;
}

// Applies the volume at once instead of leaving it to the next physics step.
void Drill::OnPauseOn() {
  volumeMultiplier = 0.0f;
  CheckVolume();
}

void Drill::OnPauseOff() {
  volumeMultiplier = 1.0f;
  CheckVolume();
}

void Drill::OnEnable() {
  // The listeners hold a Ref, not a bare pointer, so a call that comes after the drill is gone
  // does nothing.
  af::Ref<Drill> self(this);
  auto on = [self] {
    if (self) self->OnPauseOn();
  };
  auto off = [self] {
    if (self) self->OnPauseOff();
  };
  if (UI_CardMenu* menu = UI_CardMenu::Instance()) {
    cardPause_ = menu->onGamePaused.AddListener(on);
    cardUnPause_ = menu->onGameUnPaused.AddListener(off);
  }
  if (TimeController* time = TimeController::Instance()) {
    settingsPause_ = time->onSettingsPause.AddListener(on);
    settingsUnPause_ = time->onSettingsUnPause.AddListener(off);
  }
}

// Must mirror OnEnable with the stored ids, or each new enabling would add another set of
// listeners.
void Drill::OnDisable() {
  if (UI_CardMenu* menu = UI_CardMenu::Instance()) {
    menu->onGamePaused.RemoveListener(cardPause_);
    menu->onGameUnPaused.RemoveListener(cardUnPause_);
  }
  if (TimeController* time = TimeController::Instance()) {
    time->onSettingsPause.RemoveListener(settingsPause_);
    time->onSettingsUnPause.RemoveListener(settingsUnPause_);
  }
}

void Drill::Remove() {
  if (removing) return;
  removing = true;
  // The shrinking is a routine and needs an active object; an inactive drill is destroyed
  // directly.
  if (gameObject().activeInHierarchy())
    StartRoutine(UpgradeHits::ShrinkAway(gameObject(), 0.2f));
  else
    af::Destroy(&gameObject());
}

void DrillAudio::Start() {
  CheckMute();
}

// The event's own argument is ignored: CheckMute reads the saved setting again, so Start and the
// event follow one source.
void DrillAudio::OnEnable() {
  af::Ref<DrillAudio> self(this);
  if (AudioManager* m = AudioManager::Instance())
    mute_ = m->onMute.AddListener([self](bool) {
      if (self) self->CheckMute();
    });
}

void DrillAudio::OnDisable() {
  if (AudioManager* m = AudioManager::Instance()) m->onMute.RemoveListener(mute_);
}

void DrillAudio::CheckMute() {
  if (audioSource)
    audioSource->mute = !DataManagement::DataManager<DataManagement::PDM>::Data().settings_sound_on;
}
