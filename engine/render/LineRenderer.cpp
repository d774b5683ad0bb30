/*
 * Turns a polyline into a triangle strip with two vertices per point, one on each side of the
 * line. BuildGeometry maps the positions to world space first, so the widths are not scaled by the
 * transform.
 */
#include "engine/render/LineRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Affine2.h"

namespace af {

namespace {
Vec2 Perp(Vec2 d) {
  return {-d.y, d.x};
}
Vec2 SafeNormalize(Vec2 v) {
  const float l = glm::length(v);
  // Coincident points give a zero direction instead of NaN.
  return l > 1e-6f ? v / l : Vec2(0.0f);
}
}  // namespace

void BuildStrip(GeometryBuilder& out, const std::vector<Vec2>& pts, float startWidth,
                float endWidth, const Color& startColor, const Color& endColor, bool loop) {
  const int n = static_cast<int>(pts.size());
  if (n < 2) return;
  // Indices start after the vertices already present, so several strips can share one builder.
  const int base = static_cast<int>(out.vertices.size());
  for (int i = 0; i < n; ++i) {
    // Runs by point index, not by length, so unevenly spaced points taper unevenly.
    const float t = static_cast<float>(i) / (n - 1);
    const bool hasPrev = i > 0 || loop, hasNext = i < n - 1 || loop;
    const Vec2 prev = pts[(i + n - 1) % n], next = pts[(i + 1) % n];
    const Vec2 dIn = hasPrev ? SafeNormalize(pts[i] - prev) : Vec2(0.0f);
    const Vec2 dOut = hasNext ? SafeNormalize(next - pts[i]) : Vec2(0.0f);
    Vec2 normal = Perp(SafeNormalize(dIn + dOut));
    // A full reversal cancels dIn + dOut; one segment's own normal then stands in.
    if (glm::length(normal) < 0.5f) normal = Perp(dOut != Vec2(0.0f) ? dOut : dIn);
    // Miter: widen at corners, but never past twice the width (sharp turns).
    const Vec2 segNormal = Perp(dOut != Vec2(0.0f) ? dOut : dIn);
    const float cosHalf = std::abs(glm::dot(normal, segNormal));
    // A right-angle corner has cosHalf 0.707, so the offset grows by 1.41 and the edges stay
    // parallel to their segments.
    const float miter = cosHalf > 0.5f ? 1.0f / cosHalf : 2.0f;
    const float half = 0.5f * (startWidth + (endWidth - startWidth) * t) * miter;
    const Color c = Color::Lerp(startColor, endColor, t);
    out.AddVertex(pts[i] + normal * half, c, {t, 0.0f});
    out.AddVertex(pts[i] - normal * half, c, {t, 1.0f});
  }
  // A loop's extra segment joins the last point to the first, fading from the end values back to
  // the start ones.
  const int segments = loop ? n : n - 1;
  for (int i = 0; i < segments; ++i) {
    const int a = base + 2 * i, b = base + 2 * ((i + 1) % n);
    out.AddTriangle(a, a + 1, b + 1);
    out.AddTriangle(a, b + 1, b);
  }
}

void LineRenderer::BuildGeometry(GeometryBuilder& out) {
  scratch_.clear();
  const Affine2 m =
      useWorldSpace ? Affine2{} : Affine2::FromMatrix(transform().localToWorldMatrix());
  for (const Vec3& p : positions) scratch_.push_back(m.Apply({p.x, p.y}));
  BuildStrip(out, scratch_, startWidth, endWidth, startColor, endColor, loop);
}

}  // namespace af
