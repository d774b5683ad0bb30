#pragma once
// One entry of the arsenal: the item's icon, arsenal level and copies towards the next level.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/time/Routine.h"

namespace af {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace af
class ItemData;
class UI_Alert;
namespace DataManagement {
struct ItemSaveData;
}

class UI_Menu_Weapons_Item : public af::Component {
 public:
  af::Transform* axisTransform = nullptr;  // scaled by the pop
  af::Text* _LevelText = nullptr;
  af::Text* _ItemCountText = nullptr;
  // The progress bar's fill: a bar kBarWidth wide whose hidden part is to the left.
  af::Image* _LevelValueFill = nullptr;
  af::Image* _IconImage = nullptr;
  af::Image* _BackgroundImage = nullptr;
  af::CanvasGroup* _mainCG = nullptr;
  af::Image* _LockImage = nullptr;
  af::Text* _UnlockText = nullptr;  // on a locked entry: when it unlocks, if ever
  UI_Alert* _UI_Alert = nullptr;
  af::Color ClosedColor{0.3f, 0.27f, 0.34f, 1};
  af::Color OpenedWeaponsColor{0.94f, 0.55f, 0.24f, 1};
  af::Color OpenedUpgradeColor{0.28f, 0.65f, 0.96f, 1};
  const ItemData* itemData = nullptr;
  DataManagement::ItemSaveData* itemSaveData = nullptr;

  static constexpr float kBarWidth = 209.6f;

  void SetInfo(const ItemData* itemData, DataManagement::ItemSaveData* itemSaveData);
  void UpdateInfo();
  void PopAnim();
  void Click();

  // The anchored x of a progress fill for this many copies out of `required`.
  static float FillX(int count, int required);
  static void SetBar(af::Image* fill, int count, int required);

 private:
  af::RoutineHandle pop_;
};
