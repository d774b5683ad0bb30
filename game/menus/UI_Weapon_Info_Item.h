#pragma once
// One perk row of the item panel: unlocked from an arsenal level, or locked with that level.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace af {
class Image;
class Text;
}  // namespace af
class ItemData;
class ItemPerkInfo;

class UI_Weapon_Info_Item : public af::Component {
 public:
  af::Image* BGImage = nullptr;
  af::Image* IconBGImage = nullptr;
  af::Image* IconImage = nullptr;
  af::Text* TitleText = nullptr;
  af::Text* LockedText = nullptr;
  af::Color BG_OpenedColor{1.0f, 0.97f, 0.9f, 1};
  af::Color BG_ClosedColor{0.55f, 0.52f, 0.58f, 1};
  af::Color Icon_OpenedColor{1, 1, 1, 1};
  af::Color Icon_ClosedColor{0.3f, 0.3f, 0.35f, 1};
  af::Color IconBG_DefaultColor{0.28f, 0.65f, 0.96f, 1};
  af::Color IconBG_CardColor{0.63f, 0.37f, 0.88f, 1};
  af::Color IconBG_ClosedColor{0.4f, 0.38f, 0.44f, 1};
  // Characters a title line holds before it wraps.
  int titleWidth = 30;

  void SetInfo(const ItemData& item, const ItemPerkInfo& perk, bool opened);
};
