#pragma once
// The visual of an item: one background per shape cell in the look of its state, the level
// frame, the icon over the whole shape, the "MAX" tag and the merge glow. It takes the
// pointer drags and hands them to its item.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventSystem.h"
#include "game/backpack/Item.h"

namespace af {
class GameObject;
class PointerArea2D;
class SpriteRenderer;
}  // namespace af

class ItemObject : public af::Component,
                   public af::IBeginDragHandler,
                   public af::IDragHandler,
                   public af::IEndDragHandler {
 public:
  // Backpack draw orders: glow, backgrounds, frames, icon, tag; a held item adds to them.
  static constexpr int kBaseSortingOrder = 120;

  bool isSpace = false;
  std::vector<af::SpriteRenderer*> BackgroundImages;  // one per shape cell
  std::vector<af::SpriteRenderer*> FrameImages;
  af::SpriteRenderer* IconImage = nullptr;
  af::SpriteRenderer* MergeGlow = nullptr;
  af::SpriteRenderer* Shadow = nullptr;
  af::GameObject* TagMax = nullptr;
  af::PointerArea2D* area = nullptr;
  Item* item = nullptr;

  // Builds the cells of `item`'s shape, sets the icon and shows the tag at the maximum level.
  void Init(Item* owner, af::SpritePtr sprite, int level, bool maxLevel);
  void SwitchState(ItemState itemState);
  void SetGlow(bool on);
  void SetHeldLook(bool held);

  void Update() override;
  void OnBeginDrag(af::PointerEventData& e) override;
  void OnDrag(af::PointerEventData& e) override;
  void OnEndDrag(af::PointerEventData& e) override;

 private:
  bool glow_ = false;
  float glowTime_ = 0.0f;
  af::Vec2 glowSize_{1.0f, 1.0f};
};
