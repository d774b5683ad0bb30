/*
 * Runs one coroutine from Start to the object's destruction: overshoot to 1.3, settle at 1, wait a
 * second, then fly and shrink for half a second.
 */
#include "game/menus/Life_Particle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Clock.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/UI_LifeManager.h"
#include "game/menus/UI_Tween.h"

void Life_Particle::Start() {
  StartRoutine(Animate());
}

af::Routine Life_Particle::Animate() {
  af::Transform* t = &transform();
  co_await ui_tween::Scale(t, 0.0f, 1.3f, 0.2f, false);
  co_await ui_tween::Scale(t, 1.3f, 1.0f, 0.1f, false);
  co_await af::WaitSeconds(1.0f);
  // Interface elements are placed by their anchored position: fly it by the canvas distance
  // between this element's pivot and the counter's.
  af::RectTransform& rt = af::RectTransform::Of(gameObject());
  const af::Vec2 from = rt.anchoredPosition;
  af::Vec2 to = from;
  if (UI_LifeManager* lives = UI_LifeManager::Instance()) {
    const af::Vec2 target =
        af::RectTransform::Of(lives->gameObject()).localToCanvas().Apply({0, 0});
    // Only the difference of the two canvas points is added, since the anchored position is
    // measured from this element's own anchors. Without a life manager the heart shrinks in place.
    to = from + (target - rt.localToCanvas().Apply({0, 0}));
  }
  // k is clamped to 1 and drawn before the break, so the last frame lands exactly on the target at
  // scale 0.2.
  for (float k = 0.0f;;) {
    rt.anchoredPosition = from + (to - from) * k;
    t->localScale = af::Vec3(1.0f - 0.8f * k);
    if (k >= 1.0f) break;
    co_await af::NextFrame();
    k = std::min(1.0f, k + af::Time::deltaTime() / 0.5f);
  }
  af::Destroy(&gameObject());
}
