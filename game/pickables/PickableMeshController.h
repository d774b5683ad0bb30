#pragma once
// The visible body of a chest: the rock-style flash of every hit, the texture swap to the
// open chest, and a quick fade when it has given its reward.
#include "game/world/RockMeshController.h"

class PickableMeshController : public RockMeshController {
 public:
  // Grows to 1.3 times its size while fading to 0.1 opacity over 0.1 s, then goes away.
  // Detached first, so the chest's own object can stay a little longer.
  void OnDeath();

 private:
  af::Routine DeathFade();
};
