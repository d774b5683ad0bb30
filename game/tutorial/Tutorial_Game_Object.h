#pragma once
// One lesson's hints: per stage a caption (the stage's "item") and a finger that slides from
// the item the stage asks for to the cell it must land on; the same for emptying the row.
#include <array>

#include "engine/core/Component.h"

namespace af {
class GameObject;
}

class TutorialFinger;

class Tutorial_Game_Object : public af::Component {
 public:
  std::array<af::GameObject*, 4> Stage_Item{};
  std::array<TutorialFinger*, 4> Stage_Finger{};
  int stages = 4;
  // Before its stages, a lesson may first ask for the offer row to be emptied (none when not).
  af::GameObject* Row_Item = nullptr;
  TutorialFinger* Row_Finger = nullptr;

  // Stage 1..stages; out of range gives null.
  af::GameObject* Item(int stage) const;
  TutorialFinger* Finger(int stage) const;
};
