/*
 * Turns one weapon slot's upgrade list into running objects and takes them down when the weapon
 * ends. A single pass over the list attaches grenade and dynamite components to the slot and sorts
 * the other levels by kind. Start then ends what an earlier run left behind, spawns the rest from
 * the catalog and keeps references in a component on the slot. End works from those references and
 * is reached through one listener on the weapon's end.
 */
#include "game/upgrades/SlotUpgrades.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/combat/Character_Controller.h"
#include "game/combat/UI_Weapon.h"
#include "game/content/PM.h"
#include "game/content/PM_Info.h"
#include "game/upgrades/Dagger.h"
#include "game/upgrades/Drill.h"
#include "game/upgrades/Dynamite.h"
#include "game/upgrades/Grenade.h"
#include "game/upgrades/Saw.h"
#include "game/upgrades/UI_Pigs.h"
#include "game/upgrades/UpgradeAxe.h"

namespace {

constexpr float kRankDelay = 0.6f;  // between upgrades of one kind in a slot

// The slot's upgrade levels (0-based), by kind.
struct SlotLevels {
  // A running count rather than levels: it gives the next grenade thrower its rank.
  int grenades = 0;
  std::vector<int> drills, saws, axes, daggers, pigs;
};

// The catalog's template, created under `parent` (the scene's root when null).
template <class T>
T* Spawn(const af::TemplateRef& prefab, af::Transform* parent, af::Vec3 at = af::Vec3(0.0f)) {
  // An empty template, a failed creation and a missing component all come back as null, so callers
  // have one result to test.
  if (prefab.empty()) return nullptr;
  af::GameObject* go = af::Instantiate(prefab.name, parent, at);
  return go ? go->GetComponent<T>() : nullptr;
}

template <class T>
T* UnderCharacter(const af::TemplateRef& prefab) {
  Character_Controller* ch = Character_Controller::Instance();
  if (!ch) return nullptr;
  T* t = Spawn<T>(prefab, &ch->transform());
  // Centres the new object on the character.
  if (t) t->transform().localPosition = af::Vec3(0.0f);
  return t;
}

// Grenades and dynamite work from the slot itself; the rest is kept by level for Start.
SlotLevels StartThrowers(UI_Weapon& slot) {
  SlotLevels out;
  int sticks = 0;
  for (const WeaponStats& s : slot.weaponData.weaponStats) {
    // The slot's list counts levels from 1, the upgrades from 0: a level 1 item becomes 0.
    const int level = s.level - 1;
    switch (s.itemID) {
      case ItemID::granade: {
        auto* thrower = slot.gameObject().AddComponent<UpgradeGrenadeThrow>();
        // The increment comes after the value is used, so the first thrower has no delay, the
        // second 0.6 s and the third 1.2 s.
        thrower->delay = kRankDelay * static_cast<float>(out.grenades++);
        thrower->level = level;
        // The listener holds a reference it can test instead of a bare pointer, so a thrower
        // destroyed before the clip ends is skipped.
        af::Ref<UpgradeGrenadeThrow> ref(thrower);
        slot.onClipEnded.AddListener([ref] {
          if (ref) ref->ThrowGrenade();
        });
        break;
      }
      case ItemID::dynamite:
        // Sticks are thrown from here with their own rank delay, without waiting for the clip to
        // end as grenades do.
        slot.gameObject().AddComponent<DynamiteController>()->Throw(
            level, kRankDelay * static_cast<float>(sticks++));
        break;
      case ItemID::drill:
        out.drills.push_back(level);
        break;
      case ItemID::saw:
        out.saws.push_back(level);
        break;
      case ItemID::axe:
        out.axes.push_back(level);
        break;
      case ItemID::dagger:
        out.daggers.push_back(level);
        break;
      case ItemID::pig:
        out.pigs.push_back(level);
        break;
      default:
        break;
    }
  }
  return out;
}

}  // namespace

