#pragma once
// The buffs a fired ultimate runs, as the guns, bullets, the character and the enemies read
// them. The ultimate panel (UI_UltimateManager) is the one kind of this and sets them; the
// readers sit below it and know only this part. Without a panel in the scene no buff runs.
#include "engine/core/Singleton.h"

class UltimateBuffs : public af::Singleton<UltimateBuffs> {
 public:
  bool weaponUltimateIsRunning = false;
  bool clipUltimateIsActive = false;
  bool damageUltimateIsActive = false;
  bool lifestealUltimateIsActive = false;
  bool shieldUltimateIsActive = false;
  bool doubleShotUltimateIsActive = false;         // every normal shot fires twice
  bool extraShootingTimeUltimateIsActive = false;  // shots spend no ammunition

  static bool WeaponUltimateRunning();
  static bool ClipUltimateActive();
  static bool DamageUltimateActive();
  static bool ShieldUltimateActive();
  static bool DoubleShotUltimateActive();
  static bool ExtraShootingTimeUltimateActive();

 protected:
  UltimateBuffs() = default;
};
