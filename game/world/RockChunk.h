#pragma once
// One 5-unit band of the shaft. Its content is active only while the band is near the view,
// so the rest of the shaft costs nothing per frame.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class EnemyEgg;
class Pickable;
class Rock;

class RockChunk : public af::Component {
 public:
  bool dontHide = false;           // the top chunks: shown until the view has left them
  af::GameObject* axis = nullptr;  // the chunk's content, switched on and off
  std::vector<af::Ref<Rock>> rocks;
  std::vector<af::Ref<Pickable>> pickables;
  std::vector<af::Ref<EnemyEgg>> enemyEggs;

  // Each moves the thing under the chunk's content (keeping its place).
  void AddRock(Rock* rock);
  void AddPickable(Pickable* pickable);
  void AddEnemyEgg(EnemyEgg* egg);
  // Shows or hides the content for the borders' current heights.
  void Check(bool initial);
};
