#include "game/menus/UI_SettingsMenu.h"

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/services/Haptics.h"
#include "game/feedback/AudioManager.h"
#include "game/flow/GameManager.h"
#include "game/menus/MenuPanel.h"
#include "game/menus/UI_MainMenu.h"
#include "game/menus/UI_SettingsTumbler.h"
#include "game/menus/UI_StatsPanel.h"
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
  // The statistics panel over an end screen is closed first, as its close button does.
  UI_StatsPanel* stats = UI_StatsPanel::Instance();
  if (!opened_ && stats && stats->shown)
    stats->Hide();
  else
    Open(!opened_);
}

void UI_SettingsMenu::Open(bool open) {
  af::Haptics::Light();
  opened_ = open;
  ShowPanel(canvasGroup, open);
  if (GameManager* gm = GameManager::Instance()) gm->PauseGame_Settings(open);
}

void UI_SettingsMenu::PrivacyPolicy() {
  AudioManager::PlayClip(AudioType::click1);
  af::Haptics::Light();
  af::Application::OpenURL(privacyPolicyUrl);
}
