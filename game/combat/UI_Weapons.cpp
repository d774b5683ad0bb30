/*
 * Turns the ordered weapon items into slots, then drives the firing from a coroutine that hands
 * over from slot to slot. Init fills weapons and anchoredPositions in step, so one index serves
 * both, and starts the order routine. That routine waits for the first touch, watches the current
 * slot's clipCount and moves currentWeaponNum forward until no slot is left. The weapon ultimate
 * runs as a second coroutine beside it, guarded by a flag on UltimateBuffs, and hands the
 * character its current weapon back at the end. EndBattle stops the order routine and the slots;
 * the ultimate notices the level's end by itself.
 */
#include "game/combat/UI_Weapons.h"

#include "game/tutorial/Tutorial_Game.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Clock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/backpack/GridController.h"
#include "game/backpack/Item.h"
#include "game/combat/Character_Controller.h"
#include "game/combat/Character_Sprites.h"
#include "game/combat/TapToAim.h"
#include "game/combat/UI_TouchManager.h"
#include "game/combat/UI_Weapon.h"
#include "game/combat/UltimateBuffs.h"
#include "game/combat/Weapon.h"
#include "game/combat/WeaponCircle.h"
#include "game/content/ItemData.h"
#include "game/content/PM.h"
#include "game/content/WeaponInfo.h"
#include "game/feedback/AudioManager.h"
#include "game/flow/GameManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/world/SceneBackground.h"

using DataManagement::DataManager;
using DataManagement::PDM;

void UI_Weapons::Init(const std::vector<Item*>& weaponOrder) {
  const GridController* grid = GridController::Instance();
  std::vector<const Item*> taken;
  float offset = 0.0f;
  for (const Item* item : weaponOrder) {
    // An item listed twice gets a slot for its first entry only, and empty entries get none.
    if (!item || !item->itemData || std::find(taken.begin(), taken.end(), item) != taken.end())
      continue;
    taken.push_back(item);
    WeaponData data;
    data.weaponInfo = item->itemData->weaponInfo.get();
    // Item levels count from 0 and weapon levels from 1; the upgrades below are shifted alike.
    data.level = item->level + 1;
    if (grid)
      for (const Item* u : grid->GetNeighbourUpgradeItems(*item))
        data.weaponStats.push_back({u->itemData->itemID, u->level + 1});
    af::GameObject* go = af::Instantiate(slotPrefab, _weaponsTransform);
    UI_Weapon* slot = go ? go->GetComponent<UI_Weapon>() : nullptr;
    // A prefab without the slot component leaves both lists untouched, so they stay in step.
    if (!slot) continue;
    const int index = static_cast<int>(weapons.size());
    weapons.push_back(slot);
    slot->Init(data, *item->itemData);
    // Slots stand side by side; the strip slides to bring the firing one to its place.
    if (index == 0) {
      if (_weaponsRT) _weaponsRT->sizeDelta.x = 250.0f;
    } else {
      offset -= 125.0f;
    }
    // With slotWidth 250 the slots land at x = 0, 350 and 700: half a slot, the gap of 100, then
    // 125 for the next slot's own half.
    if (slot->rt) slot->rt->anchoredPosition = {-offset, 0.0f};
    // The strip moves in its parent's units while the slots sit in its scaled ones, so the stop is
    // scaled: at scale 0.5 the slot at 350 is reached by moving the strip to -175.
    const float sx = _weaponsRT ? _weaponsRT->transform().localScale.x : 1.0f;
    anchoredPositions.push_back(offset * sx);
    offset -= slotWidth * 0.5f + 100.0f;
  }
  if (gameObject().activeInHierarchy()) order_ = StartRoutine(OrderRoutine());
}

af::Routine UI_Weapons::OrderRoutine() {
  Character_Controller* ch = Character_Controller::Instance();
  if (!weapons.empty()) {
    currentWeapon = weapons[0];
    if (currentWeapon->_AxisTransform) currentWeapon->_AxisTransform->localScale = af::Vec3(1.0f);
    if (ch && currentWeapon->itemData)
      ch->ChangeWeapon(currentWeapon->weaponData, *currentWeapon->itemData);
    if (WeaponCircle* circle = WeaponCircle::Instance()) circle->UpdateInfo();
  }
  // Until the battle has started and the first touch is done, the first weapon is in the hand but
  // does not fire.
  co_await af::WaitUntil([] {
    const GameManager* gm = GameManager::Instance();
    const UI_TouchManager* touch = UI_TouchManager::Instance();
    return gm && gm->battleStarted && touch && touch->firstTouchIsDone;
  });
  PDM& d = DataManager<PDM>::Data();
  if (!d.tutorialTapToAimShown) d.tutorialTapToAimShown = true;
  shootingStarted = true;
  if (Tutorial_Game* tutorial = Tutorial_Game::Instance()) tutorial->CheckTutorialUltimate();
  if (TapToAim* hint = TapToAim::Instance()) hint->Hide();
  if (currentWeapon) {
    currentWeapon->SetGroups(1.0f);
    currentWeapon->StartShooting();
  }
  for (;;) {
    // This also catches an empty strip: with no slots 0 >= 0 holds on the first pass and the level
    // ends at once.
    if (currentWeaponNum >= static_cast<int>(weapons.size())) {
      if (GameManager* gm = GameManager::Instance()) gm->EndLeve_NoAmmo();
      co_return;
    }
    co_await af::WaitWhile([this] { return currentWeapon && currentWeapon->clipCount > 0; });
    currentWeaponNum += 1;
    if (currentWeaponNum >= static_cast<int>(weapons.size())) continue;
    UI_Weapon* previous = currentWeapon;
    UI_Weapon* next = weapons[currentWeaponNum];
    if (Character_Sprites* rig = Character_Sprites::Instance()) rig->WeaponAxisAnim();
    previous->SetGroups(0.0f);
    previous->StopShooting();
    if (ch && ch->aim_sprite) ch->aim_sprite->SetEnabled(false);
    co_await af::WaitSeconds(0.175f);
    if (ch && next->itemData) ch->ChangeWeapon(next->weaponData, *next->itemData);
    currentWeapon = next;
    next->SetGroups(1.0f);
    AudioManager::PlayClip(AudioType::reload);
    const float from = anchoredPositions[currentWeaponNum - 1];
    const float to = anchoredPositions[currentWeaponNum];
    float t = 0.0f;
    for (;;) {
      // The cap makes the last step use exactly 1, however long the frame, so the strip stops at
      // its target.
      t = std::min(1.0f, t + af::Time::deltaTime() / 0.175f);
      if (_weaponsRT) _weaponsRT->anchoredPosition.x = from + (to - from) * t;
      if (t >= 1.0f) break;
      co_await af::NextFrame();
    }
    // The circle lists the slots after currentWeaponNum, so this must come after the increment
    // above.
    if (WeaponCircle* circle = WeaponCircle::Instance()) circle->UpdateInfo();
    next->StartShooting();
  }
}

