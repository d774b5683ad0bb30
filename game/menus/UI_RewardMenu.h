#pragma once
// The full-screen reward menu of the level overview's chests: the chest flies in and opens,
// then the rewards (gems, red gems and, once the arsenal's buy buttons were used, a batch of
// item copies) fade in. They are credited when the chest is opened.
#include <vector>

#include "engine/core/Singleton.h"
#include "engine/render/Sprite.h"
#include "engine/time/Routine.h"
#include "game/menus/RewardItemInfo.h"

namespace af {
class CanvasGroup;
class Image;
class ParticleSystem;
class RectTransform;
class Transform;
}  // namespace af
class UI_Tab_Weapons;

class UI_RewardMenu : public af::Singleton<UI_RewardMenu> {
 public:
  af::CanvasGroup* _CG = nullptr;
  af::CanvasGroup* _RewardCG = nullptr;
  af::CanvasGroup* _ChestBGCG = nullptr;
  af::CanvasGroup* _ChestCG = nullptr;
  af::RectTransform* _ChestTransform = nullptr;
  af::RectTransform* _ChestPointTransform = nullptr;
  af::ParticleSystem* _fx_chest = nullptr;
  af::ParticleSystem* _fx_reward = nullptr;
  af::RectTransform* _ContentTransform = nullptr;
  UI_Tab_Weapons* _UI_Tab_Weapons = nullptr;
  // Shows the chest opening (the animator's "open").
  af::SpritePtr chestClosedSprite, chestOpenedSprite;
  af::Image* chestImage = nullptr;
  // The reward views' grid.
  int columns = 4;
  af::Vec2 cellSize{230.0f, 230.0f};

  static constexpr float kChestScale = 0.51386f;
  static constexpr float kChestGrow = 0.79554f;

  std::vector<RewardItemInfo> lastRewards;  // what the last chest paid, in view order
  bool openedState = false;

  void Awake() override;
  void Init() {}
  // From the chest's place on the screen, or at once without one.
  void Open(af::Transform* chestStartPoint);
  void Close();
  bool opened() const { return openedState; }

  // Draws the rewards of a chest for the player record's level and credits the item copies
  // to their stock (the gems are credited by Open, through the counters).
  static std::vector<RewardItemInfo> PayOut();
  // Item copies a chest draws at player level L: 12 at level 0, 24 from level 20 on.
  static int ItemDraws(int level);

 private:
  af::Routine Opening(bool fromChest, af::Vec2 start);
  af::Routine Closing();
  void ShowRewards(const std::vector<RewardItemInfo>& rewards);
  af::RoutineHandle routine_;
};
