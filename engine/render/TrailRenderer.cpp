#include "engine/render/TrailRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/time/Clock.h"

namespace af {

void TrailRenderer::OnEnable() {
  Renderer::OnEnable();
  points_.clear();  // no streak from where the object was when it went away
}

void TrailRenderer::LateUpdate() {
  const double now = Time::time();
  while (!points_.empty() && now - points_.front().born > time) points_.pop_front();
  if (!emitting) return;
  const Vec3 p3 = transform().position();
  const Vec2 p{p3.x, p3.y};
  if (points_.empty() || glm::distance(points_.back().position, p) >= minVertexDistance)
    points_.push_back({p, now});
}

void TrailRenderer::BuildGeometry(GeometryBuilder& out) {
  if (points_.empty()) return;
  // From the head (newest, start width) to the tail (oldest).
  scratch_.clear();
  const Vec3 head = transform().position();
  if (emitting) scratch_.push_back({head.x, head.y});
  for (auto it = points_.rbegin(); it != points_.rend(); ++it)
    if (scratch_.empty() || glm::distance(scratch_.back(), it->position) > 1e-5f)
      scratch_.push_back(it->position);
  BuildStrip(out, scratch_, startWidth, endWidth, startColor, endColor, false);
}

}  // namespace af
