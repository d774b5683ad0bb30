/*
 * Builds and turns rings of axes, for a weapon slot and for the ultimate. Each axe hangs on its
 * own pivot, which fixes its angle, while the axe's radius moves it along the pivot's y axis. The
 * ring's owner rotates its own transform, which carries the pivots round. Contacts go from the
 * trigger to Chop and on to UpgradeHits::Hit. Both rings call Init on an axe before SetRadius,
 * because SetRadius computes the damage from the startDamage that Init stores.
 */
#include "game/upgrades/UpgradeAxe.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Clock.h"
#include "engine/time/Progress.h"
#include "game/combat/Character_Controller.h"
#include "game/content/PM.h"
#include "game/content/PM_Info.h"
#include "game/feedback/AudioManager.h"
#include "game/persistence/LevelStatsData.h"
#include "game/upgrades/UpgradeHits.h"
#include "game/world/Rock.h"

namespace {

const PM_Info* Catalog() {
  const PM* pm = PM::Instance();
  return pm ? pm->Data : nullptr;
}

// A pivot under `parent` turned by `degrees`, carrying `child`.
void PutOnPivot(af::Transform& parent, af::Transform& child, float degrees) {
  // One pivot per axe lets the axe move in and out along a single axis, whatever its angle in the
  // ring.
  af::GameObject* pivot =
      parent.gameObject().scene().CreateGameObject("AxePivot", &parent.gameObject());
  pivot->transform().SetLocalEulerAngles(af::Vec3(0.0f, 0.0f, degrees));
  child.SetParent(&pivot->transform(), false);
  child.localPosition = af::Vec3(0.0f);
}

// Chopping rock is felt by its flash; a chime per chop would drown the battle, so it is rationed.
void RockChopSound() {
  static double last = -1.0;
  const double now = af::Time::time();
  // Chops at 1.00, 1.05 and 1.13 s sound at the first and last. The `now >= last` test lets the
  // sound play again if the clock has gone back, since `last` is static and outlives a scene.
  if (last >= 0.0 && now >= last && now - last < 0.12) return;
  last = now;
  AudioManager::PlayClip(AudioType::punch, 1.7f);
}

}  // namespace

// Each level multiplies by 1.6: without a bonus, level 0 gives 2.5 and level 3 gives 4.096 x 2.5 =
// 10.24.
float UpgradeAxe::StartDamageFor(int level) {
  return std::pow(1.6f, static_cast<float>(level)) * (1.0f + UpgradeHits::Stats().bonusAxeDamage) *
         2.5f;
}

void UpgradeAxe::Init(int level) {
  startDamage = StartDamageFor(level);
  damage = startDamage;
  if (iconSprite) iconSprite->color = UpgradeHits::LevelTint(level);
  Place(radius);
}

// Also refreshes the damage from the current axeDamage bonus, always starting from startDamage, so
// repeated calls do not compound it. The running glide is stopped first, or two routines would
// write `radius` at once; the new one sets out from wherever the axe is now.
void UpgradeAxe::SetRadius(float r) {
  damage = startDamage * (1.0f + UpgradeHits::Stats().axeDamage);
  newRadius = r;
  if (radius_) StopRoutine(radius_);
  radius_ = StartRoutine(RadiusRoutine(radius));
}

af::Routine UpgradeAxe::RadiusRoutine(float r0) {
  float t = 0.0f;
  for (;;) {
    // The factor 2 makes the glide last half a second; the clamp makes it end exactly on
    // newRadius.
    t = std::min(1.0f, t + 2.0f * af::Time::deltaTime());
    radius = r0 + (newRadius - r0) * t;
    Place(radius);
    if (t >= 1.0f) break;
    co_await af::NextFrame();
  }
}

void UpgradeAxe::Place(float r) {
  transform().localPosition = af::Vec3(0.0f, -r, 0.0f);
  // The links spread evenly from the axe back to the pivot.
  const size_t n = chainLinks.size();
  // With r = -2 and four links they sit at y -0.25, -0.75, -1.25 and -1.75 from the axe, which is
  // itself at y 2.
  for (size_t i = 0; i < n; ++i)
    chainLinks[i]->localPosition =
        af::Vec3(0.0f, r * (static_cast<float>(i) + 0.5f) / static_cast<float>(n), 0.0f);
}

void UpgradeAxe::Update() {
  if (!iconSprite) return;
  af::Transform& t = iconSprite->transform();
  t.SetLocalEulerAngles(
      af::Vec3(0.0f, 0.0f, t.localEulerAngles().z - spin * af::Time::deltaTime()));
}

void UpgradeAxe::Chop(Unit& unit) {
  // Rocks take the plain damage, show no number and use the rationed sound. Other units take
  // kUnitFactor times as much: 2.5 becomes 37.5. A dead unit makes Hit return false, so no sound
  // plays.
  if (dynamic_cast<Rock*>(&unit)) {
    if (UpgradeHits::Hit(ItemID::axe, unit, damage, transform().position(), false)) RockChopSound();
    return;
  }
  if (UpgradeHits::Hit(ItemID::axe, unit, damage * kUnitFactor, transform().position(), true))
    AudioManager::PlayClip(AudioType::crabBulletHit, 0.8f);
}

