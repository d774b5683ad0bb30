/*
 * Moves the icon in one routine: Init picks the sprite and the target, then Fly lifts the icon,
 * holds it and carries it to the target before destroying the object.
 */
#include "game/ultimates/UltimateParticle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/WorldPoint.h"
#include "game/backpack/UI_Inventory.h"
#include "game/content/ContentSprites.h"
#include "game/content/ItemData.h"
#include "game/feedback/AudioManager.h"

void UltimateParticle::Init(const ItemData& itemData) {
  if (_image) _image->sprite = ContentSprite({itemData.ultimateSprite}, 0, 256.0f / 0.9f);
  const UI_Inventory* inventory = UI_Inventory::Instance();
  target = inventory && inventory->StartButton ? &inventory->StartButton->transform() : nullptr;
  if (gameObject().activeInHierarchy()) StartRoutine(Fly());
}

af::Routine UltimateParticle::Fly() {
  const af::Vec3 start = transform().position();
  const af::Vec3 scale = transform().localScale;
  for (float t = 0.0f;;) {
    t = std::clamp(t + af::Time::deltaTime() / 0.3f, 0.0f, 1.0f);
    transform().SetPosition(start + (af::Vec3(0.0f, 1.0f, 0.0f)) * t);
    if (t >= 1.0f) break;
    co_await af::NextFrame();
  }
  co_await af::WaitSeconds(0.7f);
  const af::Vec3 from = transform().position();
  for (float t = 0.0f;;) {
    t = std::clamp(t + af::Time::deltaTime() / 0.7f, 0.0f, 1.0f);
    // The target's world point is taken anew each frame, so the icon still lands on it if the view
    // moves. Without a target the icon stays in place and only shrinks.
    const af::Vec3 to = target ? af::WorldPositionOf(*target, from.z) : from;
    transform().SetPosition(from + (to - from) * t);
    // Full size for the first 80% of the flight, then down to nothing: t = 0.9 gives 1 - 0.1 /
    // 0.2, half the size.
    transform().localScale = t > 0.8f ? scale * (1.0f - (t - 0.8f) / 0.2f) : scale;
    if (t >= 1.0f) break;
    co_await af::NextFrame();
  }
  AudioManager::PlayClip(AudioType::pop);
  af::Destroy(&gameObject());
}
