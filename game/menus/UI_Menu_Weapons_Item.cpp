/*
 * Displays one item's save record and reacts to a tap on it. SetInfo only binds the item, its
 * record and its icon; UpdateInfo fetches the record anew and rewrites the texts, colours, lock
 * and bar from it, so an entry shows its state only after the first UpdateInfo. A tap opens the
 * info panel for an opened item and a popup about its unlocking for a locked one.
 */
#include "game/menus/UI_Menu_Weapons_Item.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/time/Progress.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/content/ContentSprites.h"
#include "game/content/ItemData.h"
#include "game/currencies/UI_Popups.h"
#include "game/menus/UI_Alert.h"
#include "game/menus/UI_Menu_Weapons.h"
#include "game/menus/UI_Weapon_Info.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/tutorial/UI_TutorialMask.h"

using DataManagement::DataManager;
using DataManagement::PDM;

// Runs from -209.6 when empty to 0 when full: 5 of 10 copies give -104.8. Surplus copies stay at
// 0, and a requirement of 0 or less counts as full.
float UI_Menu_Weapons_Item::FillX(int count, int required) {
  const float f = required > 0 ? static_cast<float>(count) / static_cast<float>(required) : 1.0f;
  return std::clamp(f, 0.0f, 1.0f) * kBarWidth - kBarWidth;
}

void UI_Menu_Weapons_Item::SetBar(af::Image* fill, int count, int required) {
  // Turns the position back into a fraction, so -104.8 fills 0.5 of the bar.
  if (fill) fill->fillAmount = (FillX(count, required) + kBarWidth) / kBarWidth;
}

void UI_Menu_Weapons_Item::SetInfo(const ItemData* data, DataManagement::ItemSaveData* save) {
  itemData = data;
  itemSaveData = save;
  if (_IconImage && data) _IconImage->sprite = ContentSprite(data->iconSmallSprites, 0);
}

void UI_Menu_Weapons_Item::UpdateInfo() {
  if (!itemData) return;
  // Re-read: the record's list may have grown since the entry was made.
  itemSaveData = DataManager<PDM>::Data().GetItemSaveData(itemData->itemID);
  if (!itemSaveData) return;
  const bool open = itemSaveData->opened;
  const int L = itemSaveData->level;
  // Levels are stored from 0: at level 2 the next one takes 26 copies, and the label reads LV 3.
  const int N = UI_Menu_Weapons::RequiredItemCount(L);
  if (_mainCG) _mainCG->alpha = open ? 1.0f : 0.0f;
  if (_BackgroundImage)
    _BackgroundImage->color =
        !open ? ClosedColor : (itemData->isWeapon ? OpenedWeaponsColor : OpenedUpgradeColor);
  if (_LockImage) _LockImage->gameObject().SetActive(!open);
  if (_UnlockText) {
    _UnlockText->gameObject().SetActive(!open);
    const int at = UI_Menu_Weapons::UnlockLevel(itemData);
    // An item the unlock list never reaches is not shown as if it were on its way.
    _UnlockText->text = at < 0 ? "SOON" : "LEVEL " + std::to_string(at + 1);
  }
  if (_LevelText) _LevelText->text = "LV " + std::to_string(L + 1);
  if (_ItemCountText)
    _ItemCountText->text = std::to_string(itemSaveData->itemCount) + "/" + std::to_string(N);
  SetBar(_LevelValueFill, itemSaveData->itemCount, N);
  if (_UI_Alert) _UI_Alert->Show(open && itemSaveData->itemCount >= N);
}

void UI_Menu_Weapons_Item::PopAnim() {
  // Ends a pop still running, so that two of them do not write the scale together.
  StopRoutine(pop_);
  af::Transform* axis = axisTransform;
  if (!axis) return;
  pop_ = StartRoutine(af::Animate(0.15f, [axis](float t) {
    const float s = 1.2f - 0.2f * t;
    axis->localScale = af::Vec3(s, s, 1.0f);
  }));
}

void UI_Menu_Weapons_Item::Click() {
  if (!itemData) return;
  itemSaveData = DataManager<PDM>::Data().GetItemSaveData(itemData->itemID);
  if (itemSaveData && itemSaveData->opened) {
    if (auto* info = UI_Weapon_Info::Instance()) info->Open(itemData);
    if (auto* mask = UI_TutorialMask::Instance()) {
      mask->Hide(TutorialMaskType::glock_click);
      mask->Show(TutorialMaskType::glock_upgrade);
    }
    return;
  }
  // Counted from 0; the popup takes it that way, whereas the entry's label adds 1.
  const int at = UI_Menu_Weapons::UnlockLevel(itemData);
  if (auto* popups = UI_Popups::Instance()) {
    if (at >= 0)
      popups->UnlocksAtLevel_X(at);
    else
      popups->ComingSoon();
  }
}
