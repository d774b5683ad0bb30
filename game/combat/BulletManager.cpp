/*
 * Turns one trigger pull into bullets, sound and recoil, and keeps the list of bullets in flight.
 * SpawnMultipleBullet fires a volley from the right barrel, decides whether the shot is doubled,
 * and adds a left volley for an ultimate. A doubled shot comes back through the same method after
 * a short wait, marked by a chance of -1 so that it cannot double again. Bullets enter the list in
 * SpawnBullet and leave it when Bullet::Death calls RemoveBullet.
 */
#include "game/combat/BulletManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/services/Haptics.h"
#include "game/combat/Aim_Controller.h"
#include "game/combat/Bullet.h"
#include "game/combat/Character_Controller.h"
#include "game/combat/UltimateBuffs.h"
#include "game/content/PM.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/FX_InfoText.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"

using DataManagement::DataManager;
using DataManagement::PDM;

namespace {

// Turns counter-clockwise in the play plane for positive degrees and drops z.
af::Vec3 Rotate(af::Vec3 v, float degrees) {
  const float a = degrees * 0.017453292f, c = std::cos(a), s = std::sin(a);
  return {v.x * c - v.y * s, v.x * s + v.y * c, 0.0f};
}

}  // namespace

void BulletManager::Volley(const std::string& bulletPrefab, float damage, int count, float angle,
                           float randomAngle, bool left, ItemID weapon) {
  const Aim_Controller* aim = Aim_Controller::Instance();
  const Character_Controller* ch = Character_Controller::Instance();
  if (!aim || !ch) return;
  const af::Transform* point = left ? ch->ShootingPoint2 : ch->ShootingPoint;
  const af::Vec3 from = point ? point->position() : ch->transform().position();
  const af::Vec3 dir = left ? aim->GetDirectionL() : aim->GetDirectionR();
  // Several bullets spread evenly over the whole angle: 3 bullets over 30 degrees leave at -15, 0
  // and 15. For one bullet the divisor is 1, to avoid dividing by zero.
  const float d = count == 1 ? 1.0f : static_cast<float>(count - 1);
  for (int i = 0; i < count; ++i) {
    // Drawn anew for each bullet, so the scatter of up to randomAngle either way is independent
    // within a volley.
    const float r = af::Random::Range(-1.0f, 1.0f);
    const float deg = (static_cast<float>(i) / d - 0.5f) * angle + r * randomAngle;
    SpawnBullet(bulletPrefab, from, Rotate(dir, deg), damage, weapon);
  }
}

Bullet* BulletManager::SpawnBullet(const std::string& bulletPrefab, af::Vec3 from,
                                   af::Vec3 direction, float damage, ItemID weapon) {
  af::GameObject* go = af::Instantiate(bulletPrefab, PoolTransform, from);
  Bullet* b = go ? go->GetComponent<Bullet>() : nullptr;
  if (!b) return nullptr;
  b->Init(direction, damage);
  // Set after Init, so Init cannot rely on knowing the weapon.
  b->weapon = weapon;
  bullets.push_back(b);
  ++spawned;
  return b;
}

bool BulletManager::SpawnMultipleBullet(const std::string& bulletPrefab, bool ultimate,
                                        float damage, int count, float angle, float randomAngle,
                                        float doubleShotChance, float forceBackValue,
                                        AudioType audioType, ItemID weapon) {
  Volley(bulletPrefab, damage, count, angle, randomAngle, false, weapon);
  if (audioType != AudioType::none) AudioManager::PlayClip(audioType);
  af::Haptics::Light();

  const float p = af::Random::value();
  // The stat is clamped before the caller's chance is added: 0.2 and 0.1 give 0.3. A copy passes
  // -1, which brings the threshold to 0 or less even with a full stat.
  const float threshold =
      std::clamp(DataManager<PDM>::Data().levelStatsData.doubleShootChance, 0.0f, 1.0f) +
      doubleShotChance;
  // The twin-barrel ultimate doubles every normal shot (never the copy itself).
  const bool doubled = p < threshold || (!ultimate && doubleShotChance >= 0.0f &&
                                         UltimateBuffs::DoubleShotUltimateActive());
  if (doubled)
    StartRoutine(DoubleShot(bulletPrefab, damage, count, angle, randomAngle, forceBackValue,
                            audioType, weapon));
  // A doubled shot kicks half as hard on its first firing; DoubleShot is handed the undivided
  // force for the copy.
  const float k = doubled ? 0.5f : 1.0f;
  Character_Controller* ch = Character_Controller::Instance();
  const Aim_Controller* aim = Aim_Controller::Instance();
  if (ch && aim) ch->Recoil(forceBackValue * k);
  // The left barrel fires with its own recoil on top of the right one. The delayed copy passes
  // `ultimate` as false, so it repeats the right barrel only.
  if (ultimate) {
    Volley(bulletPrefab, damage, count, angle, randomAngle, true, weapon);
    if (ch && aim) ch->Recoil(forceBackValue * k);
  }
  return true;
}

// The prefab name is taken by value because the routine goes on after its caller has returned,
// when a reference could be dangling.
af::Routine BulletManager::DoubleShot(std::string bulletPrefab, float damage, int count,
                                      float angle, float randomAngle, float forceBackValue,
                                      AudioType audioType, ItemID weapon) {
  co_await af::WaitSeconds(0.1f);
  SpawnMultipleBullet(bulletPrefab, false, damage, count, angle, randomAngle, -1.0f, forceBackValue,
                      audioType, weapon);
  const PM* pm = PM::Instance();
  const Character_Controller* ch = Character_Controller::Instance();
  if (pm && pm->Data && ch) {
    // Read after the wait, so the popup appears where the gun is now and not where the first shot
    // left it.
    const af::Vec3 at =
        ch->ShootingPoint ? ch->ShootingPoint->position() : ch->transform().position();
    if (af::GameObject* go = af::Instantiate(pm->Data->fx_InfoText().name, nullptr, at))
      if (auto* fx = go->GetComponent<FX_InfoText>())
        fx->SetInfo({at.x, at.y}, "", FX_InfoTextType::doubleShot);
  }
}

// Only drops the pointer; the bullet destroys itself. Erasing shifts the vector, so a loop over
// `bullets` that calls Death needs a copy of the list.
void BulletManager::RemoveBullet(Bullet* bullet) {
  std::erase(bullets, bullet);
}
