#pragma once
// Scrolls a background material's "_BaseMap" with game time.
#include "engine/core/Component.h"
#include "engine/render/Material.h"

class BackgroundScroller : public af::Component {
 public:
  af::MaterialPtr backgroundMaterial;
  float speed = 1.0f;

  // Offset (0.5, time x 0.02 x speed).
  void Update() override;
};
