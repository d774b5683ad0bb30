/*
 * Keeps the ultimate buttons in step with the player's ultimate records and turns button presses
 * into effects. AddUltimate changes the records, then UpdateUltimateButtons refreshes or creates
 * buttons, matching the two by item id. UseUltimate refuses the button or starts its effect, then
 * sets the record's cooldown. The timed buffs are routines that raise a flag, wait and lower it,
 * and UseUltimate reads that flag to refuse a second start. Init comes before StartBattle, as it
 * dims the panel that StartBattle lights up.
 */
#include "game/ultimates/UI_UltimateManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/Character_Controller.h"
#include "game/combat/Character_Sprites.h"
#include "game/combat/HologramController.h"
#include "game/combat/UI_TouchManager.h"
#include "game/combat/UI_Weapons.h"
#include "game/content/PM.h"
#include "game/feedback/AudioManager.h"
#include "game/flow/GameManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/ultimates/UI_Ultimate.h"
#include "game/ultimates/UpgradeUltimates.h"
#include "game/upgrades/UpgradeTally.h"

using DataManagement::DataManager;
using DataManagement::PDM;
using DataManagement::UltimateData;

namespace {

// Without a GameManager the level counts as running, so its absence neither blocks an ultimate nor
// cuts a buff short.
bool LevelEnded() {
  const GameManager* gm = GameManager::Instance();
  return gm && gm->levelEnded;
}

// Runs a buff for `seconds` of game time, cut short when the level ends.
af::Routine Buff(float seconds) {
  float elapsed = 0.0f;
  while (elapsed < seconds && !LevelEnded()) {
    co_await af::NextFrame();
    elapsed += af::Time::deltaTime();
  }
}

}  // namespace

void UI_UltimateManager::Init() {
  // Buttons of an earlier Init would show records that may be gone.
  for (UI_Ultimate* b : uI_Ultimates)
    if (b) af::DestroyImmediate(&b->gameObject());
  // ButtonFor must find nothing from the old row, so that the records are given new buttons below.
  uI_Ultimates.clear();
  UpdateUltimateButtons();
  if (_CG) {
    _CG->alpha = kIdleAlpha;
    _CG->interactable = false;
  }
  if (gameObject().activeInHierarchy()) StartRoutine(Shine());
}

// A sweep takes one second and the pause after it another. The buttons are handed this same
// material, so one routine moves the shine on the whole row.
af::Routine UI_UltimateManager::Shine() {
  for (;;) {
    float t = 0.0f;
    for (;;) {
      t = std::clamp(t + af::Time::deltaTime(), 0.0f, 1.0f);
      if (UI_Ultimate_Material) UI_Ultimate_Material->SetFloat("_ShineLocation", t);
      if (t >= 1.0f) break;
      co_await af::NextFrame();
    }
    co_await af::WaitSeconds(1.0f);
  }
}

void UI_UltimateManager::StartBattle() {
  if (_CG) {
    _CG->alpha = 1.0f;
    _CG->interactable = true;
    _CG->blocksRaycasts = true;
  }
  if (_Canvas) {
    // A second StartBattle without a BattleEnd finds 999 here already; saving that as the idle
    // order would keep the panel on top after the battle.
    if (_Canvas->sortingOrder != kBattleSortingOrder) idleSortingOrder = _Canvas->sortingOrder;
    _Canvas->sortingOrder = kBattleSortingOrder;
  }
  if (!DataManager<PDM>::Data().ultimateDatas.empty() && gameObject().activeInHierarchy())
    StartRoutine(Slide());
}

af::Routine UI_UltimateManager::Slide() {
  float t = 0.0f;
  for (;;) {
    // Clamping makes the last step land on shownY whatever the frame length. With the default
    // heights, half way is 88.4 + 318.4 * 0.5 = 247.6.
    t = std::clamp(t + af::Time::deltaTime() / kPanelSlideSeconds, 0.0f, 1.0f);
    if (rectTransform)
      rectTransform->anchoredPosition = {rectTransform->anchoredPosition.x,
                                         hiddenY + (shownY - hiddenY) * t};
    if (t >= 1.0f) break;
    co_await af::NextFrame();
  }
}

void UI_UltimateManager::BattleEnd() {
  // The end screens come up over the battle: the panel drops under them and lets their
  // touches through, or it would swallow taps on their buttons.
  if (_Canvas) _Canvas->sortingOrder = idleSortingOrder;
  if (!_CG) return;
  _CG->alpha = kIdleAlpha;
  _CG->interactable = false;
  _CG->blocksRaycasts = false;
}