float DrillSpread(int i, int n) {
  // Three drills get -0.5, 0 and 0.5. A lone drill is handled apart because n - 1 would be zero.
  return n <= 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(n - 1) - 0.5f;
}

void SlotUpgrades::Start(UI_Weapon& slot) {
  // Must run before the early return: a slot holding only grenades or dynamite still gets its
  // throwers, though it needs no SlotUpgrades component.
  const SlotLevels levels = StartThrowers(slot);
  if (levels.drills.empty() && levels.saws.empty() && levels.axes.empty() &&
      levels.daggers.empty() && levels.pigs.empty())
    return;
  SlotUpgrades* self = slot.gameObject().GetComponent<SlotUpgrades>();
  if (!self) self = slot.gameObject().AddComponent<SlotUpgrades>();
  // The component is reused when the slot starts again. Ending first releases whatever it still
  // holds; storing new references over the old ones would leave the earlier rings and launcher
  // with nobody to remove them.
  self->End();
  if (UI_Pigs* column = UI_Pigs::Instance())
    for (int level : levels.pigs)
      if (UI_Pig* pig = column->AddPig(level)) self->pigs.emplace_back(pig);
  const PM* pm = PM::Instance();
  const PM_Info* c = pm ? pm->Data : nullptr;
  if (c) {
    const int n = static_cast<int>(levels.drills.size());
    // Each drill is an object of its own, whereas saws, axes and daggers each hand their whole
    // list of levels to a single controller.
    for (int i = 0; i < n; ++i)
      if (auto* drill = Spawn<Drill>(c->drillPrefab(), nullptr, af::Vec3(-10.0f, 0.0f, 0.0f))) {
        drill->Init(levels.drills[i], 0.0f, DrillSpread(i, n), false);
        self->drills.emplace_back(drill);
      }
    if (!levels.saws.empty())
      if (auto* controller = Spawn<SawController>(c->sawControllerPrefab(), nullptr)) {
        controller->Init(levels.saws);
        self->sawController = controller;
      }
    if (!levels.axes.empty())
      if (auto* axis = UnderCharacter<UpgradeAxeAxis>(c->upgradeAxeAxisPrefab())) {
        axis->Init(levels.axes);
        self->upgradeAxeAxis = axis;
      }
    if (!levels.daggers.empty())
      if (auto* ring = UnderCharacter<DaggerController>(c->daggerControllerPrefab())) {
        ring->Init(levels.daggers);
        self->daggerController = ring;
      }
  }
  // Registered once per component, since Start can run many times on one slot and each extra
  // listener would call End again.
  if (self->listener_ == 0) {
    af::Ref<SlotUpgrades> ref(self);
    self->listener_ = slot.onWeaponEnd.AddListener([ref] {
      if (SlotUpgrades* s = ref.get()) s->End();
    });
  }
}

void SlotUpgrades::CheckAxe(UI_Weapon& slot) {
  if (SlotUpgrades* self = slot.gameObject().GetComponent<SlotUpgrades>())
    if (UpgradeAxeAxis* axis = self->upgradeAxeAxis.get()) axis->SetAxeTriggerData();
}

// Each reference is tested before use because its object may already be gone, and is cleared
// afterwards so that a repeated call finds nothing to remove.
void SlotUpgrades::End() {
  for (const af::Ref<Drill>& d : drills)
    if (Drill* drill = d.get()) drill->Remove();
  drills.clear();
  if (SawController* saw = sawController.get()) saw->Remove();
  sawController = nullptr;
  if (UpgradeAxeAxis* axis = upgradeAxeAxis.get()) axis->Remove();
  upgradeAxeAxis = nullptr;
  if (DaggerController* ring = daggerController.get()) ring->Remove();
  daggerController = nullptr;
  if (UI_Pigs* column = UI_Pigs::Instance()) column->ReleaseAll(pigs);
  // ReleaseAll empties the list itself; this covers the case where there is no column.
  pigs.clear();
}
