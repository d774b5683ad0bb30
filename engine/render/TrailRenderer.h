#pragma once
// A fading ribbon behind a moving object (saws, bullets). Points older than `time` game
// seconds drop off; the newest end follows the object every frame.
#include <deque>
#include <vector>

#include "engine/render/Renderer.h"

namespace af {

class TrailRenderer : public Renderer {
 public:
  float time = 0.5f;  // seconds a point lives
  float startWidth = 0.2f, endWidth = 0.0f;
  Color startColor, endColor{1, 1, 1, 0};
  float minVertexDistance = 0.05f;
  bool emitting = true;

  void Clear() { points_.clear(); }
  int pointCount() const { return static_cast<int>(points_.size()); }

  void OnEnable() override;
  void LateUpdate() override;
  void BuildGeometry(GeometryBuilder& out) override;

 private:
  struct Point {
    Vec2 position;
    double born;
  };
  std::deque<Point> points_;
  std::vector<Vec2> scratch_;
};

}  // namespace af
