/*
 * Sets up the main menu, switches its tabs and leads the player into a level. Start checks the
 * player record and then initialises the tabs and the managers present. A start press goes through
 * the loadout screen from kLoadoutLevel on, and StartButton may then stop at the continue prompt,
 * whose answers come back to LoadNextScene. That starts the single load routine, which saves the
 * record and asks for the scene. Back and currentScreen look at the open layers in the same order,
 * and the record is also saved when the application loses focus, pauses or quits.
 */
#include "game/menus/UI_MainMenu.h"

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "game/currencies/UI_GemManager.h"
#include "game/feedback/AudioManager.h"
#include "game/menus/UI_ContinueLevel.h"
#include "game/menus/UI_LevelInfo.h"
#include "game/menus/UI_Menu_Weapons.h"
#include "game/menus/UI_NewFeature.h"
#include "game/menus/UI_RewardMenu.h"
#include "game/menus/UI_SettingsMenu.h"
#include "game/menus/UI_Tab.h"
#include "game/menus/UI_WeaponChoose.h"
#include "game/menus/UI_Weapon_Info.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/tutorial/UI_TutorialMask.h"

using DataManagement::DataManager;
using DataManagement::PDM;

void UI_MainMenu::Start() {
  // Comes first, because the steps below work from this record; UI_LevelInfo, for one, reads its
  // level and chest list.
  DataManager<PDM>::Data().CheckData();
  af::Application::vSyncCount = 0;
  af::Application::targetFrameRate = 60;
  af::Time::SetTimeScale(1.0f);
  for (UI_Tab* tab : uI_Tabs)
    if (tab) tab->Init();
  if (auto* features = UI_NewFeature::Instance()) features->Init();
  if (auto* mask = UI_TutorialMask::Instance()) mask->ShowAfterAnnouncements();
  if (auto* gems = UI_GemManager::Instance()) gems->Init();
  if (auto* levels = UI_LevelInfo::Instance()) levels->Init();
  if (auto* weapons = UI_Menu_Weapons::Instance()) weapons->Init();
}

void UI_MainMenu::Update() {
  if (af::Input::GetKeyDown("escape")) Back();
}

void UI_MainMenu::OpenTab(int tabNum) {
  // Each tab is told whether it is the chosen one, so opening one closes the others; a number
  // outside the list leaves none selected.
  for (size_t i = 0; i < uI_Tabs.size(); ++i)
    if (uI_Tabs[i]) uI_Tabs[i]->Select(static_cast<int>(i) == tabNum);
  AudioManager::PlayClip(AudioType::whoosh);
}

void UI_MainMenu::StartButtonClick() {
  if (DataManager<PDM>::Data().level < kLoadoutLevel) {
    StartButton();
    return;
  }
  if (auto* choose = UI_WeaponChoose::Instance()) choose->Open();
}

void UI_MainMenu::StartButton() {
  PDM& d = DataManager<PDM>::Data();
  d.nextScene = 3;
  // A level in progress hands the decision to the prompt. If no prompt exists, the load goes ahead
  // and the stored level is kept.
  if (d.levelStarted) {
    if (auto* prompt = UI_ContinueLevel::Instance()) {
      prompt->Show();
      return;
    }
  }
  LoadNextScene();
}

void UI_MainMenu::LoadNextScene() {
  // The start button and both prompt answers can end up here; the flag keeps a second press from
  // starting a second load loop.
  if (loading_) return;
  loading_ = true;
  StartRoutine(RetryLoad());
}

af::Routine UI_MainMenu::RetryLoad() {
  // Repeated should the scene still be there a moment later.
  for (;;) {
    // Set and saved before the load is requested, so the stored record already names the
    // destination when the scene changes.
    DataManager<PDM>::Data().nextScene = 3;
    DataManager<PDM>::Save();
    if (af::SceneManager* sm = af::SceneManager::Current()) sm->LoadScene(2);
    // The loop has no exit of its own: it saves and asks again every 0.05 seconds of real time for
    // as long as the routine runs.
    co_await af::WaitRealtime(0.05f);
  }
}

bool UI_MainMenu::Back() {
  // One call closes one layer, the first found open in this order. Keep the order the same as in
  // currentScreen, so that what is reported is what Back closes.
  if (auto* s = UI_SettingsMenu::Instance(); s && s->opened()) {
    s->Open(false);
    return true;
  }
  if (auto* r = UI_RewardMenu::Instance(); r && r->opened()) {
    r->Close();
    return true;
  }
  if (auto* info = UI_Weapon_Info::Instance(); info && info->opened) {
    info->Close();
    return true;
  }
  if (auto* prompt = UI_ContinueLevel::Instance(); prompt && prompt->shown()) {
    prompt->Close();
    return true;
  }
  if (auto* choose = UI_WeaponChoose::Instance(); choose && choose->shown()) {
    choose->Close();
    return true;
  }
  // With no overlay open, Back returns to the levels tab, also when no tab is open and currentTab
  // gives -1. The size check skips this if the list is too short to hold that tab.
  if (currentTab() != kLevelsTab && kLevelsTab < static_cast<int>(uI_Tabs.size())) {
    OpenTab(kLevelsTab);
    return true;
  }
  // False tells the caller that there was nothing to close.
  return false;
}

int UI_MainMenu::currentTab() const {
  for (size_t i = 0; i < uI_Tabs.size(); ++i)
    if (uI_Tabs[i] && uI_Tabs[i]->opened) return static_cast<int>(i);
  return -1;
}

std::string UI_MainMenu::currentScreen() const {
  if (auto* s = UI_SettingsMenu::Instance(); s && s->opened()) return "settings";
  if (auto* r = UI_RewardMenu::Instance(); r && r->opened()) return "reward";
  if (auto* info = UI_Weapon_Info::Instance(); info && info->opened) return "item";
  if (auto* prompt = UI_ContinueLevel::Instance(); prompt && prompt->shown()) return "continue";
  if (auto* choose = UI_WeaponChoose::Instance(); choose && choose->shown()) return "loadout";
  const int tab = currentTab();
  // The tab is looked up only for an index of 0 or more, since -1 would turn into a huge size_t.
  return tab >= 0 ? uI_Tabs[static_cast<size_t>(tab)]->tabName : "";
}

void UI_MainMenu::OnApplicationFocus(bool focused) {
  // Mobile systems may end an application in the background without a quit event, so progress is
  // saved on the way out of focus too.
  if (!focused) DataManager<PDM>::Save();
}
void UI_MainMenu::OnApplicationPause(bool paused) {
  if (paused) DataManager<PDM>::Save();
}
void UI_MainMenu::OnApplicationQuit() {
  DataManager<PDM>::Save();
}
