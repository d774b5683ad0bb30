/*
 * Reads the layout and tuning numbers from gamepad.json, then builds a canvas that holds the
 * selection frame and the cursor. One GamepadController sits on the canvas root and receives the
 * numbers along with pointers to the rects, the cursor image and the sprites. The objects it
 * points to are children below that root, and both frame and cursor start inactive.
 */
#include "game/scenes/Gamepad.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Art.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/content/SceneValues.h"
#include "game/gamepad/GamepadController.h"

namespace {

struct CursorValues {
  af::Vec2 size{};
  af::Vec2 pivot{};  // the ring's centre in the picture: the point it touches
  af::Vec2 start{};
  template <class V>
  void Fields(V& v) {
    v("size", size);
    v("pivot", pivot);
    v("start", start);
  }
};

struct GamepadValues {
  int canvasSortingOrder{};
  CursorValues cursor;
  float cursorSpeed{};
  float dpadSpeed{};
  float aimRadius{};
  float aimMargin{};
  float flickThreshold{};
  float framePadding{};
  float frameCorner{};
  template <class V>
  void Fields(V& v) {
    v("canvasSortingOrder", canvasSortingOrder);
    v("cursor", cursor);
    v("cursorSpeed", cursorSpeed);
    v("dpadSpeed", dpadSpeed);
    v("aimRadius", aimRadius);
    v("aimMargin", aimMargin);
    v("flickThreshold", flickThreshold);
    v("framePadding", framePadding);
    v("frameCorner", frameCorner);
  }
};

const SceneFile<GamepadValues> kGamepadValuesFile("gamepad.json");

// The caller still has to set the sprite and the rect; only the raycast flag is settled here.
af::Image* Picture(af::Scene& scene, af::GameObject& parent, const char* name) {
  af::GameObject* go = scene.CreateGameObject(name, &parent);
  auto* image = go->AddComponent<af::Image>();
  image->raycastTarget = false;
  return image;
}

}  // namespace

GamepadController* BuildGamepad(af::Scene& scene) {
  GamepadValues v;
  kGamepadValuesFile.Read(v);

  af::GameObject* root = scene.CreateGameObject("GamepadCanvas");
  root->AddComponent<af::Canvas>()->sortingOrder = v.canvasSortingOrder;
  af::RectTransform::Of(*root).Stretch();
  auto* group = root->AddComponent<af::CanvasGroup>();
  group->blocksRaycasts = false;
  group->interactable = false;

  auto* pad = root->AddComponent<GamepadController>();
  pad->cursorSpeed = v.cursorSpeed;
  pad->dpadSpeed = v.dpadSpeed;
  pad->aimRadius = v.aimRadius;
  pad->aimMargin = v.aimMargin;
  pad->flickThreshold = v.flickThreshold;
  pad->framePadding = v.framePadding;
  pad->frameCorner = v.frameCorner;
  // The same start value goes into the cursor's rect below, so the controller's position and the
  // drawn cursor agree from the outset.
  pad->cursorPosition = v.cursor.start;

  // The frame round a picked card or ultimate: four turned corners.
  af::GameObject* frame = scene.CreateGameObject("GamepadFrame", root);
  auto& frt = af::RectTransform::Of(*frame);
  frt.anchorMin = frt.anchorMax = {0.0f, 0.0f};
  pad->frame = &frt;
  const af::SpritePtr corner = af::Art::LoadSprite("ui/gamepad_corner.svg");
  const float h = v.frameCorner * 0.5f;
  // The picture is drawn for the {0,1} corner and turned for the other three. Each offset moves it
  // inward by half its size, so its outer edges meet the frame's edges: with frameCorner 40, h is
  // 20 and the {1,1} corner sits at {-20,-20}.
  const struct {
    af::Vec2 anchor, offset;
    float degrees;
  } corners[] = {{{0, 1}, {h, -h}, 0.0f},
                 {{1, 1}, {-h, -h}, -90.0f},
                 {{1, 0}, {-h, h}, 180.0f},
                 {{0, 0}, {h, h}, 90.0f}};
  for (const auto& c : corners) {
    af::Image* image = Picture(scene, *frame, "Corner");
    image->sprite = corner;
    auto& r = af::RectTransform::Of(image->gameObject());
    r.anchorMin = r.anchorMax = c.anchor;
    r.anchoredPosition = c.offset;
    r.sizeDelta = af::Vec2(v.frameCorner);
    image->transform().SetLocalEulerAngles({0.0f, 0.0f, c.degrees});
    // The list keeps the table's order: {0,1}, {1,1}, {1,0}, {0,0}.
    pad->frameCorners.push_back(&r);
  }
  frame->SetActive(false);

  af::Image* cursor = Picture(scene, *root, "GamepadCursor");
  pad->cursorSprite = af::Art::LoadSprite("ui/gamepad_cursor.svg");
  pad->cursorPressedSprite = af::Art::LoadSprite("ui/gamepad_cursor_pressed.svg");
  cursor->sprite = pad->cursorSprite;
  auto& crt = af::RectTransform::Of(cursor->gameObject());
  crt.anchorMin = crt.anchorMax = {0.0f, 0.0f};
  // The pivot decides which point of the picture lands on anchoredPosition. With size {80,80} and
  // pivot {0.25,0.75}, that point is 20 from the left and 60 from the bottom.
  crt.pivot = v.cursor.pivot;
  crt.sizeDelta = v.cursor.size;
  crt.anchoredPosition = v.cursor.start;
  pad->cursor = &crt;
  pad->cursorImage = cursor;
  cursor->gameObject().SetActive(false);  // until a controller is plugged in
  return pad;
}
