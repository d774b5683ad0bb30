#pragma once
// The unlock moment on the victory screen: the weapon's dark outline gives way to its colours
// with a pop. Started by Play() (the trigger "Play"), in real time.
#include "engine/core/Component.h"

namespace af {
class Image;
}

class UI_WeaponReveal : public af::Component {
 public:
  af::Image* silhouette = nullptr;  // shown until the reveal
  af::Image* colour = nullptr;      // shown by it
  bool played = false;

  void SetTrigger(const char* name);
  void Play();

 private:
  af::Routine Reveal();
};
