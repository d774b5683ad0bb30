#include "game/menus/UI_SettingsMenu.h"

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/services/Haptics.h"
#include "engine/ui/Graphic.h"
#include "game/feedback/AudioManager.h"
#include "game/flow/GameManager.h"
#include "game/menus/MenuPanel.h"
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
  // The browser was started but gave up (nothing to open the address with).
  if (noteShown_ && af::Application::TakeBrowserFailure()) ShowPrivacyNote(true);
  // In the menu, Escape goes back one screen (the main menu handles it).
  if (UI_MainMenu::Instance()) return;
  if (af::Input::GetKeyDown("escape")) Open(!opened_);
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
  ShowPrivacyNote(!af::Application::OpenURL(privacyPolicyUrl));
}

void UI_SettingsMenu::ShowPrivacyNote(bool failed) {
  noteShown_ = true;
  if (privacyNote) privacyNote->text = failed ? privacyFailed : privacyOpening;
  if (privacyAddress) privacyAddress->text = failed ? privacyPolicyUrl : "";
}
