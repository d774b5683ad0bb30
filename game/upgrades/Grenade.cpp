/*
 * Times grenade throws by clip ends and runs each grenade up to its blast. ThrowGrenade counts the
 * clips and on every second one starts a routine that creates the grenades and launches each with
 * the current aim. Grenade::Throw fixes damage and radius and then starts the fuse, which ends in
 * Explode; that hits what is in range and destroys the grenade.
 */
#include "game/upgrades/Grenade.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Haptics.h"
#include "game/combat/UI_Weapon.h"
#include "game/combat/UI_Weapons.h"
#include "game/content/ItemData.h"
#include "game/content/PM.h"
#include "game/feedback/AudioManager.h"
#include "game/persistence/LevelStatsData.h"
#include "game/upgrades/UpgradeHits.h"
#include "game/upgrades/UpgradeTargets.h"

namespace {
constexpr af::Color kFlash{1.0f, 0.45f, 0.35f, 1.0f};
}

// The two bonuses multiply each other: level 2 gives 4 x 2.5 = 10, and with bonuses of 0.5 each 10
// x 1.5 x 1.5 = 22.5.
float Grenade::DamageAt(int level) {
  const auto& s = UpgradeHits::Stats();
  return std::pow(2.0f, static_cast<float>(level)) * (1.0f + s.bonusGrenadeDamage) * 2.5f *
         (1.0f + s.grenadeDamage);
}

float Grenade::RadiusAt(int level, bool ultimate) {
  if (ultimate) return kUltimateRadius;
  const auto& s = UpgradeHits::Stats();
  return 1.2f + 0.2f * static_cast<float>(level) + s.bonusGrenadeSize + s.grenadeSize;
}

void Grenade::Throw(af::Vec3 velocity, int level, bool ultimate) {
  isUltimate = ultimate;
  if (sprite) sprite->sprite = UpgradeSkin("granade", level, worldSize);
  if (rb) {
    rb->SetVelocity(velocity);
    // The sign makes the grenade roll the way it flies: clockwise to the right, counterclockwise
    // to the left.
    rb->SetAngularVelocity(velocity.x >= 0.0f ? -6.0f : 6.0f);
  }
  damage = DamageAt(level);
  radius = RadiusAt(level, ultimate);
  StartRoutine(Fuse());
}

af::Routine Grenade::Fuse() {
  // 0.3 s of waiting and three flashes of 0.2 s make up the 0.9 s of kFuse. That constant is not
  // read here, so the two must be changed together.
  co_await af::WaitSeconds(0.3f);
  for (int i = 0; i < 3; ++i) {
    if (sprite) sprite->color = kFlash;
    co_await af::WaitSeconds(0.1f);
    if (sprite) sprite->color = af::Color{};
    co_await af::WaitSeconds(0.1f);
  }
  Explode();
}

void Grenade::Explode() {
  // Explode can also be called from outside; the flag limits the grenade to one blast.
  if (exploded) return;
  exploded = true;
  const af::Vec3 at = transform().position();
  SpawnExplosion(at, radius);
  std::vector<af::Ref<af::Collider>> found;
  for (af::Collider* c : af::Physics::OverlapSphere(at, radius, layerMask)) found.emplace_back(c);
  // The same damage is passed for each collider, however far it is from the centre.
  for (const auto& c : found)
    if (c) UpgradeHit(*c, damage, kUnitFactor, ItemID::granade, at);
  UpgradeHits::Shake();
  AudioManager::PlayClip(AudioType::grenade, 1.0f);
  af::Haptics::Light();
  af::Destroy(&gameObject());
}

int UpgradeGrenadeThrow::GrenadesPerThrow() const {
  if (!UpgradeHits::Stats().glock_throws_double_grenade) return 1;
  const UI_Weapons* strip = UI_Weapons::Instance();
  // The weapon the strip reports as current decides; the weapon on this object counts only when
  // there is none.
  const UI_Weapon* firing =
      strip && strip->currentWeapon ? strip->currentWeapon : GetComponent<UI_Weapon>();
  const bool glock = firing && firing->itemData && firing->itemData->itemID == ItemID::glock;
  return glock ? 2 : 1;
}

void UpgradeGrenadeThrow::ThrowGrenade() {
  const bool throws = clipCount % 2 == 1;  // after the 2nd, 4th, 6th ... clip
  clipCount += 1;
  // The clip has been counted already, so a throw missed while inactive is not made up later.
  if (throws && gameObject().activeInHierarchy()) StartRoutine(Throw());
}

af::Routine UpgradeGrenadeThrow::Throw() {
  if (delay > 0.0f) co_await af::WaitSeconds(delay);
  // Read after the delay, so the weapon that counts is the one firing now, not the one whose clip
  // ended.
  const int count = GrenadesPerThrow();
  const PM* pm = PM::Instance();
  for (int i = 0; i < count; ++i) {
    AudioManager::PlayClip(AudioType::whoosh, 1.0f);
    if (pm && pm->Data && !pm->Data->granade().empty())
      if (af::GameObject* go = af::Instantiate(pm->Data->granade().name, nullptr, ThrowPoint()))
        if (auto* g = go->GetComponent<Grenade>()) {
          // The aim is taken anew for each grenade, so the second of a pair, 0.2 s later, can fly
          // elsewhere.
          const af::Vec3 aim = AimDirection();
          g->Throw(af::Vec3(2.0f * aim.x, 2.0f * aim.y, 0.0f), level, false);
        }
    co_await af::WaitSeconds(0.2f);
  }
}
