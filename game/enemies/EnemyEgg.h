#pragma once
// An egg placed in the level's record: it clears the rock around it, and once the battle runs
// and the view reaches it, it cracks and hatches crabs in bursts of five until it is destroyed
// or leaves the view, never keeping more than `maxCrabs` of them alive at once. Its hit points
// are saved in the player record's levelItemsHP.
#include <string>
#include <vector>

#include "engine/core/Object.h"

#include "game/world/Unit.h"

namespace af {
class Rigidbody;
class Transform;
}  // namespace af
class EnemyCrab;
class EnemyFlash;
class HP_Bar;

class EnemyEgg : public Unit {
 public:
  std::string EnemyPrefab = "EnemyCrab";
  af::Rigidbody* _rb = nullptr;  // kinematic until the first hit
  af::Transform* _crackTransform = nullptr;
  HP_Bar* _HP_Bar = nullptr;
  EnemyFlash* flash = nullptr;
  uint32_t rockLayerMask = 0;
  int saveDataNum = 0;
  float crabHP = 0.0f;
  int crabsHatched = 0;
  int maxCrabs = 10;  // alive at once; a burst waits while this many are out

  // Its crabs that are still alive.
  int LiveCrabs() const;

  static constexpr float kCrackScale = 0.3169186f;

  // False when the egg was saved as destroyed (and is gone).
  using Unit::Init;
  bool Init(float maxHP, float currentSavedHP);
  void OnEnable() override;
  void OnDisable() override;
  DamageResult GetDamage(float amount, DamageAnimType damageAnimType) override;
  void OnGetDamage() override;
  void UpdateInfo() override;
  void Death() override;
  void OnDestroy() override;

 private:
  bool inited_ = false;
  std::vector<af::Ref<EnemyCrab>> crabs_;
  af::Routine Hatch();
  af::Routine Swell();
};
