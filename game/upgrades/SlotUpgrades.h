#pragma once
// The upgrades packed beside one weapon slot's weapon, started when the slot starts firing and
// ended with it: grenade throwers and dynamite sticks on the slot, drills and a saw launcher in
// the shaft, the axe and dagger rings under the character and the piggy-bank widgets.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class DaggerController;
class Drill;
class SawController;
class UI_Pig;
class UI_Weapon;
class UpgradeAxeAxis;

class SlotUpgrades : public af::Component {
 public:
  std::vector<af::Ref<UI_Pig>> pigs;
  std::vector<af::Ref<Drill>> drills;
  af::Ref<SawController> sawController;
  af::Ref<UpgradeAxeAxis> upgradeAxeAxis;
  af::Ref<DaggerController> daggerController;

  // From the slot's upgrade list: one thrower per grenade and one stick per dynamite (their
  // ranks a little apart), one drill per drill upgrade, one saw launcher for all the saws, one
  // pig widget per pig upgrade, one axe ring and one dagger ring for all the axes and daggers.
  static void Start(UI_Weapon& slot);
  // The slot's axe ring takes the level's axe bonuses again (after an axe card).
  static void CheckAxe(UI_Weapon& slot);
  // Removes the drills, the saw launcher and the rings and releases the pigs; safe to call again.
  void End();

 private:
  int listener_ = 0;
};

// Where drill i of n is released, across the view's middle: 0 alone, else -0.5 .. 0.5.
float DrillSpread(int i, int n);
