#include "game/ultimates/UpgradeUltimates.h"

#include "game/upgrades/UI_Pigs.h"
#include "game/upgrades/Ultimate_Dagger.h"
#include "game/upgrades/UpgradeAxe.h"

bool FireUpgradeUltimate(ItemID id) {
  switch (id) {
    // Each upgrade kind adds its case here: `case ItemID::saw: Ultimate_Saw::Fire(); return true;`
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
