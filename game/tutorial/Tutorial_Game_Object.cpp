/*
 * Looks up one stage's caption or finger by its 1-based number, giving null beyond the lesson's
 * stage count or the array's end.
 */
#include "game/tutorial/Tutorial_Game_Object.h"

af::GameObject* Tutorial_Game_Object::Item(int stage) const {
  if (stage < 1 || stage > stages || stage > static_cast<int>(Stage_Item.size())) return nullptr;
  return Stage_Item[static_cast<size_t>(stage - 1)];
}

TutorialFinger* Tutorial_Game_Object::Finger(int stage) const {
  if (stage < 1 || stage > stages || stage > static_cast<int>(Stage_Finger.size())) return nullptr;
  return Stage_Finger[static_cast<size_t>(stage - 1)];
}
