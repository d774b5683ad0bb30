#pragma once
// Feeds a material the real time since the start ("_UnscaledTime"), for shaders that animate
// during a pause.
#include "engine/core/Component.h"
#include "engine/render/Material.h"

class MaterialTileScroller : public af::Component {
 public:
  af::MaterialPtr targetMaterial;

  void Start() override;
  void Update() override;

 private:
  int unscaledTimeID_ = -1;
};
