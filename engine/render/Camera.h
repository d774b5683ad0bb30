#pragma once
// An orthographic camera looking down the z axis at its x-y position. It fills the game area
// of the screen (the letterboxed 9:16 rectangle); screen points are output pixels, y up.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Affine2.h"

namespace af {

class Camera : public Component {
 public:
  // Half the visible height in world units.
  float orthographicSize = 5.0f;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  // Among several enabled cameras, main() prefers the one tagged "MainCamera", then the
  // lowest depth.
  int depth = 0;

  // The enabled camera that draws the world, or null.
  static Camera* main();

  // Width over height of the game area.
  float aspect() const;
  // z of the result: the camera's z plus the screen point's z (its distance from the camera).
  Vec3 ScreenToWorldPoint(const Vec3& screen) const;
  Vec3 WorldToScreenPoint(const Vec3& world) const;
  // World units to output pixels with y down (what the batcher needs).
  Affine2 worldToPixels() const;
  float pixelsPerUnit() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace af
