#pragma once
// The icon of a newly gained ultimate: it rises from the merged item, waits a moment, then
// flies to the backpack's start button and shrinks away into it with a pop.
#include "engine/core/Component.h"

namespace af {
class SpriteRenderer;
class Transform;
}  // namespace af
class ItemData;

class UltimateParticle : public af::Component {
 public:
  af::SpriteRenderer* _image = nullptr;
  af::Transform* target = nullptr;

  void Init(const ItemData& itemData);

 private:
  af::Routine Fly();
};
