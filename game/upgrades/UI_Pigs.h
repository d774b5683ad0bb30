#pragma once
// Piggy-bank widgets: while a slot with a pig upgrade fires, its widget on the battle screen
// counts bonus coins for the gold the player collects; when the slot stops the widget slides
// out and a piggy bank carrying that amount is thrown into the shaft.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Singleton.h"

namespace af {
class Image;
class RectTransform;
class Text;
}  // namespace af
class Pig;

class UI_Pig : public af::Component {
 public:
  af::Image* _IconImage = nullptr;
  af::RectTransform* _bodyRT = nullptr;
  af::Text* _coinText = nullptr;
  int level = 0;
  float coinCount = 0.0f;
  float delay = 0.0f;

  // How far the body slides out to the right, canvas units.
  static constexpr float kSlide = 292.1f;
  static constexpr float kSlideSeconds = 0.3f;

  void Show(int level, int orderNum);
  void AddCoin(int amount);
  void Hide();
  // The coins the bank will carry: the count rounded up.
  int Coins() const;

 private:
  af::Routine SlideIn();
  af::Routine SlideOut();
};

class UI_Pigs : public af::Singleton<UI_Pigs> {
 public:
  std::vector<UI_Pig*> pigs;  // in creation order
  float rowHeight = 130.0f;   // canvas units between widgets of the column

  // What the pigs did in this level, for the run's report.
  float coinsCounted = 0.0f;  // bonus coins the widgets counted, before rounding
  int banksThrown = 0;
  int banksBurst = 0;
  int coinsScattered = 0;  // coins the bursting banks released
  int coinsEarned = 0;     // of those, earned at the counter

  UI_Pig* AddPig(int level);
  void RemovePig(UI_Pig* uI_Pig);
  // After `delay` seconds a bank of `coinCount` coins is thrown along the aim.
  void CreatePig(int coinCount, int level, float delay);
  Pig* CreateUltimatePig();
  // Collected gold: every listed widget counts it.
  void AddCoin(int amount);
  // Every widget of a slot's list is released (the slot stopped).
  void ReleaseAll(std::vector<af::Ref<UI_Pig>>& list);

 private:
  af::Routine CreatePigRoutine(int coinCount, int level, float delay);
};
