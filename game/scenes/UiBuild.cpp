/*
 * Creates interface objects under a given parent and sets them up in one call. Place makes the
 * object and its rectangle; the other helpers call it first, take the new object through its out
 * pointer and add a text, a picture or a button to it.
 */
#include "game/scenes/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Art.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace ui_build {

af::RectTransform& Place(af::Scene& scene, af::GameObject& parent, const char* name, af::Vec2 pos,
                         af::Vec2 size, af::GameObject** out) {
  af::GameObject* go = scene.CreateGameObject(name, &parent);
  auto& r = af::RectTransform::Of(*go);
  r.anchoredPosition = pos;
  r.sizeDelta = size;
  if (out) *out = go;
  return r;
}

af::Text* Words(af::Scene& scene, af::GameObject& parent, const char* name, af::Vec2 pos,
                af::Vec2 size, float fontSize, af::Color color, const std::string& text) {
  af::GameObject* go = nullptr;
  Place(scene, parent, name, pos, size, &go);
  auto* t = go->AddComponent<af::Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->color = color;
  t->bold = true;
  // A label lies over its button, so it must not catch the touch meant for the button.
  t->raycastTarget = false;
  return t;
}

af::Image* Art(af::Scene& scene, af::GameObject& parent, const char* name, af::Vec2 pos,
               af::Vec2 size, const char* art, bool keepAspect) {
  af::GameObject* go = nullptr;
  Place(scene, parent, name, pos, size, &go);
  auto* image = go->AddComponent<af::Image>();
  // A null art name leaves the image without a sprite, for the caller to set.
  if (art) image->sprite = af::Art::LoadSprite(art);
  image->preserveAspect = keepAspect;
  image->raycastTarget = false;
  return image;
}

// A button named for the screen map, with its label drawn over its picture: the label's box is
// the button's face, inside the border and the round ends, so large text never reaches them.
af::Button* MakeButton(af::Scene& scene, af::GameObject& parent, const char* name,
                       const ButtonValues& v, const char* art, af::Image** image) {
  af::GameObject* go = nullptr;
  af::RectTransform& r = Place(scene, parent, name, v.anchoredPosition, v.size, &go);
  // Runs after Place, so the authored rectangle has the last word over the plain position and
  // size.
  v.ApplyTo(r);
  auto* img = go->AddComponent<af::Image>();
  img->sprite = af::Art::LoadSprite(art);
  if (image) *image = img;
  auto* button = go->AddComponent<af::Button>();
  button->targetGraphic = img;
  // The box scales with the button: a 200 by 100 button gets a label box of 160 by 62, shifted by
  // 6 in y.
  Words(scene, *go, "label", {0.0f, v.size.y * 0.06f}, {v.size.x * kFaceWidth, v.size.y * 0.62f},
        v.fontSize, kWhite, v.label);
  return button;
}

}  // namespace ui_build
