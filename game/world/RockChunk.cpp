/*
 * Gathers rocks, chests and eggs under one content object and switches that object by the height
 * of the view. Check compares the chunk's centre with the two borders and acts only on a change.
 */
#include "game/world/RockChunk.h"

#include "engine/core/GameObject.h"
#include "game/world/Rock.h"
#include "game/world/RockChunkManager.h"
#include "game/world/Unit.h"

void RockChunk::AddRock(Rock* rock) {
  if (!rock || !axis) return;
  rock->gameObject().SetParent(axis, true);
  rocks.emplace_back(rock);
}

void RockChunk::AddPickable(Unit* pickable) {
  if (!pickable || !axis) return;
  pickable->gameObject().SetParent(axis, true);
  pickables.emplace_back(pickable);
}

void RockChunk::AddEnemyEgg(Unit* egg) {
  if (!egg || !axis) return;
  egg->gameObject().SetParent(axis, true);
  enemyEggs.emplace_back(egg);
}

void RockChunk::Check(bool initial) {
  RockChunkManager* manager = RockChunkManager::Instance();
  if (!manager || !manager->TopBorder || !manager->BottomBorder || !axis) return;
  const float c = transform().position().y;
  const float top = manager->TopBorder->position().y;
  const float bottom = manager->BottomBorder->position().y;
  // With the centre at -10, a normal chunk shows while the bottom border is below -10 and the top
  // one above -14; a dontHide chunk ignores the bottom border.
  const bool active = dontHide ? !(top < c - 4.0f) : (c > bottom && top > c - 4.0f);
  if (active == axis->activeSelf()) return;
  // Rocks get their meshes just before they appear; Init returns at once for those already set up.
  if (active && !initial)
    for (auto& r : rocks)
      if (Rock* rock = r.get()) rock->Init();
  axis->SetActive(active);
}
