#include "game/ultimates/UpgradeUltimates.h"

bool FireUpgradeUltimate(ItemID id) {
  switch (id) {
    // Each upgrade kind adds its case here: `case ItemID::saw: Ultimate_Saw::Fire(); return true;`
    default:
      return false;
  }
}
