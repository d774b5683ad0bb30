/*
 * Creates a popup from the template under this object, with a fixed or composed message for each
 * refusal. All of them go through Show.
 */
#include "game/currencies/UI_Popups.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Graphic.h"
#include "game/currencies/UI_PopupText.h"
#include "game/feedback/AudioManager.h"

// Returns null when no popup could be made; the refusal sound plays even then.
UI_PopupText* UI_Popups::Show(const std::string& text) {
  UI_PopupText* popup = nullptr;
  if (af::GameObject* go = af::Instantiate(UI_PopupTextPrefab, &transform())) {
    popup = go->GetComponent<UI_PopupText>();
    if (popup && popup->text) popup->text->text = text;
  }
  AudioManager::PlayClip(AudioType::time_not_ready);
  return popup;
}

void UI_Popups::ComingSoon() {
  Show("Coming soon...");
}

void UI_Popups::UnlocksAtLevel_X(int level) {
  // Level 4, counted from 0, reads "Unlocks at level 5".
  Show("Unlocks at level " + std::to_string(level + 1));
}

void UI_Popups::NonEnoughItems() {
  Show("Not enough items");
}

void UI_Popups::NonEnoughCoins() {
  Show("Not enough coins");
}

void UI_Popups::NonEnoughGems() {
  Show("Not enough gems");
}

void UI_Popups::WeaponChoose() {
  Show("You need to choose 6 items");
}
