#pragma once
// Interface objects in the world's terms: things in the world that fly to a counter on the
// screen need the counter's place as the camera sees it.
#include "engine/core/Math.h"

namespace af {

class Camera;
class Transform;

// The world point under a point of the screen canvas, at depth z = worldZ.
Vec3 CanvasToWorldPoint(Vec2 canvas, const Camera& camera, float worldZ = 0.0f);
// The centre of an interface object, in the world as the main camera sees it now; a
// transform outside any canvas (or with no camera) gives its own world position.
Vec3 WorldPositionOf(const Transform& t, float worldZ = 0.0f);

}  // namespace af
