/*
 * Lowers the anchor on each physics step while the battle runs and nothing blocks the box beneath
 * it. FixedUpdate first scrolls the backdrop, then leaves early when the battle is not running,
 * the bottom is near or rock is in the way, and moves only if none of these holds.
 */
#include "game/flow/MainAnchor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/time/Clock.h"
#include "game/content/PM.h"
#include "game/feedback/AudioManager.h"
#include "game/flow/GameManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"

using DataManagement::DataManager;
using DataManagement::PDM;

void MainAnchor::Scroll() {
  const float camY = camTransform ? camTransform->position().y : transform().position().y;
  if (scroll) scroll(camY);
}

void MainAnchor::FixedUpdate() {
  Scroll();
  const GameManager* gm = GameManager::Instance();
  if (!gm || !gm->battleStarted || gm->levelEnded) return;
  const float y = transform().position().y;
  // Without a bottom line the limit lies out of reach, so neither the stop nor the warning
  // triggers. With the line at -40 the warning is due from -27.8 and the descent stops at -33.
  const float bottom = BottomLine ? BottomLine->position().y : -1e9f;

  if (!dangerZoneShown && DataManager<PDM>::Data().bossHP == 1.0f &&
      y <= bottom + kBossWarningHeight) {
    // Set before the template is looked up, so the sound plays once even if there is no template
    // to show.
    dangerZoneShown = true;
    AudioManager::PlayClip(AudioType::boss);
    const PM* pm = PM::Instance();
    if (pm && pm->Data && af::FindTemplate(pm->Data->dangerZone().name))
      af::Instantiate(pm->Data->dangerZone().name, nullptr, af::Vec3(0.0f, bottom + 5.5f, 0.0f));
  }

  if (y <= bottom + kStopAboveBottom) return;

  if (checkerCollder) {
    af::Transform& box = checkerCollder->transform();
    const af::Vec3 center = box.position() + checkerCollder->center;
    const af::Vec3 half = checkerCollder->size * 0.5f;
    colliders = af::Physics::OverlapBox(center, half, af::QuatIdentity(), rocksLayerMask);
    if (!colliders.empty()) return;
  }
  transform().Translate(af::Vec3(0.0f, -speed * af::Time::fixedDeltaTime(), 0.0f));
}

void MainAnchor::EndBattle() {
  if (Chains) Chains->SetParent(nullptr, true);
}
