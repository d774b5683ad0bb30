#pragma once
// The picture behind the backpack before the battle; it fades away when the battle starts and
// its object goes with it.
#include "engine/core/Singleton.h"

namespace af {
class SpriteRenderer;
}

class LevelBackground : public af::Singleton<LevelBackground> {
 public:
  af::SpriteRenderer* Background = nullptr;

  // Fades the sprite's alpha to 0 over 0.4 s, then destroys the object.
  void Hide();

 private:
  af::Routine FadeAway();
  bool hiding_ = false;
};
