/*
 * Carries a share of experience from its source to the bar. Init scatters the star with random
 * size, turn and velocity and books the amount as in flight; Fly waits, takes the star away from
 * physics, steers it to the bar and credits the amount. If the bar is missing or vanishes on the
 * way, the credit follows at once.
 */
#include "game/progression/ExpStar.h"

#include <glm/geometric.hpp>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Clock.h"
#include "engine/time/Progress.h"
#include "engine/ui/WorldPoint.h"
#include "game/feedback/AudioManager.h"
#include "game/progression/ExpManager.h"

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
}

void ExpStar::Init(float value) {
  amount = value;
  const float r1 = af::Random::Range(0.0f, 1.0f);
  transform().localScale *= af::Random::Range(0.55f, 1.0f);
  transform().SetLocalEulerAngles(af::Vec3(0.0f, 0.0f, af::Random::Range(0.0f, 360.0f)));
  // Cosine and sine use separate draws, so the pair has no unit length until it is normalized; the
  // speed then lies between 3 and 4.5.
  const float r2 = af::Random::Range(0.0f, 1.0f);
  // Upwards, between 60 and 120 degrees.
  const af::Vec3 d = glm::normalize(af::Vec3(std::cos((120.0f - 60.0f * r2) * kDegToRad),
                                             std::sin((120.0f - 60.0f * r1) * kDegToRad), 0.0f));
  if (rb) rb->SetVelocity(d * 3.0f * (1.0f + af::Random::Range(0.0f, 0.5f)));
  if (ExpManager* em = ExpManager::Instance()) em->AddExpAir(amount);
  StartRoutine(Fly());
}

af::Routine ExpStar::Fly() {
  co_await af::WaitSeconds(0.9f + af::Random::Range(0.0f, 0.5f));
  if (spriteRenderer) spriteRenderer->sortingOrder = 5000;
  // From here SetPosition moves the star, and gravity or leftover velocity must not pull against
  // it.
  if (rb) rb->SetKinematic(true);
  ExpManager* em = ExpManager::Instance();
  af::Transform* point = em ? em->Point : nullptr;
  // Held as a Ref because the bar can be destroyed during the flight; the loop tests it again
  // after each frame.
  af::Ref<af::GameObject> target(point ? &point->gameObject() : nullptr);
  const af::Vec3 start = transform().position();
  if (target) {
    // The bar is on the screen canvas: fly to where the camera shows it.
    af::Progress p{glm::distance(start, af::WorldPositionOf(*point, start.z)) * 0.2f / 6.0f};
    for (;;) {
      p.Step(af::Time::unscaledDeltaTime());
      if (!target) break;
      // Worked out anew each frame, since the bar's world position shifts when the camera moves.
      const af::Vec3 end = af::WorldPositionOf(target->transform(), start.z);
      transform().SetPosition(start + (end - start) * p.t);
      if (p.done()) break;
      co_await af::NextFrame();
    }
    co_await af::NextFrame();
  }
  af::Destroy(&gameObject());
  AudioManager::PlayClip(AudioType::pop, af::Random::Range(0.95f, 1.1f));
  if (ExpManager* m = ExpManager::Instance()) m->AddExp(amount);
}
