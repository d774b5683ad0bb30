#pragma once
// One 5-unit band of the shaft. Its content is active only while the band is near the view,
// so the rest of the shaft costs nothing per frame.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Rock;
class Unit;

class RockChunk : public af::Component {
 public:
  bool dontHide = false;           // the top chunks: shown until the view has left them
  af::GameObject* axis = nullptr;  // the chunk's content, switched on and off
  std::vector<af::Ref<Rock>> rocks;
  // The chests and the eggs, held as the units they are: the chunk only carries them.
  std::vector<af::Ref<Unit>> pickables;
  std::vector<af::Ref<Unit>> enemyEggs;

  // Each moves the thing under the chunk's content (keeping its place).
  void AddRock(Rock* rock);
  void AddPickable(Unit* pickable);
  void AddEnemyEgg(Unit* egg);
  // Shows or hides the content for the borders' current heights.
  void Check(bool initial);
};
