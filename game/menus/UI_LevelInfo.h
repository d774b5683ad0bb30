#pragma once
// The level overview: one world of four levels at a time with its icon, number and name,
// the level marks, the shovel on the current level and the four reward chests; arrows
// scroll between worlds with a short background transition in the worlds' colours.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Singleton.h"
#include "engine/render/Sprite.h"
#include "engine/time/Routine.h"

namespace af {
class Image;
class RectTransform;
class Text;
}  // namespace af
class UI_Alert;
class UI_Menu_ChestReward;
class UI_MenuBackground;
struct LevelThemeInfo;
struct MenuBackgroundColors;

class UI_LevelInfo : public af::Singleton<UI_LevelInfo> {
 public:
  UI_Alert* _UI_Alert_Left = nullptr;
  UI_Alert* _UI_Alert_Right = nullptr;
  af::Image* _IconImage = nullptr;
  af::Image* _LeftButtonImage = nullptr;
  af::Image* _RightButtonImage = nullptr;
  af::Image* _ShovelImage = nullptr;
  af::RectTransform* _ShovelRT = nullptr;
  af::Text* _LevelText1 = nullptr;     // world number
  std::string worldPrefix = "WORLD ";  // before it: a world holds four levels
  af::Text* _LevelText2 = nullptr;     // world name
  std::vector<af::SpritePtr> _levelSprites;
  std::vector<std::string> _levelNames;
  std::array<af::Image*, 4> _LevelsImages{};
  std::array<af::Image*, 4> _LevelsSpaceImages{};  // may be absent
  std::array<af::Text*, 4> _LevelsTexts{};         // the level numbers on the marks
  std::array<UI_Menu_ChestReward*, 4> _ChestRewards{};
  std::array<float, 4> _shovelPositions{};
  af::Color ActiveColor{1, 1, 1, 1};
  af::Color InActiveColor{0.4f, 0.4f, 0.45f, 1};

  UI_MenuBackground* background = nullptr;  // stands for the three background materials
  af::RectTransform* Hole1Transform = nullptr;
  af::RectTransform* Hole2Transform = nullptr;
  af::Image* Hole1Image = nullptr;
  af::Image* Hole2Image = nullptr;

  int currentLevel = 0;  // the world shown
  bool canClick = true;
  float menuBG_offset_x = 0.0f;

  static constexpr float kOffsetPerWorld = 0.731f;
  static constexpr float kTransitionTime = 0.3f;
  static constexpr float kHoleSlide = 1900.0f;

  void Init();
  void LeftButton();
  void RightButton();
  void OpenChest(int num);
  void ShowInfo();
  void UpdateChests();
  void CheckChests();

  // The look of world w: the theme its levels are played in.
  static const LevelThemeInfo* ThemeOfWorld(int w);

 private:
  af::Routine Transition(bool right);
  static MenuBackgroundColors ColorsOf(int w);
  static af::SpritePtr HoleOf(int w);
  int LookIndex(int w) const;
};
