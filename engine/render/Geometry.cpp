#include "engine/render/Geometry.h"

namespace af {

void GeometryBuilder::AddQuad(const Vec2 corners[4], const Color& c, Vec2 uvMin, Vec2 uvMax) {
  const int i0 = AddVertex(corners[0], c, {uvMin.x, uvMax.y});
  const int i1 = AddVertex(corners[1], c, {uvMax.x, uvMax.y});
  const int i2 = AddVertex(corners[2], c, {uvMax.x, uvMin.y});
  const int i3 = AddVertex(corners[3], c, {uvMin.x, uvMin.y});
  AddTriangle(i0, i1, i2);
  AddTriangle(i0, i2, i3);
}

}  // namespace af
