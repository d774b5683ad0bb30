#pragma once
// The no-ammunition screen: the coins of this level (following coins that still land) and
// the button back to a new backpack phase of the same level.
#include "engine/core/Singleton.h"

namespace af {
class CanvasGroup;
class Text;
}  // namespace af

class UI_EndLevel_NoAmmo : public af::Singleton<UI_EndLevel_NoAmmo> {
 public:
  // Authored references.
  af::Text* earnedCoinsAtLevelText = nullptr;
  af::Text* TitleText = nullptr;
  af::CanvasGroup* canvasGroup = nullptr;
  af::CanvasGroup* minusLife_canvasGroup = nullptr;  // not read

  bool shown = false;  // the screen is up

  void Show(bool isDefeated);
  void Hide();
  // Back to the backpack: another attempt at the level where it stood.
  void Continue();
  void UpdateCoinEarnedCount();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  af::Routine NoAmmo();
  void Subscribe();
  af::RoutineHandle routine_;
  int coinsListener_ = 0;
  bool left_ = false;
};
