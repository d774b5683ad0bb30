#pragma once
// One side wall of the shaft. Its texture scrolls with the view: the descending anchor calls
// UpdateMaterial after every physics step.
#include "engine/core/Component.h"
#include "engine/render/Material.h"

class WallController : public af::Component {
 public:
  af::MaterialPtr material;
  float speed = 1.0f;  // authored

  // "_BaseMap" offset = (0, speed x t).
  void UpdateMaterial(float t);
};
