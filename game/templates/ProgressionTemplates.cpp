#include "game/templates/ProgressionTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Art.h"
#include "engine/render/SpriteRenderer.h"
#include "game/progression/ExpStar.h"

namespace {
constexpr float kStarSize = 0.55f;  // world units, before the star's own random scale
constexpr int kStarOrder = 70;      // over the rock and the enemies while it hangs
}  // namespace

void RegisterProgressionTemplates() {
  af::RegisterTemplate("ExpStar", [](af::GameObject& root) {
    auto* sr = root.AddComponent<af::SpriteRenderer>();
    sr->sprite = af::Art::LoadSprite("ui/star.svg", 100.0f);
    sr->sortingOrder = kStarOrder;
    if (sr->sprite) {
      const float k = kStarSize / sr->sprite->worldSize().y;
      root.transform().localScale = af::Vec3(k, k, 1.0f);
    }
    // No collider: a star passes through everything while it hangs.
    auto* rb = root.AddComponent<af::Rigidbody>();
    auto* star = root.AddComponent<ExpStar>();
    star->spriteRenderer = sr;
    star->rb = rb;
  });
}
