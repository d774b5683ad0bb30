/*
 * Derives the offset from total game time rather than adding steps, so it cannot drift.
 */
#include "game/world/MenuBackgroundScrolling.h"

#include "engine/time/Clock.h"

void MenuBackgroundScrolling::Update() {
  if (material)
    material->SetTextureOffset("_BaseMap", speed * static_cast<float>(af::Time::time()));
}