// Level 3 counts only for an item without a record and level 4 only for one that has it, so a
// repeated level 3 adds nothing. Level 4 raises both counts, for example from 1 and 1 to 2 and 2,
// and clears the cooldown.
bool UI_UltimateManager::AddUltimate(ItemID itemID, int level) {
  std::vector<UltimateData>& list = DataManager<PDM>::Data().ultimateDatas;
  auto it = std::find_if(list.begin(), list.end(),
                         [&](const UltimateData& u) { return u.itemID == itemID; });
  bool added = false;
  if (level == 3 && it == list.end()) {
    list.push_back({itemID, 1, 1, 0.0f});
    added = true;
  } else if (level == 4 && it != list.end()) {
    it->count += 1;
    it->readyButtonsCount += 1;
    it->cooldown = 0.0f;
    added = true;
  }
  if (added) AudioManager::PlayClip(AudioType::maxLevel);
  UpdateUltimateButtons();
  return added;
}

UI_Ultimate* UI_UltimateManager::ButtonFor(ItemID itemID) const {
  for (UI_Ultimate* b : uI_Ultimates)
    if (b && b->itemID == itemID) return b;
  return nullptr;
}

void UI_UltimateManager::UpdateUltimateButtons() {
  const PM* pm = PM::Instance();
  const std::string prefab = pm && pm->Data ? pm->Data->uI_Ultimate().name : std::string();
  for (const UltimateData& u : DataManager<PDM>::Data().ultimateDatas) {
    if (UI_Ultimate* b = ButtonFor(u.itemID)) {
      b->UpdateInfo();
      continue;
    }
    if (prefab.empty()) continue;
    af::GameObject* go = af::Instantiate(prefab, _ContentTransform);
    UI_Ultimate* b = go ? go->GetComponent<UI_Ultimate>() : nullptr;
    if (!b) continue;
    // The scripted players and the report find it by this name.
    go->name = std::string("ultimate/") + af::content::EnumName(u.itemID);
    // The id ties the button to its record and lets ButtonFor find it on the next call, so it is
    // set before SetInfo.
    b->itemID = u.itemID;
    if (UI_Ultimate_Material) b->_BackgroundMaterial = UI_Ultimate_Material;
    uI_Ultimates.push_back(b);
    b->SetInfo();
  }
  FitRow();
}

// Shrinks the row as a whole when buttons and gaps are wider than contentWidth, and widens its
// rect to match, so that it still spans that width once scaled. Six buttons of 200 with gaps of 20
// need 1300, so k is 1000 / 1300 = 0.77 and the rect becomes 1300 wide. An empty row returns
// early, as size() - 1 would wrap around.
void UI_UltimateManager::FitRow() {
  if (!_ContentTransform || uI_Ultimates.empty()) return;
  float width = 0.0f;
  for (UI_Ultimate* b : uI_Ultimates) width += af::RectTransform::Of(b->gameObject()).sizeDelta.x;
  const auto* row = _ContentTransform->gameObject().GetComponent<af::HorizontalLayoutGroup>();
  if (row) width += row->spacing * static_cast<float>(uI_Ultimates.size() - 1);
  const float k = width > contentWidth ? contentWidth / width : 1.0f;
  _ContentTransform->localScale = af::Vec3(k, k, 1.0f);
  af::RectTransform::Of(_ContentTransform->gameObject()).sizeDelta.x = contentWidth / k;
}

