/*
 * Spawns falling bullets on a fixed beat: Fire creates the object, Start launches Run, and Run
 * calls Drop for each interval that has come due.
 */
#include "game/ultimates/Ultimate_BulletRain.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/time/Clock.h"
#include "game/combat/BulletManager.h"
#include "game/combat/UI_Weapon.h"
#include "game/combat/UI_Weapons.h"
#include "game/combat/Weapon.h"
#include "game/feedback/AudioManager.h"
#include "game/ultimates/UpgradeUltimates.h"
#include "game/upgrades/UpgradeHits.h"
#include "game/upgrades/UpgradeTargets.h"

Ultimate_BulletRain* Ultimate_BulletRain::Fire() {
  af::GameObject* go = NewUpgradeObject("Ultimate_BulletRain");
  return go ? go->AddComponent<Ultimate_BulletRain>() : nullptr;
}

void Ultimate_BulletRain::Start() {
  StartRoutine(Run());
}

void Ultimate_BulletRain::Drop() {
  BulletManager* bm = BulletManager::Instance();
  const UI_Weapons* weapons = UI_Weapons::Instance();
  const UI_Weapon* slot = weapons ? weapons->currentWeapon : nullptr;
  // Without a gun to copy this drop is skipped, but Run's clock goes on, so the rain resumes once
  // a slot has one.
  if (!bm || !slot || !slot->weapon || slot->weapon->bulletPrefab.empty()) return;
  const float damage = slot->damage > 0.0f ? slot->damage : kFallbackDamage;
  const af::Vec3 from(af::Random::Range(-kHalfWidth, kHalfWidth), ViewTop() - kBelowTop, 0.0f);
  if (bm->SpawnBullet(slot->weapon->bulletPrefab, from, af::Vec3(0.0f, -1.0f, 0.0f), damage,
                      ItemID::bullet_rain)) {
    // A patter rather than a roar: one shot sound for every third drop.
    if (dropped % 3 == 0) AudioManager::PlayClip(AudioType::glock, 1.25f);
    // Counts only bullets that were really spawned, which keeps the sound on every third of them.
    ++dropped;
  }
}

af::Routine Ultimate_BulletRain::Run() {
  AnnounceUltimate("BULLET RAIN!");
  AudioManager::PlayClip(AudioType::whoosh);
  float t = 0.0f, next = 0.0f;
  while (t < kDuration && !UpgradeHits::LevelEnded()) {
    // Catches up after a long frame: if t jumps from 0 to 0.25, the drops due at 0.1 and 0.2 both
    // fall now, so the number of bullets hardly depends on the frame rate.
    while (next <= t) {
      Drop();
      next += kInterval;
    }
    co_await af::NextFrame();
    t += af::Time::deltaTime();
  }
  af::Destroy(&gameObject());
}
