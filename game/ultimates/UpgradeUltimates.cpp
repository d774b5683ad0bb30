#include "game/ultimates/UpgradeUltimates.h"

#include "game/upgrades/UI_Pigs.h"
#include "game/upgrades/Ultimate_Dagger.h"
#include "game/upgrades/Ultimate_Drill.h"
#include "game/upgrades/Ultimate_Dynamite.h"
#include "game/upgrades/Ultimate_Grenade.h"
#include "game/upgrades/Ultimate_Saw.h"
#include "game/upgrades/UpgradeAxe.h"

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
    case ItemID::axe:
      Ultimate_axe::Fire();
      return true;
    case ItemID::dagger:
      Ultimate_Dagger::Fire();
      return true;
    case ItemID::pig:
      if (UI_Pigs* pigs = UI_Pigs::Instance()) pigs->CreateUltimatePig();
      return true;
    default:
      return false;
  }
}
