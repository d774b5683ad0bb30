#pragma once
// The weapon-unlock progression of the level scene: the next weapon of the catalog's unlock
// list that the player does not have yet, and how far the victories have come towards it.
#include <optional>

#include "engine/core/Singleton.h"
#include "game/content/NewWeaponUnlockInfo.h"

namespace DataManagement {
class PDM;
}

class NewWeaponUnlockManager : public af::Singleton<NewWeaponUnlockManager> {
 public:
  // A copy of the current target; empty once every weapon of the list is unlocked.
  std::optional<NewWeaponUnlockInfo> newWeaponUnlockInfo;
  float currentPercent = 0.0f;  // progress before this level, 0..1
  float nextPercent = 0.0f;     // progress after a victory in this level
  bool openIfWin = false;       // a victory in this level unlocks the target

  // Picks the target from the record's unlocked weapons and its nextWeaponProgress.
  void Init();
  // A victory's share of the progression: unlocks the target (opened, newOne, progress back
  // to 0) when this victory completes it, else counts it. Nothing without a target.
  void CountVictory(DataManagement::PDM& record) const;
};
