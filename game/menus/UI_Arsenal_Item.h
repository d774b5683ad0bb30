#pragma once
// A bought copy on its way to its arsenal entry: it bursts out of the buy button, drifts,
// homes in on the entry and is counted when it arrives.
#include "engine/core/Component.h"
#include "engine/time/Routine.h"

namespace af {
class Image;
class RectTransform;
class Transform;
}  // namespace af
class ItemData;

class UI_Arsenal_Item : public af::Component {
 public:
  af::RectTransform* _rt = nullptr;
  af::Image* _image = nullptr;
  af::Transform* target = nullptr;
  const ItemData* itemData = nullptr;

  void Init(const ItemData* itemData, af::Transform* target);

 private:
  af::Routine Fly();
};
