#pragma once
// The main menu: its row of tabs, the start button (straight into the level, through the
// loadout from player level 4 on, or to the continue prompt for a level in progress), and
// Escape, which goes back one screen. Saves the player record on application events.
#include <string>
#include <vector>

#include "engine/core/Singleton.h"
#include "engine/time/Routine.h"

class UI_Tab;

class UI_MainMenu : public af::Singleton<UI_MainMenu> {
 public:
  std::vector<UI_Tab*> uI_Tabs;  // in screen order; index = sibling index

  // The level overview is the tab at this index.
  static constexpr int kLevelsTab = 2;
  // From this player level on, the start button opens the loadout screen.
  static constexpr int kLoadoutLevel = 4;

  void Start() override;
  void Update() override;

  void OpenTab(int tabNum);
  void StartButtonClick();
  void StartButton();
  void LoadNextScene();
  // Closes the screen on top (settings, reward, item panel, continue prompt, loadout), or
  // goes back to the level overview; false when there is nothing to go back from.
  bool Back();

  // The selected tab's index, -1 when none.
  int currentTab() const;
  // What the player is looking at: "settings", "reward", "item", "continue", "loadout" or
  // the selected tab's name.
  std::string currentScreen() const;
  bool loading() const { return loading_; }

  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  af::Routine RetryLoad();
  bool loading_ = false;
};
