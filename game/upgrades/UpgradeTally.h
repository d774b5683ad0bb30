#pragma once
// What the upgrade weapons and the ultimates did in this level scene, for the run's report.
#include <map>

#include "engine/core/Singleton.h"
#include "game/content/ItemID.h"

class UpgradeTally : public af::Singleton<UpgradeTally> {
 public:
  std::map<ItemID, float> damage;        // dealt to rocks, enemies and chests, per upgrade kind
  std::map<ItemID, int> hits;            // hits that dealt it
  std::map<ItemID, int> ultimatesFired;  // per item

  // Both do nothing in a scene without a tally (tests that build only a part of the level).
  static void CountDamage(ItemID kind, float amount);
  static void CountUltimate(ItemID item);
};
