#pragma once
// A 2D mesh in local units: positions, optional per-vertex colours and uv, triangles.
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace af {

class Mesh {
 public:
  std::vector<Vec2> vertices;
  std::vector<Color> colors;  // empty: white
  std::vector<Vec2> uv;       // empty: (0, 0)
  std::vector<int> triangles;

  // A simple polygon (either winding, no self-crossing), cut into triangles; uv spans its
  // bounds with v down from the top.
  static std::shared_ptr<Mesh> Polygon(std::span<const Vec2> outline);
  // A rectangle of size w x h centred on the origin, cut into cols x rows cells (shaders that
  // colour per vertex need the rows).
  static std::shared_ptr<Mesh> Grid(float w, float h, int cols = 1, int rows = 1);
};

// Ear clipping of a simple polygon: indices into `outline`, three per triangle (empty when
// it has fewer than three points or no area).
std::vector<int> Triangulate(std::span<const Vec2> outline);

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace af
