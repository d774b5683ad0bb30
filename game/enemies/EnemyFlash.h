#pragma once
// The hit flash of an enemy drawn with sprites: every listed sprite jumps to the flash colour
// and eases back to its own colour, so each hit reads at a glance even on a small screen.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace af {
class SpriteRenderer;
}

class EnemyFlash : public af::Component {
 public:
  std::vector<af::SpriteRenderer*> sprites;
  af::Color flashColor{1.0f, 0.45f, 0.4f, 1.0f};
  float duration = 0.15f;  // seconds of game time back to the own colour

  // Takes the sprites' colours as they are now as their own.
  void Capture();
  void Flash();
  // The dead look: every sprite greyed, flashing stops.
  void Grey();

 private:
  std::vector<af::Color> base_;
  af::RoutineHandle flash_;
  af::Routine FlashRoutine();
};
