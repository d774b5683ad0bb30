/*
 * Adds hits, damage and fired ultimates to the scene's tally; a new key starts at zero.
 */
#include "game/upgrades/UpgradeTally.h"

void UpgradeTally::CountDamage(ItemID kind, float amount) {
  if (UpgradeTally* t = Instance()) {
    t->damage[kind] += amount;
    t->hits[kind] += 1;
  }
}

void UpgradeTally::CountUltimate(ItemID item) {
  if (UpgradeTally* t = Instance()) t->ultimatesFired[item] += 1;
}
