/*
 * Drives the level overview from two numbers: the record's level, counted from 0, and
 * currentLevel, which is the world shown and not a level. Init picks the player's world, fills up
 * the chest list and sets the resting background. An arrow changes currentLevel, refreshes the
 * texts, marks and chests at once through ShowInfo, then starts Transition, which moves only the
 * background and the entrances. canClick blocks both arrows until that routine ends. Chests are
 * kept as one flat list, four entries to a world, which OpenChest marks and UpdateChests reads.
 */
#include "game/menus/UI_LevelInfo.h"

#include "engine/core/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/time/Progress.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/content/ContentSprites.h"
#include "game/content/PM.h"
#include "game/content/PM_Info.h"
#include "game/feedback/AudioManager.h"
#include "game/menus/UI_Alert.h"
#include "game/menus/UI_MenuBackground.h"
#include "game/menus/UI_Menu_ChestReward.h"
#include "game/menus/UI_RewardMenu.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"

using DataManagement::DataManager;
using DataManagement::PDM;

namespace {

constexpr af::Color kLocked{0.0f, 0.0f, 0.0f, 0.6f};
constexpr af::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

const LevelThemeInfo* UI_LevelInfo::ThemeOfWorld(int w) {
  // The world shows the theme its levels are played in, so past the last theme the overview
  // loops back exactly as the levels do.
  const PM_Info* c = PM::Catalog();
  // 4 * w is the world's first level: world 2 asks for the theme of level 8.
  return c ? c->GetLevelThemeOfLevel(4 * w) : nullptr;
}

int UI_LevelInfo::LookIndex(int w) const {
  const PM_Info* c = PM::Catalog();
  if (!c || c->levelThemes().empty()) return w;
  const int i = PM_Info::ThemeIndexOfLevel(4 * w, static_cast<int>(c->levelThemes().size()));
  // Without a catalog, themes or a valid index, the world number itself serves; ShowInfo wraps it
  // to the length of its own lists.
  return i < 0 ? w : i;
}

MenuBackgroundColors UI_LevelInfo::ColorsOf(int w) {
  const LevelThemeInfo* t = ThemeOfWorld(w);
  // Plain white stands in for a missing theme, so callers need no check.
  if (!t) return {kWhite, kWhite, kWhite, kWhite};
  return {t->MenuBGColor, t->MenuBGSandColor, t->MenuSkyBGColor1, t->MenuSkyBGColor2};
}

af::SpritePtr UI_LevelInfo::HoleOf(int w) {
  const LevelThemeInfo* t = ThemeOfWorld(w);
  return t ? ContentSprite({t->MenuHoleSprite}, 0) : nullptr;
}

void UI_LevelInfo::Init() {
  // Whole division: level 9 lies in world 2, which holds levels 8 to 11.
  currentLevel = DataManager<PDM>::Data().level / 4;
  // Must come before ShowInfo, which reads the chest list: a finished level without an entry would
  // show its chest as not available.
  CheckChests();
  ShowInfo();
  if (Hole1Image) Hole1Image->sprite = HoleOf(currentLevel);
  menuBG_offset_x = static_cast<float>(currentLevel) * kOffsetPerWorld;
  if (background) {
    background->SetOffset(menuBG_offset_x);
    background->SetColors(ColorsOf(currentLevel));
  }
  if (Hole1Transform) Hole1Transform->anchoredPosition.x = 0.0f;
  // The second entrance waits off screen until a transition brings it in.
  if (Hole2Transform) Hole2Transform->anchoredPosition.x = kHoleSlide;
}

void UI_LevelInfo::CheckChests() {
  PDM& d = DataManager<PDM>::Data();
  // One entry per finished level. The list only grows, so chests already picked keep their flag:
  // with 4 entries at level 6, two unpicked ones are added.
  while (static_cast<int>(d.levelChestsPicked.size()) < d.level)
    d.levelChestsPicked.push_back(false);
}

void UI_LevelInfo::ShowInfo() {
  const int w = currentLevel;
  const int L = DataManager<PDM>::Data().level;
  for (int i = 0; i < 4; ++i) {
    // Lit marks are finished levels. At level 5, world 1 lights the mark numbered 5 and dims 6 to
    // 8; the shovel stands on 6, the one to play.
    const af::Color c = 4 * w + i + 1 > L ? InActiveColor : ActiveColor;
    if (_LevelsImages[i]) _LevelsImages[i]->color = c;
    if (_LevelsSpaceImages[i]) _LevelsSpaceImages[i]->color = c;
    if (_LevelsTexts[i]) _LevelsTexts[i]->text = std::to_string(4 * w + i + 1);
  }
  const int look = LookIndex(w);
  if (_IconImage) {
    // The check also keeps the remainder below from dividing by zero.
    if (!_levelSprites.empty())
      _IconImage->sprite = _levelSprites[static_cast<size_t>(look) % _levelSprites.size()];
    _IconImage->color = w > L / 4 ? kLocked : kWhite;
  }
  if (_LevelText1) _LevelText1->text = worldPrefix + std::to_string(w + 1);
  if (_LevelText2 && !_levelNames.empty())
    _LevelText2->text = _levelNames[static_cast<size_t>(look) % _levelNames.size()];
  if (_LeftButtonImage) _LeftButtonImage->color = w <= 0 ? kLocked : kWhite;
  if (_RightButtonImage) _RightButtonImage->color = w > L / 4 ? kLocked : kWhite;
  if (_ShovelRT) {
    const bool here = w == L / 4;
    _ShovelRT->gameObject().SetActive(here);
    // The remainder is the place within the world: level 5 uses position 1.
    if (here) _ShovelRT->anchoredPosition.x = _shovelPositions[static_cast<size_t>(L % 4)];
  }
  UpdateChests();
}

void UI_LevelInfo::UpdateChests() {
  const std::vector<bool>& picked = DataManager<PDM>::Data().levelChestsPicked;
  const int n = static_cast<int>(picked.size());
  const int w = currentLevel;
  for (int i = 0; i < 4; ++i) {
    if (!_ChestRewards[i]) continue;
    // Place in the flat list: chest 2 of world 1 is entry 6. Entries exist only for finished
    // levels, so a k past the end means the chest is not available yet.
    const int k = 4 * w + i;
    if (k < n)
      _ChestRewards[i]->UpdeateInfo(true, picked[static_cast<size_t>(k)]);
    else
      _ChestRewards[i]->UpdeateInfo(false, false);
  }
  bool left = false, right = false;
  for (int k = 0; k < n; ++k) {
    if (picked[static_cast<size_t>(k)]) continue;
    // An unpicked chest in an earlier world alerts the left arrow, one in a later world the right;
    // those in the world shown alert neither. In world 1 that means entries below 4 and from 8 on.
    if (k < 4 * w) left = true;
    if (k >= 4 * w + 4) right = true;
  }
  if (_UI_Alert_Left) _UI_Alert_Left->Show(w >= 1 && left);
  if (_UI_Alert_Right) _UI_Alert_Right->Show(right);
}

void UI_LevelInfo::LeftButton() {
  if (!canClick || currentLevel <= 0) return;
  currentLevel -= 1;
  ShowInfo();
  canClick = false;
  StartRoutine(Transition(false));
}

void UI_LevelInfo::RightButton() {
  // Allows one step past the player's world, as a locked preview: at level 5, worlds 0 to 2 can be
  // reached.
  if (!canClick || currentLevel > DataManager<PDM>::Data().level / 4) return;
  currentLevel += 1;
  ShowInfo();
  canClick = false;
  StartRoutine(Transition(true));
}

af::Routine UI_LevelInfo::Transition(bool right) {
  AudioManager::PlayClip(AudioType::whoosh);
  const int w = currentLevel;
  // currentLevel has already moved, so the world being left is worked out from the direction.
  const int prev = right ? w - 1 : w + 1;
  if (Hole1Image) Hole1Image->sprite = HoleOf(prev);
  if (Hole2Image) Hole2Image->sprite = HoleOf(w);
  const MenuBackgroundColors from = ColorsOf(prev), to = ColorsOf(w);
  const float side = right ? 1.0f : -1.0f;
  co_await af::Animate(kTransitionTime, [=, this](float t) {
    menuBG_offset_x =
        (static_cast<float>(prev) + static_cast<float>(w - prev) * t) * kOffsetPerWorld;
    if (background) {
      background->SetOffset(menuBG_offset_x);
      background->SetColors(MenuBackgroundColors::Lerp(from, to, t));
    }
    // Both entrances travel the same way. Going right, the old one moves from 0 to -1900 while the
    // new one comes from 1900 to 0; going left is the mirror image.
    if (Hole1Transform) Hole1Transform->anchoredPosition.x = -side * kHoleSlide * t;
    if (Hole2Transform) Hole2Transform->anchoredPosition.x = side * kHoleSlide * (1.0f - t);
  });
  // The new entrance becomes the resting one, so the next transition starts from it.
  if (Hole1Image) Hole1Image->sprite = HoleOf(w);
  if (Hole1Transform) Hole1Transform->anchoredPosition.x = 0.0f;
  if (Hole2Transform) Hole2Transform->anchoredPosition.x = kHoleSlide;
  canClick = true;
}

void UI_LevelInfo::OpenChest(int num) {
  if (num < 0 || num > 3) return;
  PDM& d = DataManager<PDM>::Data();
  const int k = num + 4 * currentLevel;
  // Refuses the chest of an unfinished level, which has no entry, and one already picked.
  if (k >= static_cast<int>(d.levelChestsPicked.size()) ||
      d.levelChestsPicked[static_cast<size_t>(k)])
    return;
  // Marked before the reward opens, so another press on the same chest is turned away.
  d.levelChestsPicked[static_cast<size_t>(k)] = true;
  UpdateChests();
  if (auto* reward = UI_RewardMenu::Instance())
    reward->Open(_ChestRewards[static_cast<size_t>(num)]
                     ? &_ChestRewards[static_cast<size_t>(num)]->gameObject().transform()
                     : nullptr);
}
