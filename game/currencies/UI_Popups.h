#pragma once
// Small popup texts that menus show when an action is refused.
#include <string>

#include "engine/core/Singleton.h"

class UI_PopupText;

class UI_Popups : public af::Singleton<UI_Popups> {
 public:
  std::string UI_PopupTextPrefab;  // template name

  void ComingSoon();
  // `level` counts from 0; shown from 1.
  void UnlocksAtLevel_X(int level);
  void NonEnoughItems();
  // A reroll the coins do not cover.
  void NonEnoughCoins();
  // A purchase the gems do not cover.
  void NonEnoughGems();
  void WeaponChoose();

 private:
  UI_PopupText* Show(const std::string& text);
};
