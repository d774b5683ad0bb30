#pragma once
// The item panel of the arsenal: the item's level, copies, stats and perks by level, and the
// button that spends copies on the next arsenal level.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Singleton.h"
#include "engine/render/Sprite.h"
#include "engine/time/Routine.h"

namespace af {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace af
class ItemData;
class UI_Alert;

// What the panel's stat lines show for an item at an arsenal level.
struct ItemStatsView {
  int maxLevel = 0;      // merge levels with the unlocked perks
  int maxLevelPlus = 0;  // above the catalog's
  bool weapon = false;
  int damagePerSecond = 0;
  float damageBonus = 0;  // D: the unlocked damage perks' sum
  int clips = 0;
  int clipBonus = 0;  // C
  static ItemStatsView Of(const ItemData& item, int level);
};

class UI_Weapon_Info : public af::Singleton<UI_Weapon_Info> {
 public:
  af::Transform* AxisTransform = nullptr;
  af::CanvasGroup* _CG = nullptr;
  af::Text* TitleText = nullptr;
  af::Text* LevelText = nullptr;
  af::Text* ItemCountText = nullptr;
  af::Text* DescriptionText = nullptr;
  af::Image* LevelValueFill = nullptr;
  af::RectTransform* ContentTransform = nullptr;
  af::Image* UpgradeButtonImage = nullptr;
  af::Button* UpgradeButton = nullptr;  // renamed "upgrade/<item>" for the shown item
  af::SpritePtr ActiveButtonSprite, InActiveButtonSprite;
  af::Color ActiveColor{1, 1, 1, 1};
  af::Color InActiveColor{0.6f, 0.6f, 0.6f, 1};
  af::Image* IconImage = nullptr;
  af::Image* IconBGImage = nullptr;
  af::CanvasGroup* Stats_dps_CG = nullptr;
  af::CanvasGroup* Stats_clipCount_CG = nullptr;
  af::CanvasGroup* Stats_maxLevel_CG = nullptr;
  af::Text* Stats_dps_value_text = nullptr;
  af::Text* Stats_clipCount_value_text = nullptr;
  af::Text* Stats_maxLevel_value_text = nullptr;
  af::Text* Stats_dps_plus_text = nullptr;
  af::Text* Stats_clipCount_plus_text = nullptr;
  af::Text* Stats_maxLevel_plus_text = nullptr;
  UI_Alert* _UI_Alert = nullptr;
  af::Color ItemBG_WeaponColor{0.94f, 0.55f, 0.24f, 1};
  af::Color ItemBG_UpgradeColor{0.28f, 0.65f, 0.96f, 1};
  float perkRowHeight = 120.0f;
  int descriptionWidth = 34;

  bool opened = false;
  const ItemData* itemData = nullptr;

  void Awake() override;
  void Open(const ItemData* itemData);
  void Close();
  void UpdateInfo(const ItemData* itemData);
  void UpgradeButtonClick();
  // Queues the "New Ability:" announcement of the first perk that unlocks at this level.
  static void AnnounceNewPerk(const ItemData& item, int level);

 private:
  af::Routine Opening();
  af::Routine Closing();
  af::RoutineHandle anim_;
};
