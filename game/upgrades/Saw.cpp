/*
 * Launches blades one after another from the character and steers each by rewriting its rigidbody
 * velocity on every physics step. Init fixes damage, size and cruise speed once; FixedUpdate then
 * flips the vertical direction at the edges of the view and restores that speed after bounces,
 * while the trigger component reads the blade's damage at each touch. The controller keeps a
 * reference to each blade, so that ending it also shrinks away those still in flight.
 */
#include "game/upgrades/Saw.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/services/Haptics.h"
#include "engine/time/Clock.h"
#include "game/content/PM.h"
#include "game/feedback/AudioManager.h"
#include "game/persistence/LevelStatsData.h"
#include "game/upgrades/UpgradeHits.h"
#include "game/upgrades/UpgradeTargets.h"

// Each level multiplies by 1.8, while the two saw bonuses are summed first: level 2 without
// bonuses gives 3.24 * 1.6 = 5.184, and a sawDamage of 1 raises that to 7.776.
float Saw::DamageAt(int level, bool ultimate) {
  const auto& s = UpgradeHits::Stats();
  return (ultimate ? 1.2f : 1.0f) * std::pow(1.8f, static_cast<float>(level)) * 1.6f *
         (1.0f + 0.5f * s.sawDamage + 0.5f * s.bonusSawDamage);
}

float Saw::AxisSpeedAt(float start, bool ultimate) {
  const auto& s = UpgradeHits::Stats();
  return (ultimate ? 2.0f : 1.0f) * start * (1.0f + s.sawSpeed + s.bonusSawSpeed);
}

float Saw::ScaleAt(int level, bool ultimate) {
  return (ultimate ? 2.0f : 1.0f) * (1.0f + 0.1f * static_cast<float>(level));
}

void Saw::Init(int level, bool left, bool ultimate) {
  isUltimate = ultimate;
  // Remembered because Remove narrows the trail as a fraction of this width.
  if (trailRenderer) trailRendererStartWidth = trailRenderer->startWidth;
  if (_spriteRenderer) _spriteRenderer->sprite = UpgradeSkin("saw", level, worldSize);
  damage = DamageAt(level, ultimate);
  const float v = AxisSpeedAt(startSpeed, ultimate);
  const af::Vec3 velocity(left ? -v : v, -v, 0.0f);
  // Both axes carry the full v, so the blade travels faster than v: a v of 1 gives a cruise speed
  // of about 1.414.
  cruiseSpeed = glm::length(velocity);
  if (_rb) _rb->SetVelocity(velocity);
  const float k = ScaleAt(level, ultimate);
  transform().localScale = af::Vec3(k, k, k);
  AudioManager::PlayClip(AudioType::whoosh, 1.0f);
}

void Saw::FixedUpdate() {
  if (!_rb || removing) return;
  af::Vec3 v = _rb->velocity();
  // Below what the player sees the shaft is switched off: the view's lower part (above the
  // slot strip) sends the blade back up, as a wall would.
  const float y = transform().position().y;
  const float bottom = ViewBottom();
  // Flipped only while still heading outward; otherwise a blade beyond the line would be turned
  // round again on the next step and jitter there.
  if (y < bottom + kAboveViewBottom && v.y < 0.0f) v.y = -v.y;
  // Nor does it fly through the counters at the top of the screen (with a view to keep to).
  const bool viewed = bottom > -1e8f;
  // A bottom at or below -1e8 counts as having no view, and the upper limit is then skipped.
  if (viewed && y > ViewTop() - kBelowViewTop && v.y > 0.0f) v.y = -v.y;
  // Above the character the shaft is already cleared: back down into the rock.
  if (y > UpgradeHits::CharacterPosition().y + kAboveCharacter && v.y > 0.0f) v.y = -v.y;
  // Contacts never slow it down or speed it up: it keeps its launch speed.
  const float len = glm::length(v);
  // A near-zero velocity has no direction to scale, and dividing by its length would blow up.
  if (len > 1e-4f && cruiseSpeed > 0.0f) _rb->SetVelocity(v / len * cruiseSpeed);
}

void Saw::Update() {
  // The blade spins the way it rolls.
  if (!_spriteRenderer || !_rb) return;
  const float dir = _rb->velocity().x >= 0.0f ? -1.0f : 1.0f;
  // 900 degrees a second is two and a half turns; the wrap at 360 keeps the angle small however
  // long the blade lives.
  spin_ = std::fmod(spin_ + dir * 900.0f * af::Time::deltaTime(), 360.0f);
  _spriteRenderer->transform().SetLocalEulerAngles(af::Vec3(0.0f, 0.0f, spin_));
}

void Saw::OnCollisionEnter(const af::Collision&) {
  if (!isUltimate || removing) return;
  af::Haptics::Medium();
  UpgradeHits::Shake();
  AudioManager::PlayClip(AudioType::saw_impact, 1.0f);
}

void Saw::Remove() {
  if (removing) return;
  // Set before the shrink starts: from here on steering, cutting and impact feedback all stop, and
  // a second call returns early.
  removing = true;
  if (gameObject().activeInHierarchy())
    StartRoutine(UpgradeHits::ShrinkAway(gameObject(), 0.2f, [this](float t) {
      if (trailRenderer) trailRenderer->startWidth = trailRendererStartWidth * (1.0f - t);
    }));
  else
    af::Destroy(&gameObject());
}

void SawTrigger::OnTriggerEnter(af::Collider& other) {
  if (!_Saw || _Saw->removing) return;
  UpgradeHit(other, _Saw->damage, Saw::kUnitFactor, ItemID::saw, transform().position(), false);
}

void SawController::Init(std::vector<int> sawInfos) {
  sawList.clear();
  // The routine takes its own copy of the levels, because it goes on reading them after this call
  // has returned.
  if (gameObject().activeInHierarchy()) launch_ = StartRoutine(Launch(std::move(sawInfos)));
}

af::Routine SawController::Launch(std::vector<int> levels) {
  const PM* pm = PM::Instance();
  for (size_t i = 0; i < levels.size(); ++i) {
    if (pm && pm->Data && !pm->Data->sawPrefab().empty())
      if (af::GameObject* go = af::Instantiate(pm->Data->sawPrefab().name, nullptr,
                                               UpgradeHits::CharacterPosition()))
        if (auto* saw = go->GetComponent<Saw>()) {
          // Even positions in the list go left and odd ones right, so successive blades part ways.
          saw->Init(levels[i], i % 2 == 0, false);
          sawList.emplace_back(saw);
        }
    // Waits even when no blade could be made, so blade i keeps its place at about 0.3 * i seconds.
    co_await af::WaitSeconds(kInterval);
  }
}

void SawController::Remove() {
  if (removed_) return;
  removed_ = true;
  // Stopped first so that no new blade joins the list. The blades have no parent, so each must be
  // told to go; destroying the controller would leave them flying.
  StopRoutine(launch_);
  for (auto& s : sawList)
    if (s) s->Remove();
  af::Destroy(&gameObject());
}
