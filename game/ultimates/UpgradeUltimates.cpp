#include "game/ultimates/UpgradeUltimates.h"

#include "game/upgrades/Ultimate_Drill.h"
#include "game/upgrades/Ultimate_Dynamite.h"
#include "game/upgrades/Ultimate_Grenade.h"
#include "game/upgrades/Ultimate_Saw.h"

bool FireUpgradeUltimate(ItemID id) {
  switch (id) {
    // Each upgrade kind adds its case here: `case ItemID::saw: Ultimate_Saw::Fire(); return true;`
    case ItemID::granade:
      Ultimate_Grenade::Fire();
      return true;
    case ItemID::dynamite:
      Ultimate_Dynamite::Fire();
      return true;
    case ItemID::saw:
      Ultimate_Saw::Fire();
      return true;
    case ItemID::drill:
      Ultimate_Drill::Fire();
      return true;
    default:
      return false;
  }
}
