/*
 * Handles a tab button of the main menu: its locked look, its alert and the animation between the
 * normal and selected sizes. A click on an unlocked tab doesn't select it here but asks
 * UI_MainMenu to open it; Select then does the tab's own part. The tab's place among its siblings
 * serves as its number for the menu and the marker, so reordering the objects renumbers the tabs.
 * UI_Tab_Weapons adds the weapons menu, its tutorial steps and an alert with real conditions.
 */
#include "game/menus/UI_Tab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Progress.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/currencies/UI_Popups.h"
#include "game/menus/UI_Alert.h"
#include "game/menus/UI_MainMenu.h"
#include "game/menus/UI_Menu_Weapons.h"
#include "game/menus/UI_SelecttedButtonBackground.h"
#include "game/menus/UI_Weapon_Info.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/tutorial/UI_TutorialMask.h"

using DataManagement::DataManager;
using DataManagement::PDM;

bool UI_Tab::locked() const {
  // Reaching the required level is enough: with 5 required, level 4 is locked and level 5 is not.
  return DataManager<PDM>::Data().level < requiredBattleLevel;
}

void UI_Tab::Init() {
  if (inited) return;
  UpdateButton();
  // Called for unselected tabs too, which gives each its closed state and normal size.
  Select(gameObject().GetSiblingIndex() == UI_MainMenu::kLevelsTab);
  CheckAlert();
  inited = true;
}

void UI_Tab::UpdateButton() {
  const bool off = locked();
  if (_IconImage) _IconImage->color = off ? _IconOffColor : _IconOnColor;
  if (_LockImage) _LockImage->gameObject().SetActive(off);
  if (_Text) _Text->color = off ? _TextOffColor : _TextOnColor;
}

void UI_Tab::CheckAlert() {
  if (_UI_Alert) _UI_Alert->Show(false);
}

void UI_Tab::Select(bool selected) {
  // Set before anything else, because the weapons tab's alert check reads it.
  opened = selected;
  Open(selected);
  StopRoutine(anim_);
  anim_ = StartRoutine(SelectAnimation(selected));
  if (!selected) {
    CheckAlert();
  } else {
    if (_UI_Alert) _UI_Alert->Show(false);
    if (auto* marker = UI_SelecttedButtonBackground::Instance())
      marker->Move(gameObject().GetSiblingIndex());
  }
}

af::Routine UI_Tab::SelectAnimation(bool selected) {
  af::RectTransform* rt = _rt;
  af::RectTransform* icon = _icon_rt;
  // The start values are taken from the current state, so a tab reselected in mid-animation
  // continues from the size it has.
  const af::Vec2 size0 = rt ? rt->sizeDelta : af::Vec2(0.0f);
  const af::Vec2 size1 = selected ? kSelectedSize : kNormalSize;
  const af::Vec2 icon0 = icon ? icon->anchoredPosition : af::Vec2(0.0f);
  const af::Vec2 icon1(0.0f, selected ? kSelectedIconY : kNormalIconY);
  const float scale0 = icon ? icon->transform().localScale.x : 1.0f;
  const float scale1 = selected ? kSelectedIconScale : 1.0f;
  co_await af::Animate(
      kAnimationTime,
      [=](float t) {
        if (rt) rt->sizeDelta = size0 + (size1 - size0) * t;
        if (icon) {
          icon->anchoredPosition = icon0 + (icon1 - icon0) * t;
          const float s = scale0 + (scale1 - scale0) * t;
          icon->transform().localScale = af::Vec3(s, s, 1.0f);
        }
      },
      af::TimeMode::Unscaled);
}

void UI_Tab::Click() {
  // Tested before the lock, so the tab already open ignores clicks without a popup.
  if (opened) return;
  if (locked()) {
    if (auto* popups = UI_Popups::Instance()) {
      if (comingSoon)
        popups->ComingSoon();
      else
        popups->UnlocksAtLevel_X(requiredBattleLevel);
    }
    return;
  }
  if (auto* menu = UI_MainMenu::Instance()) menu->OpenTab(gameObject().GetSiblingIndex());
}

void UI_Tab_Weapons::Init() {
  if (inited) return;
  // The flag has to be tested before this call, which sets it; testing it afterwards would skip
  // the weapons menu's Init every time.
  UI_Tab::Init();
  if (auto* weapons = UI_Menu_Weapons::Instance()) weapons->Init();
}

void UI_Tab_Weapons::Open(bool open) {
  if (open)
    if (auto* mask = UI_TutorialMask::Instance()) {
      // Opening the tab completes the tutorial step that points at it, so its mask gives way to
      // the one for buying.
      mask->Hide(TutorialMaskType::weapons_Tab);
      mask->Show(TutorialMaskType::weapons_Buy);
    }
  UI_Menu_Weapons* weapons = UI_Menu_Weapons::Instance();
  if (weapons) weapons->Open(open);
  // The weapon info is closed along with the tab, so it doesn't stay over another one.
  if (!open)
    if (auto* info = UI_Weapon_Info::Instance()) info->Close();
}

void UI_Tab_Weapons::CheckAlert() {
  if (!_UI_Alert) return;
  const PDM& d = DataManager<PDM>::Data();
  bool show = false;
  // A locked or open tab shows no alert. Otherwise one reason is enough: gems for the kPrice10
  // purchase, or an opened item with the copies its level requires. The loop can turn the alert on
  // but not off again.
  if (!locked() && !opened) {
    show = d.gems >= UI_Menu_Weapons::kPrice10;
    for (const auto& s : d.itemSaveDatas)
      if (s.opened && s.itemCount >= UI_Menu_Weapons::RequiredItemCount(s.level)) show = true;
  }
  _UI_Alert->Show(show);
}
