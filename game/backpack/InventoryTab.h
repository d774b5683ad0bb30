#pragma once
// The backpack panel that pops in at the level start and out at the battle start.
#include "engine/core/Singleton.h"

namespace af {
class Transform;
}

class InventoryTab : public af::Singleton<InventoryTab> {
 public:
  af::Transform* panel = nullptr;  // scaled; this object's own transform when not set

  void Show();
  void Hide();

 private:
  af::Routine Scale(float from, float to);
  af::RoutineHandle running_;
};
