/*
 * Runs the key's whole life in one routine started by Init: grow and rise, wait, fly, destroy
 * itself.
 */
#include "game/enemies/BossKey.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/time/Clock.h"
#include "game/enemies/EnemyHits.h"
#include "game/feedback/AudioManager.h"

void BossKey::Init(af::Vec3 position) {
  transform().SetPosition(position);
  transform().localScale = af::Vec3(0.0f);
  StartRoutine(Fly(position));
}

af::Routine BossKey::Fly(af::Vec3 start) {
  float t = 0.0f;
  for (;;) {
    // Dividing by 0.2 makes the pop last 0.2 seconds; the cap makes it end at exactly full size,
    // one unit up.
    t = std::min(1.0f, t + af::Time::deltaTime() / 0.2f);
    transform().localScale = af::Vec3(t);
    transform().SetPosition(start + af::Vec3(0.0f, t, 0.0f));
    if (t >= 1.0f) break;
    co_await af::NextFrame();
  }
  co_await af::WaitSeconds(2.0f);
  AudioManager::PlayClip(AudioType::whoosh);
  const af::Vec3 from = transform().position();
  t = 0.0f;
  for (;;) {
    t = std::min(1.0f, t + af::Time::deltaTime() * 2.0f);
    transform().localScale = af::Vec3(1.0f - 0.8f * t);
    // The target is read again each frame, so the key still arrives if the character moves. The
    // flight takes half a second.
    transform().SetPosition(glm::mix(from, EnemyHits::CharacterPosition(), t));
    if (t >= 1.0f) break;
    co_await af::NextFrame();
  }
  af::Destroy(&gameObject());
}
