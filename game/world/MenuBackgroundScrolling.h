#pragma once
// Scrolls a menu background material's "_BaseMap" diagonally with game time.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

class MenuBackgroundScrolling : public af::Component {
 public:
  af::MaterialPtr material;
  af::Vec2 speed{0.0f};  // authored, texture units per second

  void Update() override;
};
