#pragma once
// The one spawner of player bullets: fans the pellets of a shot round the aim, rolls the double
// shot, plays the shot's sound, pulses the haptics and pushes the character back.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Singleton.h"
#include "game/content/AudioInfo.h"
#include "game/content/ItemID.h"

namespace af {
class Transform;
}
class Bullet;

class BulletManager : public af::Singleton<BulletManager> {
 public:
  af::Transform* PoolTransform = nullptr;  // parent of the live bullets
  std::vector<Bullet*> bullets;
  // Counts for the run's report.
  int spawned = 0;

  // `weapon`: the gun the bullets' damage is counted for.
  bool SpawnMultipleBullet(const std::string& bulletPrefab, bool ultimate, float damage, int count,
                           float angle, float randomAngle, float doubleShotChance,
                           float forceBackValue, AudioType audioType, ItemID weapon = ItemID::none);
  void RemoveBullet(Bullet* bullet);
  // One bullet from `from` along `direction` (not from the character: the bullet rain); null
  // without its template.
  Bullet* SpawnBullet(const std::string& bulletPrefab, af::Vec3 from, af::Vec3 direction,
                      float damage, ItemID weapon);

 private:
  // One volley from one hand; false when there is no aim or shooting point.
  void Volley(const std::string& bulletPrefab, float damage, int count, float angle,
              float randomAngle, bool left, ItemID weapon);
  af::Routine DoubleShot(std::string bulletPrefab, float damage, int count, float angle,
                         float randomAngle, float forceBackValue, AudioType audioType,
                         ItemID weapon);
};
