#pragma once
// Draws a sprite at its object's transform, tinted by `color`.
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace af {

class SpriteRenderer : public Renderer {
 public:
  SpritePtr sprite;
  Color color;
  bool flipX = false;
  bool flipY = false;

  void BuildGeometry(GeometryBuilder& out) override;
};

}  // namespace af
