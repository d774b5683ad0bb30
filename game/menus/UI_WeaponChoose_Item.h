#pragma once
// One item card of the loadout screen: sits in the pool or in a slot; pressing it toggles it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/time/Routine.h"
#include "game/content/ItemID.h"

namespace af {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace af
class ItemData;

class UI_WeaponChoose_Item : public af::Component {
 public:
  af::CanvasGroup* _canvasGroup = nullptr;
  af::Image* _IconImage = nullptr;
  af::Image* _BackgroundImage = nullptr;
  af::Image* _GlowImage = nullptr;
  af::Color weaponColor{0.94f, 0.55f, 0.24f, 1};
  af::Color upgradeColor{0.28f, 0.65f, 0.96f, 1};
  af::RectTransform* child = nullptr;  // the part that flies
  af::CanvasGroup* removeCG = nullptr;
  af::Text* newText = nullptr;
  ItemID itemID = ItemID::none;
  const ItemData* itemData = nullptr;

  void SetInfo(ItemID itemID);
  void SetNewParent(af::Transform* newParent, bool isContent, bool animate);
  void UpdateActive(bool active);
  bool active() const { return active_; }
  void OnClick();

 private:
  bool active_ = true;
  af::RoutineHandle fly_;
};