void UpgradeAxisTrigger::OnTriggerEnter(af::Collider& other) {
  if (!upgradeAxe) return;
  if (Unit* unit = other.gameObject().GetComponent<Unit>()) upgradeAxe->Chop(*unit);
}

void UpgradeAxeAxis::Init(const std::vector<int>& axes) {
  upgradeAxeList.clear();
  int n = 0;
  // The total must be known before the first axe is placed, as it sets the spacing. Levels {0, 2}
  // give 1 + 3 = 4 axes at 0, 90, 180 and 270 degrees.
  for (int level : axes) n += level + 1;
  const PM_Info* c = Catalog();
  if (!c || c->upgradeAxePrefab().empty() || n == 0) return;
  int made = 0;
  for (int level : axes)
    for (int k = 0; k <= level; ++k) {
      af::GameObject* go = af::Instantiate(c->upgradeAxePrefab().name, &transform());
      // `made` advances even if the axe can't be created, so the others keep their angles and a
      // gap is left.
      const float degrees = static_cast<float>(made++) * 360.0f / static_cast<float>(n);
      UpgradeAxe* axe = go ? go->GetComponent<UpgradeAxe>() : nullptr;
      if (!axe) continue;
      PutOnPivot(transform(), axe->transform(), degrees);
      axe->Init(level);
      upgradeAxeList.push_back(axe);
    }
  SetAxeTriggerData();
  StartRoutine(PopIn());
}

void UpgradeAxeAxis::SetAxeTriggerData() {
  const auto& s = UpgradeHits::Stats();
  speed = startSpeed * (1.0f + s.axeSpeed);
  // The two bonuses multiply: radius 1 with bonusAxeSize 0.5 and axeRadius 0.2 gives 1.8. The
  // minus sign puts the axe on the outer side of its pivot, along positive y.
  for (UpgradeAxe* axe : upgradeAxeList)
    axe->SetRadius(-radius * (1.0f + s.bonusAxeSize) * (1.0f + s.axeRadius));
}

af::Routine UpgradeAxeAxis::PopIn() {
  transform().localScale = af::Vec3(0.0f);
  co_await af::Animate(0.5f, [this](float t) { transform().localScale = af::Vec3(t); });
}

void UpgradeAxeAxis::Update() {
  transform().SetLocalEulerAngles(af::Vec3(0.0f, 0.0f, lifeTime * speed * 10.0f));
  lifeTime += af::Time::deltaTime();
}

void UpgradeAxeAxis::Remove() {
  if (removed_) return;
  removed_ = true;
  // Stops PopIn, which would otherwise go on writing the scale that ShrinkAway is reducing.
  StopAllRoutines();
  StartRoutine(UpgradeHits::ShrinkAway(gameObject(), 0.2f));
}

Ultimate_axe* Ultimate_axe::Fire() {
  const PM_Info* c = Catalog();
  Character_Controller* ch = Character_Controller::Instance();
  if (!c || c->ultimate_axe().empty() || !ch) return nullptr;
  af::GameObject* go = af::Instantiate(c->ultimate_axe().name, &ch->transform());
  if (!go) return nullptr;
  go->transform().localPosition = af::Vec3(0.0f);
  return go->GetComponent<Ultimate_axe>();
}

void Ultimate_axe::Start() {
  const size_t n = _upgradeAxes.size();
  // PutOnPivot resets the axe's position to the centre, so the radius has to be set after this
  // loop.
  for (size_t i = 0; i < n; ++i) {
    _upgradeAxes[i]->Init(3);
    PutOnPivot(transform(), _upgradeAxes[i]->transform(),
               static_cast<float>(i) * 360.0f / static_cast<float>(n));
  }
  SetAxeTriggerData();
  StartRoutine(Run());
}

void Ultimate_axe::SetAxeTriggerData() {
  // The radius is fixed here, without the size bonuses, but SetRadius still applies the axeDamage
  // bonus.
  for (UpgradeAxe* axe : _upgradeAxes) axe->SetRadius(-kRadius);
  transform().localScale = af::Vec3(0.0f);
}

af::Routine Ultimate_axe::Run() {
  co_await af::Animate(0.5f, [this](float t) { transform().localScale = af::Vec3(t); });
  AudioManager::PlayClip(AudioType::axe_ultimate, 1.0f);
  UpgradeHits::Shake();
  // Counting starts after the half-second pop-in, so kSeconds is the time at full size.
  float waited = 0.0f;
  while (waited < kSeconds && !UpgradeHits::LevelEnded()) {
    waited += af::Time::deltaTime();
    co_await af::NextFrame();
  }
  Remove();
}

void Ultimate_axe::Update() {
  transform().SetLocalEulerAngles(af::Vec3(0.0f, 0.0f, lifeTime * kDegreesPerSecond));
  lifeTime += af::Time::deltaTime();
}

void Ultimate_axe::Remove() {
  if (removed_) return;
  // The flag keeps a second call from starting another shrink.
  removed_ = true;
  StopAllRoutines();
  StartRoutine(UpgradeHits::ShrinkAway(gameObject(), 0.2f));
}
