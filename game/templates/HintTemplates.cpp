/*
 * Builds the digging hint: a stretched root with a caption plate, a target mark and a pointing
 * hand. The builder makes the static layout and hands UI_DigHint its group, its limits and the
 * rectangles of mark and hand. Those two are anchored to the canvas corner, so the component can
 * place them by plain canvas coordinates.
 */
#include "game/templates/HintTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/render/Art.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/UI_DigHint.h"

namespace {

const af::Color kCream{1.0f, 0.96f, 0.88f, 1.0f};

// With both anchors at the bottom left, anchoredPosition is the distance of the pivot from that
// corner, and sizeDelta is the actual size. The position itself is left for the caller to set.
af::RectTransform& Corner(af::GameObject& go, af::Vec2 size, af::Vec2 pivot) {
  auto& r = af::RectTransform::Of(go);
  r.anchorMin = r.anchorMax = {0.0f, 0.0f};  // placed in canvas units from the bottom left
  r.pivot = pivot;
  r.sizeDelta = size;
  return r;
}

// Turns off raycasts so the hint never takes a touch away from the game beneath it.
af::Image* Picture(af::GameObject& go, const char* art) {
  auto* image = go.AddComponent<af::Image>();
  image->sprite = af::Art::LoadSprite(art, 100.0f, 0.5f);
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

void BuildDigHint(af::GameObject& root, const DigHintValues& v) {
  af::RectTransform::Of(root).Stretch();
  auto* group = root.AddComponent<af::CanvasGroup>();
  auto* hint = root.AddComponent<UI_DigHint>();
  hint->group = group;
  hint->seconds = v.seconds;
  hint->depth = v.depth;
  af::Scene& scene = root.scene();

  af::GameObject* plate = scene.CreateGameObject("caption", &root);
  auto& pr = af::RectTransform::Of(*plate);
  pr.anchorMin = pr.anchorMax = {0.5f, 0.0f};
  pr.pivot = {0.5f, 0.5f};
  pr.anchoredPosition = {0.0f, v.captionY};
  pr.sizeDelta = {860.0f, 200.0f};  // clear of the depth bar at the right edge
  // Picture keeps proportions by default; the plate has to fill its whole rectangle instead.
  Picture(*plate, "tutorial/caption.svg")->preserveAspect = false;
  af::GameObject* label = scene.CreateGameObject("text", plate);
  auto& lr = af::RectTransform::Of(*label);
  lr.Stretch();
  // On a stretched rectangle a negative sizeDelta is an inset: 860 by 200 becomes 800 by 170, a
  // margin of 30 at the sides and 15 above and below.
  lr.sizeDelta = {-60.0f, -30.0f};
  auto* text = label->AddComponent<af::Text>();
  text->text = "Clear the rock under the anchor\nto go down";
  text->fontSize = 46.0f;
  text->bold = true;
  text->color = kCream;
  text->raycastTarget = false;

  af::GameObject* mark = scene.CreateGameObject("target", &root);
  hint->mark = &Corner(*mark, {150.0f, 150.0f}, {0.5f, 0.5f});
  Picture(*mark, "tutorial/target.svg");
  af::GameObject* hand = scene.CreateGameObject("hand", &root);
  // The pivot lies 76.5 units from the left and 164.9 from the bottom of the 170 unit square, so
  // setting the hand's position puts the fingertip there.
  hint->hand = &Corner(*hand, {170.0f, 170.0f}, {0.45f, 0.97f});  // the fingertip
  Picture(*hand, "ultimates/finger.svg");
}

}  // namespace

void RegisterHintTemplates(const DigHintValues& values) {
  // The values are copied into the builder, so the caller's struct may go away after registration.
  af::RegisterTemplate("UI_DigHint",
                       [values](af::GameObject& root) { BuildDigHint(root, values); });
}