// The order routine has to stop too: left running, it could still start the next slot or end the
// level for lack of ammunition.
void UI_Weapons::EndBattle() {
  StopRoutine(order_);
  for (UI_Weapon* w : weapons)
    if (w) w->StopShooting();
}

void UI_Weapons::CheckAxes() {
  for (UI_Weapon* w : weapons)
    if (w) w->CheckAxe();
}

void UI_Weapons::ActiveteWeaponUltimate(ItemID itemID) {
  UltimateBuffs* manager = UltimateBuffs::Instance();
  if (!manager || manager->weaponUltimateIsRunning) return;
  const PM* pm = PM::Instance();
  const ItemData* item = pm && pm->Data ? pm->Data->GetItemData(itemID) : nullptr;
  if (!item || !item->isWeapon || !item->weaponInfo.get()) return;
  // Set before the routine starts, so a second call is refused until WeaponUltimate clears it. The
  // checks come first because a return after this line would leave the ultimate blocked.
  manager->weaponUltimateIsRunning = true;
  StartRoutine(WeaponUltimate(item));
}

// Relies on the caller having checked the item and its weaponInfo, which is used here without a
// test.
af::Routine UI_Weapons::WeaponUltimate(const ItemData* item) {
  UltimateBuffs* manager = UltimateBuffs::Instance();
  const WeaponInfo* info = item->weaponInfo.get();
  Character_Controller* ch = Character_Controller::Instance();
  Character_Sprites* rig = Character_Sprites::Instance();
  WeaponData data;
  data.weaponInfo = info;
  data.level = 4;
  if (ch) {
    ch->ChangeWeapon(data, *item);
    if (ch->aim_sprite) ch->aim_sprite->SetEnabled(true);
  }
  if (rig) rig->ShowLeftHand(true);
  if (SceneBackground* bg = SceneBackground::Instance()) bg->Show();
  if (_doubleGunPanel) _doubleGunPanel->SetActive(true);
  if (_doubleGunFill) _doubleGunFill->fillAmount = 1.0f;

  // Without a prefab the gun stays null: the bar still runs down and volleys are counted, but
  // nothing is fired.
  Weapon* gun = nullptr;
  if (af::GameObject* go = info->weapon().empty()
                               ? nullptr
                               : af::Instantiate(info->weapon().name, _weaponsTransform))
    gun = go->GetComponent<Weapon>();
  // Level 4 (2^3) and a fifth more than a slot's shot.
  if (gun) gun->SetUltimateInfo(8.0f * 1.2f * info->basicDamage(), info, item->itemID);

  auto ended = [] {
    const GameManager* gm = GameManager::Instance();
    return gm && gm->levelEnded;
  };
  float elapsed = 0.0f;  // of the six seconds, 0..1
  // Both ends are tested only between volleys, so the last wait runs out in full even when the
  // time or the level ends during it.
  while (elapsed < 1.0f && !ended()) {
    if (gun) gun->ShootUltimate();
    ++ultimateVolleys;
    float volley = 0.0f;
    while (volley < 1.0f) {
      co_await af::NextFrame();
      // The wait is three quarters of the reloading time, and 0.6 of that under the clip ultimate:
      // 1 s gives 0.75 s or 0.45 s. The flag is read every frame, so a change counts within a
      // running wait.
      const float k = manager && manager->clipUltimateIsActive ? 0.6f : 1.0f;
      const float interval = info->basicReloadingTime() * k * 0.75f;
      // A zero interval completes the wait in one frame instead of dividing by zero.
      volley += interval > 0.0f ? af::Time::deltaTime() / interval : 1.0f;
      elapsed = std::min(1.0f, elapsed + af::Time::deltaTime() / 6.0f);
      if (_doubleGunFill) _doubleGunFill->fillAmount = 1.0f - elapsed;
    }
  }

  if (_doubleGunPanel) _doubleGunPanel->SetActive(false);
  if (gun) af::Destroy(&gun->gameObject());
  // Read now and not remembered from the start, as the order routine may have handed over during
  // the ultimate.
  if (ch && currentWeapon && currentWeapon->itemData)
    ch->ChangeWeapon(currentWeapon->weaponData, *currentWeapon->itemData);
  if (ch && ch->aim_sprite) ch->aim_sprite->SetEnabled(true);
  if (rig) rig->ShowLeftHand(false);
  if (SceneBackground* bg = SceneBackground::Instance()) bg->Hide();
  if (manager) manager->weaponUltimateIsRunning = false;
}
