/*
 * Runs a slot's axe ring, dagger ring and pig widgets from the start of its weapon to the end.
 * Start sorts the upgrade levels by kind, clears the previous run, spawns what is needed and
 * stores references in a component on the slot; End follows those references to undo it. One
 * listener on the weapon's end ties the two together.
 */
#include "game/upgrades/SlotUpgrades_B.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/combat/Character_Controller.h"
#include "game/combat/UI_Weapon.h"
#include "game/content/PM.h"
#include "game/content/PM_Info.h"
#include "game/upgrades/Dagger.h"
#include "game/upgrades/UI_Pigs.h"
#include "game/upgrades/UpgradeAxe.h"

namespace {

// The catalog's template, created under the character.
template <class T>
T* UnderCharacter(const af::TemplateRef& prefab) {
  Character_Controller* ch = Character_Controller::Instance();
  // Without a character there is nothing to attach a ring to, so none is made.
  if (!ch || prefab.empty()) return nullptr;
  af::GameObject* go = af::Instantiate(prefab.name, &ch->transform());
  if (!go) return nullptr;
  // Puts the ring's centre on the character, its parent.
  go->transform().localPosition = af::Vec3(0.0f);
  return go->GetComponent<T>();
}

}  // namespace

void SlotUpgrades_B::Start(UI_Weapon& slot) {
  std::vector<int> axes, daggers, pigLevels;
  for (const WeaponStats& s : slot.weaponData.weaponStats) {
    // Listed levels start at 1 and the rings and widgets count from 0, so level 3 is passed on as
    // 2.
    if (s.itemID == ItemID::axe) axes.push_back(s.level - 1);
    if (s.itemID == ItemID::dagger) daggers.push_back(s.level - 1);
    if (s.itemID == ItemID::pig) pigLevels.push_back(s.level - 1);
  }
  // A slot without these upgrades never gets the component.
  if (axes.empty() && daggers.empty() && pigLevels.empty()) return;
  SlotUpgrades_B* self = slot.gameObject().GetComponent<SlotUpgrades_B>();
  if (!self) self = slot.gameObject().AddComponent<SlotUpgrades_B>();
  // Must come before the new references are stored, or the old rings could no longer be reached
  // for removal.
  self->End();
  if (UI_Pigs* column = UI_Pigs::Instance())
    for (int level : pigLevels)
      if (UI_Pig* pig = column->AddPig(level)) self->pigs.emplace_back(pig);
  const PM* pm = PM::Instance();
  const PM_Info* c = pm ? pm->Data : nullptr;
  if (c && !axes.empty())
    if (auto* axis = UnderCharacter<UpgradeAxeAxis>(c->upgradeAxeAxisPrefab())) {
      axis->Init(axes);
      self->upgradeAxeAxis = axis;
    }
  if (c && !daggers.empty())
    if (auto* ring = UnderCharacter<DaggerController>(c->daggerControllerPrefab())) {
      ring->Init(daggers);
      self->daggerController = ring;
    }
  // The component outlives a single run, so the listener is added only the first time; it tests
  // its reference in case the component has been destroyed.
  if (self->listener_ == 0) {
    af::Ref<SlotUpgrades_B> ref(self);
    self->listener_ = slot.onWeaponEnd.AddListener([ref] {
      if (SlotUpgrades_B* s = ref.get()) s->End();
    });
  }
}

void SlotUpgrades_B::CheckAxe(UI_Weapon& slot) {
  if (SlotUpgrades_B* self = slot.gameObject().GetComponent<SlotUpgrades_B>())
    if (UpgradeAxeAxis* axis = self->upgradeAxeAxis.get()) axis->SetAxeTriggerData();
}

void SlotUpgrades_B::End() {
  if (UpgradeAxeAxis* axis = upgradeAxeAxis.get()) axis->Remove();
  upgradeAxeAxis = nullptr;
  if (DaggerController* ring = daggerController.get()) ring->Remove();
  daggerController = nullptr;
  if (UI_Pigs* column = UI_Pigs::Instance()) column->ReleaseAll(pigs);
  // Still needed when no column exists to empty the list.
  pigs.clear();
}
