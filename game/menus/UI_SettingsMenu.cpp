/*
 * Runs the settings screen: the panel starts hidden, the saved switches are applied once at start,
 * and Open is the one place that shows or hides it, together with the game's pause. In the level,
 * Update turns Escape into one step back per press, or into opening the screen. Leaving the level
 * is handed to the UI_ExitLevel screen.
 */
#include "game/menus/UI_SettingsMenu.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/services/Haptics.h"
#include "engine/ui/Canvas.h"
#include "game/feedback/AudioManager.h"
#include "game/flow/GameManager.h"
#include "game/menus/MenuPanel.h"
#include "game/menus/UI_ExitLevel.h"
#include "game/menus/UI_MainMenu.h"
#include "game/menus/UI_SettingsTumbler.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"

void UI_SettingsMenu::Awake() {
  ShowPanel(canvasGroup, false);
}

void UI_SettingsMenu::Start() {
  UI_SettingsTumbler::ApplyAll(DataManagement::DataManager<DataManagement::PDM>::Data());
}

void UI_SettingsMenu::Update() {
  // In the menu, Escape goes back one screen (the main menu handles it).
  if (UI_MainMenu::Instance()) return;
  if (!af::Input::GetKeyDown("escape")) return;
  // Back one step: the question to leave first, then the settings.
  if (UI_ExitLevel* exit = UI_ExitLevel::Instance(); exit && exit->opened()) {
    // Returning here makes one press close just the question; the settings under it stay open
    // until the next press.
    exit->Open(false);
    return;
  }
  if (opened_) {
    Open(false);
    return;
  }
  // Not while a lesson keeps its button away, nor over an end screen.
  if (const GameManager* gm = GameManager::Instance(); gm && gm->levelEnded) return;
  // With no open button set, this check is skipped and Escape opens the screen directly.
  if (openButton) {
    const af::CanvasGroup::State s = af::CanvasGroup::StateOf(*openButton);
    if (s.alpha <= 0.0f || !s.interactable || !openButton->activeInHierarchy()) return;
  }
  Open(true);
}

void UI_SettingsMenu::Open(bool open) {
  af::Haptics::Light();
  opened_ = open;
  GameManager* gm = GameManager::Instance();
  // Worked out anew on each call, since the level may have ended since the last one. Without a
  // GameManager the button is switched on.
  if (quitButton) quitButton->SetActive(!(gm && gm->levelEnded));
  ShowPanel(canvasGroup, open);
  if (gm) gm->PauseGame_Settings(open);
}

void UI_SettingsMenu::QuitLevel() {
  const GameManager* gm = GameManager::Instance();
  if (!gm || gm->levelEnded) return;
  af::Haptics::Light();
  if (UI_ExitLevel* exit = UI_ExitLevel::Instance()) exit->Open(true);
}

void UI_SettingsMenu::PrivacyPolicy() {
  AudioManager::PlayClip(AudioType::click1);
  af::Haptics::Light();
  af::Application::OpenURL(privacyPolicyUrl);
}
