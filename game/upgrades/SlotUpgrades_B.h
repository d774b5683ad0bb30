#pragma once
// The daggers, axes and piggy banks of one weapon slot: started with the slot, ended with it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class DaggerController;
class UI_Pig;
class UI_Weapon;
class UpgradeAxeAxis;

class SlotUpgrades_B : public af::Component {
 public:
  std::vector<af::Ref<UI_Pig>> pigs;
  af::Ref<UpgradeAxeAxis> upgradeAxeAxis;
  af::Ref<DaggerController> daggerController;

  // From the slot's upgrade list: one pig widget per pig upgrade, one axe ring and one dagger
  // ring for all the axe and dagger upgrades; all of them end when the slot's weapon ends.
  static void Start(UI_Weapon& slot);
  // The slot's axe ring takes the level's axe bonuses again (after an axe card).
  static void CheckAxe(UI_Weapon& slot);
  // Removes the rings and releases the pigs; safe to call again.
  void End();

 private:
  int listener_ = 0;
};
