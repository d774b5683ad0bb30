/*
 * Sorts the level's units into bands by height and updates the bands' visibility each frame. Init
 * clears the old chunks, asks GetRockChunk for the chunk of each unit, and finishes with a first
 * check. GetRockChunk relies on ChunkIndex and creates chunks strictly in order, so a chunk's
 * place in the list is its band number.
 */
#include "game/world/RockChunkManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "game/world/LevelController.h"
#include "game/world/Rock.h"
#include "game/world/RockChunk.h"
#include "game/world/Unit.h"

void RockChunkManager::Init() {
  const auto& children = gameObject().children();
  // Goes from the back because destroying a child at once shrinks the list being walked. Units
  // still parented under old chunks go with them.
  for (size_t i = children.size(); i-- > 0;) af::DestroyImmediate(children[i]);
  rockChunks.clear();
  if (LevelController* level = LevelController::Instance())
    for (auto& r : level->rocks)
      if (Rock* rock = r.get())
        if (RockChunk* chunk = GetRockChunk(rock->transform().position().y)) chunk->AddRock(rock);
  if (levelChests)
    for (Unit* chest : levelChests())
      if (RockChunk* chunk = GetRockChunk(chest->transform().position().y))
        chunk->AddPickable(chest);
  if (levelEggs)
    for (Unit* egg : levelEggs())
      if (RockChunk* chunk = GetRockChunk(egg->transform().position().y)) chunk->AddEnemyEgg(egg);
  // Runs after all units are placed, since hiding a chunk acts on its content as a whole.
  CheckChunks(true);
}

// With this object at 0, y = -12 starts from a guess of 1 and the first loop moves it to 2, the
// band from -10 down to -15. A height right on an edge belongs to the lower band: -5 gives 1.
int RockChunkManager::ChunkIndex(float y) const {
  const float top = transform().position().y;
  if (y > top - kChunkHeight) return 0;
  // The first i with y > top - 5 (i + 1); the loop settles the float edge the division leaves.
  int i = std::max(0, static_cast<int>(std::floor((top - y) / kChunkHeight)) - 1);
  while (!(y > top - kChunkHeight * static_cast<float>(i + 1))) ++i;
  while (i > 0 && y > top - kChunkHeight * static_cast<float>(i)) --i;
  return i;
}

RockChunk* RockChunkManager::GetRockChunk(float y) {
  const int index = ChunkIndex(y);
  const af::Vec3 origin = transform().position();
  while (static_cast<int>(rockChunks.size()) <= index) {
    const int i = static_cast<int>(rockChunks.size());
    // Places the chunk at the middle of its band: chunk 2 below an origin of 0 sits at -15 + 2.5 =
    // -12.5. RockChunk::Check measures from this centre.
    const af::Vec3 at(origin.x, origin.y - kChunkHeight * static_cast<float>(i + 1) + 2.5f,
                      origin.z);
    af::GameObject* go = af::Instantiate(RockChunkPrefab, &transform(), at);
    RockChunk* chunk = go ? go->GetComponent<RockChunk>() : nullptr;
    // When the template gives no chunk the caller gets null and leaves the unit where it was.
    if (!chunk) return nullptr;
    chunk->dontHide = i < 2;
    rockChunks.push_back(chunk);
  }
  return rockChunks[index];
}

void RockChunkManager::CheckChunks(bool initial) {
  for (RockChunk* chunk : rockChunks) chunk->Check(initial);
}
