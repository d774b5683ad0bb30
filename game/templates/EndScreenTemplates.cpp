/*
 * Registers the heart-shaped life particle: a 120 by 120 interface image that ignores raycasts,
 * with its rectangle handed to the component so that the particle can be moved.
 */
#include "game/templates/EndScreenTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/Art.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/Life_Particle.h"

void RegisterEndScreenTemplates() {
  af::RegisterTemplate("Life_Particle", [](af::GameObject& root) {
    af::RectTransform& r = af::RectTransform::Of(root);
    r.sizeDelta = {120.0f, 120.0f};
    auto* image = root.AddComponent<af::Image>();
    image->sprite = af::Art::LoadSprite("ui/heart.svg");
    image->preserveAspect = true;
    image->raycastTarget = false;
    root.AddComponent<Life_Particle>()->_rt = &r;
  });
}
