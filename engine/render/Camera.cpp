/*
 * Enabled cameras register themselves in one shared list, from which main() picks. The conversions
 * all use the same mapping: the camera's position lands on the centre of the game area, scaled by
 * pixelsPerUnit().
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

namespace af {

namespace {
std::vector<Camera*>& Cameras() {
  // Built on first use, so the list exists before any camera is added.
  static std::vector<Camera*> c;
  return c;
}
}  // namespace

void Camera::OnEnable() {
  Cameras().push_back(this);
}
void Camera::OnDisable() {
  auto& c = Cameras();
  c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

Camera* Camera::main() {
  Camera* best = nullptr;
  for (Camera* c : Cameras()) {
    if (!best) {
      best = c;
      continue;
    }
    const bool cm = c->gameObject().CompareTag("MainCamera");
    const bool bm = best->gameObject().CompareTag("MainCamera");
    // The tag outranks depth, and a full tie keeps the camera enabled earlier.
    if (cm != bm) {
      if (cm) best = c;
    } else if (c->depth < best->depth) {
      best = c;
    }
  }
  return best;
}

float Camera::aspect() const {
  const PixelRect g = Screen::gameRect();
  return g.width / g.height;
}

float Camera::pixelsPerUnit() const {
  // With orthographicSize 5, a game area 1000 pixels high gives 100 pixels per unit. The floor
  // keeps a zero or negative size from dividing by zero or flipping the view.
  return Screen::gameRect().height / (2.0f * std::max(orthographicSize, 1e-4f));
}

// Exact inverse of WorldToScreenPoint; change both together, and worldToPixels() with them.
Vec3 Camera::ScreenToWorldPoint(const Vec3& s) const {
  const PixelRect g = Screen::gameRect();
  const float k = pixelsPerUnit();
  const Vec3 cam = transform().position();
  const Vec2 c = g.center();
  return {cam.x + (s.x - c.x) / k, cam.y + (s.y - c.y) / k, cam.z + s.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& w) const {
  const PixelRect g = Screen::gameRect();
  const float k = pixelsPerUnit();
  const Vec3 cam = transform().position();
  const Vec2 c = g.center();
  return {c.x + (w.x - cam.x) * k, c.y + (w.y - cam.y) * k, w.z - cam.z};
}

Affine2 Camera::worldToPixels() const {
  const PixelRect g = Screen::gameRect();
  const float k = pixelsPerUnit();
  const Vec3 cam = transform().position();
  const Vec2 c = g.center();
  const float h = static_cast<float>(Screen::height());
  // screen = c + (w - cam) k; pixel y = h - screen y
  return {k, 0, 0, -k, c.x - cam.x * k, h - c.y + cam.y * k};
}

}  // namespace af
