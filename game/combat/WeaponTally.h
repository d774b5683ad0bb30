#pragma once
// What the guns' bullets did in this level scene, per firing weapon, for the level's
// statistics and the run's report.
#include <map>

#include "engine/core/Singleton.h"
#include "game/content/ItemID.h"

class WeaponTally : public af::Singleton<WeaponTally> {
 public:
  std::map<ItemID, float> damage;  // dealt to rocks, enemies and chests, per weapon
  std::map<ItemID, int> hits;      // hits that dealt it

  // Does nothing for a bullet of no weapon, or in a scene without a tally.
  static void CountDamage(ItemID weapon, float amount);
};
