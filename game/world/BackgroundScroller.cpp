/*
 * Computes the offset from the clock each frame, so a changed speed shifts it at once.
 */
#include "game/world/BackgroundScroller.h"

#include "engine/time/Clock.h"

void BackgroundScroller::Update() {
  if (!backgroundMaterial) return;
  const float time = static_cast<float>(af::Time::time());
  backgroundMaterial->SetTextureOffset("_BaseMap", af::Vec2(0.5f, time * 0.02f * speed));
}