// Refusals return before the record is touched, so a refused press starts no recharge, plays no
// sound and is not tallied.
bool UI_UltimateManager::UseUltimate(UI_Ultimate* button) {
  if (!button || std::find(uI_Ultimates.begin(), uI_Ultimates.end(), button) == uI_Ultimates.end())
    return false;
  if (LevelEnded()) return false;
  const ItemID id = button->itemID;
  switch (id) {
    case ItemID::glock:
    case ItemID::shotgun:
    case ItemID::machinegun:
    case ItemID::uzi:
    case ItemID::crossbow:  // a weapon like the others: its volley, not a wasted charge
      // The five weapons share one flag, so while it is set the other weapons' ultimates are
      // refused too.
      if (weaponUltimateIsRunning) return false;
      if (UI_Weapons* weapons = UI_Weapons::Instance()) weapons->ActiveteWeaponUltimate(id);
      break;
    case ItemID::clip:
      if (clipUltimateIsActive) return false;
      StartRoutine(ClipUltimate());
      break;
    case ItemID::extraDamage:
      if (damageUltimateIsActive) return false;
      StartRoutine(DamageUltimate());
      break;
    case ItemID::shield:
      if (shieldUltimateIsActive) return false;
      StartRoutine(ShieldUltimate());
      break;
    case ItemID::lifesteal:
      if (lifestealUltimateIsActive) return false;
      StartRoutine(LifestealUltimate());
      break;
    case ItemID::double_shot_chance:
      if (doubleShotUltimateIsActive) return false;
      StartRoutine(DoubleShotUltimate());
      break;
    case ItemID::extraShootingTime:
      if (extraShootingTimeUltimateIsActive) return false;
      StartRoutine(ExtraShootingTimeUltimate());
      break;
    case ItemID::bullet_rain:
    case ItemID::magnet:
    case ItemID::granade:
    case ItemID::drill:
    case ItemID::dynamite:
    case ItemID::saw:
    case ItemID::axe:
    case ItemID::dagger:
    case ItemID::pig:
      FireUpgradeUltimate(id);
      break;
    default:
      break;
  }
  DataManager<PDM>::Data().tutorialUltimateShown = true;
  if (UI_TouchManager* touch = UI_TouchManager::Instance()) touch->firstTouchIsDone = true;
  // The cooldown goes into the record before UpdateInfo, so that the refresh works from the new
  // value.
  if (UltimateData* d = button->ultimateData()) d->cooldown = kRechargeSeconds;
  button->UpdateInfo();
  AudioManager::PlayClip(AudioType::ultimate);
  UpgradeTally::CountUltimate(id);
  return true;
}

af::Routine UI_UltimateManager::ClipUltimate() {
  clipUltimateIsActive = true;
  if (Character_Sprites* rig = Character_Sprites::Instance()) rig->FireActivate(true);
  co_await Buff(kBuffSeconds);
  // Both buffs use the same flames, so the one that ends last puts them out. If this one starts at
  // 0 s and the extra shooting time at 3 s, the flames stay on at 6 s and go out at 9 s.
  if (!extraShootingTimeUltimateIsActive)
    if (Character_Sprites* rig = Character_Sprites::Instance()) rig->FireActivate(false);
  clipUltimateIsActive = false;
}

af::Routine UI_UltimateManager::DamageUltimate() {
  damageUltimateIsActive = true;
  if (Character_Controller* ch = Character_Controller::Instance()) ch->SetWeaponFire(true);
  co_await Buff(kBuffSeconds);
  if (Character_Controller* ch = Character_Controller::Instance()) ch->SetWeaponFire(false);
  damageUltimateIsActive = false;
}

af::Routine UI_UltimateManager::LifestealUltimate() {
  lifestealUltimateIsActive = true;
  // The first pulse comes at once and 23 waits of 0.25 s follow, so a full run lasts about 5.75 s
  // and heals 24 * 10 = 240.
  for (int pulse = 0; pulse < kLifestealPulses && !LevelEnded(); ++pulse) {
    if (pulse > 0) {
      float waited = 0.0f;
      while (waited < kLifestealPulseSeconds && !LevelEnded()) {
        co_await af::NextFrame();
        waited += af::Time::deltaTime();
      }
      // The level can end during the wait, and no pulse may follow that.
      if (LevelEnded()) break;
    }
    if (Character_Sprites* rig = Character_Sprites::Instance()) rig->ShowFXHeart();
    if (Character_Controller* ch = Character_Controller::Instance()) ch->Heal(kLifestealHeal);
  }
  lifestealUltimateIsActive = false;
}

af::Routine UI_UltimateManager::DoubleShotUltimate() {
  doubleShotUltimateIsActive = true;
  AnnounceUltimate("TWIN BARREL!");
  co_await Buff(kBuffSeconds);
  doubleShotUltimateIsActive = false;
}

af::Routine UI_UltimateManager::ExtraShootingTimeUltimate() {
  extraShootingTimeUltimateIsActive = true;
  AnnounceUltimate("LONG TRIGGER!");
  if (Character_Sprites* rig = Character_Sprites::Instance()) rig->FireActivate(true);
  co_await Buff(kBuffSeconds);
  // The clip ultimate wears the same flames; they stay while it runs.
  if (!clipUltimateIsActive)
    if (Character_Sprites* rig = Character_Sprites::Instance()) rig->FireActivate(false);
  extraShootingTimeUltimateIsActive = false;
}

af::Routine UI_UltimateManager::ShieldUltimate() {
  shieldUltimateIsActive = true;
  if (HologramController* holo = HologramController::Instance()) holo->Show();
  // Buff returns early when the level ends, so the hologram is hidden and the flag lowered then
  // too.
  co_await Buff(kShieldSeconds);
  if (HologramController* holo = HologramController::Instance()) holo->Hide();
  shieldUltimateIsActive = false;
}
