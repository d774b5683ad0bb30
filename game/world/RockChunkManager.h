#pragma once
// Splits the shaft into chunks of 5 units below this object and keeps only those near the
// view active. TopBorder and BottomBorder move with the view and bound the visible band.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Singleton.h"

class RockChunk;
class Unit;

class RockChunkManager : public af::Singleton<RockChunkManager> {
 public:
  static constexpr float kChunkHeight = 5.0f;

  af::Transform* TopBorder = nullptr;
  af::Transform* BottomBorder = nullptr;
  std::string RockChunkPrefab = "RockChunk";
  std::vector<RockChunk*> rockChunks;  // top to bottom; owned as children of this object
  // The level's chests and eggs, asked for by Init after the rocks. Their managers sit above
  // the world, so the scene that builds them sets these; unset, a level has none.
  std::function<std::vector<Unit*>()> levelChests;
  std::function<std::vector<Unit*>()> levelEggs;

  // Sorts every rock, chest and egg of the level into its chunk, then shows only the chunks near
  // the view.
  void Init();
  // The chunk whose band holds y (made on demand, with every chunk above it).
  RockChunk* GetRockChunk(float y);
  // Chunk index for y: the first i with y > Y - 5 (i + 1); 0 above this object.
  int ChunkIndex(float y) const;
  void CheckChunks(bool initial);

  void Update() override { CheckChunks(false); }
};
