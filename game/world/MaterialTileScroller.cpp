/*
 * Looks up the shader property's ID once in Start; Update writes unscaled time under it and skips
 * while either material or ID is missing.
 */
#include "game/world/MaterialTileScroller.h"

#include "engine/time/Clock.h"

void MaterialTileScroller::Start() {
  unscaledTimeID_ = af::PropertyToID("_UnscaledTime");
}

void MaterialTileScroller::Update() {
  if (!targetMaterial || unscaledTimeID_ < 0) return;
  targetMaterial->SetFloat(unscaledTimeID_, static_cast<float>(af::Time::unscaledTime()));
}
