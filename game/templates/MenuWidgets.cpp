/*
 * Creates interface elements in layers: Rect makes a placed child, Label and Picture put a graphic
 * on it, and MakeButton and Alert extend Picture. Labels and pictures ignore touches by default,
 * so decoration cannot cover a button; MakeButton turns touches back on for its own image. The
 * returned pointers refer to components owned by the scene's objects.
 */
#include "game/templates/MenuWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Art.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/MenuPanel.h"
#include "game/menus/UI_Alert.h"

namespace menu_ui {

af::GameObject* Rect(af::GameObject& parent, const std::string& name, af::Vec2 pos, af::Vec2 size) {
  af::GameObject* go = parent.scene().CreateGameObject(name, &parent);
  // Of supplies the object's RectTransform. Anchors and pivot keep their defaults, so callers who
  // need others set them afterwards.
  auto& r = af::RectTransform::Of(*go);
  r.anchoredPosition = pos;
  r.sizeDelta = size;
  return go;
}

af::GameObject* Layer(af::GameObject& parent, const std::string& name) {
  af::GameObject* go = parent.scene().CreateGameObject(name, &parent);
  af::RectTransform::Of(*go).Stretch();
  return go;
}

af::Text* Label(af::GameObject& parent, const std::string& name, af::Vec2 pos, af::Vec2 size,
                float fontSize, af::Color color, const std::string& text) {
  auto* t = Rect(parent, name, pos, size)->AddComponent<af::Text>();
  t->fontSize = fontSize;
  t->color = color;
  t->bold = true;
  t->raycastTarget = false;
  t->text = text;
  return t;
}

af::Image* Picture(af::GameObject& parent, const std::string& name, af::Vec2 pos, af::Vec2 size,
                   const std::string& art, af::Color color) {
  auto* image = Rect(parent, name, pos, size)->AddComponent<af::Image>();
  // Without art no sprite is loaded and the image is a plain rectangle; its proportions setting is
  // then left alone, and a caller who adds a sprite later chooses it.
  if (!art.empty()) {
    image->sprite = af::Art::LoadSprite(art);
    image->preserveAspect = true;
  }
  image->color = color;
  image->raycastTarget = false;
  return image;
}

af::Button* MakeButton(af::GameObject& parent, const std::string& name, af::Vec2 pos, af::Vec2 size,
                       const std::string& art, std::function<void()> onClick, af::Color color) {
  af::Image* image = Picture(parent, name, pos, size, art, color);
  // A button's art fills the full given size, so the visible shape and the touch area agree.
  image->preserveAspect = false;
  image->raycastTarget = true;
  auto* b = image->gameObject().AddComponent<af::Button>();
  // The callback is moved into the listener, which tolerates an empty function: such a button can
  // still be pressed but does nothing here.
  b->onClick.AddListener([f = std::move(onClick)] {
    if (f) f();
  });
  return b;
}

af::CanvasGroup* Group(af::GameObject& go, bool shown) {
  auto* g = go.AddComponent<af::CanvasGroup>();
  // The starting state goes through ShowPanel, the same helper that menu code can use to switch
  // panels later.
  ShowPanel(g, shown);
  return g;
}

UI_Alert* Alert(af::GameObject& parent, af::Vec2 pos, float size) {
  af::Image* image = Picture(parent, "alert", pos, {size, size}, "menu/alert.svg");
  auto* a = image->gameObject().AddComponent<UI_Alert>();
  a->image = image;
  // The badge starts hidden. The image is assigned first so that Show already has it to work on.
  a->Show(false);
  return a;
}

}  // namespace menu_ui
