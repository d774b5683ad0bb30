/*
 * Builds the two objects an ultimate is shown with: its round button on the canvas and an icon
 * that flies through the world. The builders run when a template is instantiated and do no more
 * than create children, set their starting look and hand pointers to UI_Ultimate or
 * UltimateParticle. The button's own image takes the touches, and a click goes on to
 * UI_Ultimate::Click. The cooldown fills, the shine and the charge count start hidden.
 */
#include "game/templates/UltimateTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Art.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/ultimates/UI_Ultimate.h"
#include "game/ultimates/UltimateParticle.h"

namespace {

constexpr float kButtonSize = 170.0f;  // canvas units of the 1080 x 1920 canvas
constexpr float kIconSize = 118.0f;
constexpr int kParticleOrder = 5000;  // over the backpack and its dragged items

// A picture child that takes no touches, so they fall through to the button's own image. Call
// order matters: the layers of one button overlap, and BuildButton creates them from back to
// front.
af::Image* Layer(af::GameObject& parent, const char* name, const char* art, af::Vec2 size,
                 af::Color color = {}) {
  af::GameObject* go = parent.scene().CreateGameObject(name, &parent);
  auto& r = af::RectTransform::Of(*go);
  r.sizeDelta = size;
  auto* image = go->AddComponent<af::Image>();
  image->sprite = af::Art::LoadSprite(art, 100.0f, 0.5f);
  image->color = color;
  image->raycastTarget = false;
  return image;
}

// A clock-like overlay starting from the top. It is 170 - 14 = 156 units across, which leaves a 7
// unit rim of the button visible around it. It starts disabled, so it must be enabled as well as
// given a fill amount.
af::Image* RadialFill(af::GameObject& parent, const char* name, af::Color color) {
  af::Image* fill =
      Layer(parent, name, "ultimates/fill.svg", {kButtonSize - 14.0f, kButtonSize - 14.0f}, color);
  fill->type = af::Image::Type::Filled;
  fill->fillMethod = af::Image::FillMethod::Radial360;
  fill->fillOrigin = af::Image::RadialTop;
  fill->SetEnabled(false);
  return fill;
}

void BuildButton(af::GameObject& root) {
  auto& rt = af::RectTransform::Of(root);
  rt.sizeDelta = {kButtonSize, kButtonSize};
  // The touch area; the look is drawn by the layers under it, which the button does not tint.
  auto* hit = root.AddComponent<af::Image>();
  // Fully transparent, yet still a raycast target, so the whole 170 unit square can be pressed
  // without drawing anything.
  hit->color = {1.0f, 1.0f, 1.0f, 0.0f};
  auto* button = root.AddComponent<af::Button>();
  button->targetGraphic = hit;
  auto* u = root.AddComponent<UI_Ultimate>();
  // The listener holds a plain pointer; the button and the UI_Ultimate sit on the same object.
  button->onClick.AddListener([u] { u->Click(); });

  u->_BackgroundImage =
      Layer(root, "Background", "ultimates/button.svg", {kButtonSize, kButtonSize});
  u->_IconImage = Layer(root, "Icon", "ultimates/fill.svg", {kIconSize, kIconSize});
  u->_IconImage->preserveAspect = true;
  // Over the icon: the effect still running (gold), the recharge with no charge ready (dark),
  // the second charge's recharge (blue, thinner).
  u->_BackgroundNotActiveCooldownImage = RadialFill(root, "NoCharge", {0.08f, 0.05f, 0.12f, 0.6f});
  u->_BackgroundActiveCooldownImage = RadialFill(root, "Effect", {1.0f, 0.82f, 0.25f, 0.7f});
  u->_BackgroundNotActiveCooldown2Image =
      RadialFill(root, "SecondCharge", {0.35f, 0.7f, 1.0f, 0.45f});
  u->_ShineImage = Layer(root, "Shine", "ultimates/shine.svg", {kButtonSize, kButtonSize});
  u->_ShineImage->SetEnabled(false);

  af::GameObject* badge = root.scene().CreateGameObject("Count", &root);
  auto& br = af::RectTransform::Of(*badge);
  br.anchorMin = br.anchorMax = {1.0f, 1.0f};
  br.anchoredPosition = {-14.0f, -14.0f};
  br.sizeDelta = {70.0f, 70.0f};
  u->_TextCG = badge->AddComponent<af::CanvasGroup>();
  u->_TextCG->blocksRaycasts = false;
  // The badge and its number are hidden together through the group's alpha, so one value shows or
  // hides both.
  u->_TextCG->alpha = 0.0f;
  Layer(*badge, "Badge", "ultimates/count.svg", {70.0f, 70.0f});
  af::GameObject* label = root.scene().CreateGameObject("Text", badge);
  af::RectTransform::Of(*label).sizeDelta = {70.0f, 70.0f};
  u->_CountText = label->AddComponent<af::Text>();
  u->_CountText->fontSize = 48.0f;
  u->_CountText->bold = true;
  u->_CountText->color = {0.16f, 0.11f, 0.2f, 1.0f};
  u->_CountText->raycastTarget = false;
}

void BuildParticle(af::GameObject& root) {
  auto* sr = root.AddComponent<af::SpriteRenderer>();
  sr->sortingOrder = kParticleOrder;
  // A plate behind the icon, so it reads as an ultimate and not as another item.
  af::GameObject* plate = root.scene().CreateGameObject("Plate", &root);
  auto* back = plate->AddComponent<af::SpriteRenderer>();
  // 256 / 1.2 is about 213.3 pixels per world unit, so 256 pixels of art cover 1.2 units.
  back->sprite = af::Art::LoadSprite("ultimates/button.svg", 256.0f / 1.2f, 0.5f);
  back->sortingOrder = kParticleOrder - 1;
  // The icon's renderer has no sprite yet; until one is set through _image only the plate is
  // drawn.
  root.AddComponent<UltimateParticle>()->_image = sr;
}

}  // namespace

void RegisterUltimateTemplates() {
  af::RegisterTemplate("UI_Ultimate", BuildButton);
  af::RegisterTemplate("UltimateParticle", BuildParticle);
}
