/*
 * Scrolls the wall's texture vertically, in proportion to the given t.
 */
#include "game/world/WallController.h"

void WallController::UpdateMaterial(float t) {
  if (material) material->SetTextureOffset("_BaseMap", af::Vec2(0.0f, speed * t));
}
