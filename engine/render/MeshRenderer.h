#pragma once
// Draws a 2D mesh at its object's transform with its material (rocks, chests, the backdrop).
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace af {

class MeshRenderer : public Renderer {
 public:
  MeshPtr mesh;

  void BuildGeometry(GeometryBuilder& out) override;
};

}  // namespace af
