/*
 * Adds each hit to its weapon's totals, which start at zero.
 */
#include "game/combat/WeaponTally.h"

void WeaponTally::CountDamage(ItemID weapon, float amount) {
  if (weapon == ItemID::none) return;
  if (WeaponTally* t = Instance()) {
    t->damage[weapon] += amount;
    t->hits[weapon] += 1;
  }
}
