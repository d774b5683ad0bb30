/*
 * Turns canvas points into world points through a camera. WorldPositionOf feeds the centre of an
 * element's canvas bounds through CanvasToWorldPoint.
 */
#include "engine/ui/WorldPoint.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace af {

Vec3 CanvasToWorldPoint(Vec2 canvas, const Camera& camera, float worldZ) {
  const Vec2 screen = Screen::CanvasToScreen(canvas);
  const float camZ = camera.transform().position().z;
  // The depth passed on is relative to the camera: with the camera at z -10, worldZ 0 gives 10.
  return camera.ScreenToWorldPoint(Vec3(screen, worldZ - camZ));
}

Vec3 WorldPositionOf(const Transform& t, float worldZ) {
  GameObject& go = t.gameObject();
  const Camera* cam = Camera::main();
  const RectTransform* rt = go.GetComponent<RectTransform>();
  if (!cam || !rt || !go.GetComponentInParent<Canvas>(true)) return t.position();
  return CanvasToWorldPoint(rt->canvasRect().center(), *cam, worldZ);
}

}  // namespace af
