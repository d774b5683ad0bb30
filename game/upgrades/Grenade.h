#pragma once
// A thrown grenade: flies and bounces under its own body, flashes three times and 0.9 s after
// the throw blasts everything within its radius. And the slot's grenade thrower, which throws
// at the end of every second clip of its slot.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace af {
class Rigidbody;
class SpriteRenderer;
}  // namespace af

class Grenade : public af::Component {
 public:
  af::Rigidbody* rb = nullptr;
  af::SpriteRenderer* sprite = nullptr;
  uint32_t layerMask = 0;  // what the blast reaches
  float worldSize = 0.45f;
  float damage = 1.0f;
  float radius = 1.2f;
  bool isUltimate = false;
  bool exploded = false;

  static constexpr float kFuse = 0.9f;         // from the throw to the blast
  static constexpr float kUnitFactor = 20.0f;  // blasts hit chests and enemies this much harder
  static constexpr float kUltimateRadius = 2.5f;

  // Damage to a rock and blast radius at a 0-based level with the level's bonuses.
  static float DamageAt(int level);
  static float RadiusAt(int level, bool isUltimate);

  void Throw(af::Vec3 velocity, int level, bool isUltimate);
  // The blast, at once (the fuse calls it).
  void Explode();

 private:
  af::Routine Fuse();
};

// Added to a weapon slot for each of its grenade upgrades; told of every clip end.
class UpgradeGrenadeThrow : public af::Component {
 public:
  float delay = 0.0f;  // 0.6 s per grenade upgrade before this one in the slot
  int level = 0;       // 0-based
  int clipCount = 0;   // clip ends seen

  void ThrowGrenade();
  // Grenades one throw makes: two while a glock slot fires and the double-grenade card is
  // taken.
  int GrenadesPerThrow() const;

 private:
  af::Routine Throw();
};
