#pragma once
// A polyline of constant or tapering width (the chain, aiming lines).
#include <vector>

#include "engine/render/Renderer.h"

namespace af {

// Builds a strip along `points`; width and colour run from the first to the last point.
void BuildStrip(GeometryBuilder& out, const std::vector<Vec2>& points, float startWidth,
                float endWidth, const Color& startColor, const Color& endColor, bool loop);

class LineRenderer : public Renderer {
 public:
  std::vector<Vec3> positions;
  // World positions, or local to this object's transform.
  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 0.1f, endWidth = 0.1f;
  Color startColor, endColor;

  int positionCount() const { return static_cast<int>(positions.size()); }
  void SetPositionCount(int n) { positions.resize(n > 0 ? n : 0, Vec3(0.0f)); }
  void SetPosition(int i, const Vec3& p) {
    if (i >= 0 && i < positionCount()) positions[i] = p;
  }

  void BuildGeometry(GeometryBuilder& out) override;

 private:
  std::vector<Vec2> scratch_;
};

}  // namespace af
