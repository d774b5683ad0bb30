#pragma once
// A gold rock: when broken it sprays upwards under physics, falls for a moment, then flies to
// its counter and pays its cost once (nothing once the level is won).
#include "game/world/Rock.h"

struct OreCounters;

namespace af {
class Rigidbody;
}

class RockGold : public Rock {
 public:
  OreType oreType = OreType::gold;  // authored in the template
  int cost = 0;                     // set by generation to the level's goldCost
  af::Rigidbody* rb = nullptr;      // added at death
  bool resourceEarned = false;
  const OreCounters* counters = nullptr;  // set by the builder; shared by every ore

  // Physics layer of a broken gold rock: it no longer stops the anchor or bullets.
  static constexpr int kBrokenLayer = 3;

  void Init() override;
  using Unit::Init;
  void Death() override;
  // Pays the cost once, while the rock's object is active and the level is not won.
  void EarnResources();

 private:
  af::Routine Flight();
};
