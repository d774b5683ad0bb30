/*
 * Turns the upgrades listed in a slot's weapon data into running weapons. One pass over the list
 * sets up grenades and dynamite at once and collects the levels of drills and saws. Those two are
 * created afterwards, because a drill's place depends on how many there are and one controller
 * takes all the saws. Listeners on the slot's events then drive the grenades and remove drills and
 * saws.
 */
#include "game/upgrades/UpgradeSlot_A.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "game/combat/UI_Weapon.h"
#include "game/content/PM.h"
#include "game/upgrades/Drill.h"
#include "game/upgrades/Dynamite.h"
#include "game/upgrades/Grenade.h"
#include "game/upgrades/Saw.h"

float DrillSpread(int i, int n) {
  // Three drills get -0.5, 0 and 0.5. The test for n <= 1 also avoids dividing by zero.
  return n <= 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(n - 1) - 0.5f;
}

void StartUpgradeWeaponsA(UI_Weapon& slot) {
  constexpr float kRankDelay = 0.6f;  // between upgrades of one kind in a slot
  int grenades = 0, sticks = 0;
  std::vector<int> drills, saws;
  for (const WeaponStats& s : slot.weaponData.weaponStats) {
    // The stats count levels from 1, the upgrade weapons from 0.
    const int level = s.level - 1;
    switch (s.itemID) {
      case ItemID::granade: {
        auto* thrower = slot.gameObject().AddComponent<UpgradeGrenadeThrow>();
        // The counter goes up per grenade upgrade, so three of them get delays of 0, 0.6 and 1.2
        // s.
        thrower->delay = kRankDelay * static_cast<float>(grenades++);
        thrower->level = level;
        // The listener may be called after the component is gone, so it holds a checked reference
        // instead of a bare pointer.
        af::Ref<UpgradeGrenadeThrow> ref(thrower);
        slot.onClipEnded.AddListener([ref] {
          if (ref) ref->ThrowGrenade();
        });
        break;
      }
      case ItemID::dynamite:
        slot.gameObject().AddComponent<DynamiteController>()->Throw(
            level, kRankDelay * static_cast<float>(sticks++));
        break;
      case ItemID::drill:
        drills.push_back(level);
        break;
      case ItemID::saw:
        saws.push_back(level);
        break;
      default:
        break;
    }
  }
  const PM* pm = PM::Instance();
  // Grenades and dynamite are already set up by now; a missing catalogue stops just the drills and
  // saws.
  if (!pm || !pm->Data) return;
  const int n = static_cast<int>(drills.size());
  for (int i = 0; i < n && !pm->Data->drillPrefab().empty(); ++i)
    if (af::GameObject* go = af::Instantiate(pm->Data->drillPrefab().name, nullptr,
                                             af::Vec3(-10.0f, 0.0f, 0.0f)))
      if (auto* drill = go->GetComponent<Drill>()) {
        drill->Init(drills[i], 0.0f, DrillSpread(i, n), false);
        af::Ref<Drill> ref(drill);
        slot.onWeaponEnd.AddListener([ref] {
          if (ref) ref->Remove();
        });
      }
  if (!saws.empty() && !pm->Data->sawControllerPrefab().empty())
    if (af::GameObject* go = af::Instantiate(pm->Data->sawControllerPrefab().name))
      if (auto* controller = go->GetComponent<SawController>()) {
        controller->Init(saws);
        af::Ref<SawController> ref(controller);
        slot.onWeaponEnd.AddListener([ref] {
          if (ref) ref->Remove();
        });
      }
}
