/*
 * Copies a mesh into the builder in world space, leaving out triangles whose indices fall outside
 * it. Indices go in unshifted, so the builder must hold no vertices beforehand.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Affine2.h"

namespace af {

void MeshRenderer::BuildGeometry(GeometryBuilder& out) {
  if (!mesh || mesh->triangles.empty()) return;
  const Mesh& m = *mesh;
  const Affine2 t = Affine2::FromMatrix(transform().localToWorldMatrix());
  const size_t n = m.vertices.size();
  // A colour or uv list of the wrong length is ignored as a whole.
  const bool hasColors = m.colors.size() == n, hasUv = m.uv.size() == n;
  for (size_t i = 0; i < n; ++i)
    out.AddVertex(t.Apply(m.vertices[i]), hasColors ? m.colors[i] : Color{},
                  hasUv ? m.uv[i] : Vec2(0.0f));
  auto valid = [n](int i) { return i >= 0 && static_cast<size_t>(i) < n; };
  for (size_t i = 0; i + 2 < m.triangles.size(); i += 3) {
    const int a = m.triangles[i], b = m.triangles[i + 1], c = m.triangles[i + 2];
    if (valid(a) && valid(b) && valid(c)) out.AddTriangle(a, b, c);
  }
}

}  // namespace af
