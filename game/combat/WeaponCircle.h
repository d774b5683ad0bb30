#pragma once
// The fan of icons round the character that shows the weapons still to come.
#include "engine/core/Singleton.h"
#include "engine/render/Sprite.h"

namespace af {
class SpriteRenderer;
}

class WeaponCircleObject : public af::Component {
 public:
  af::SpriteRenderer* spriteRenderer = nullptr;
  void Init(af::SpritePtr sprite, int layer);
};

class WeaponCircle : public af::Singleton<WeaponCircle> {
 public:
  float radius = 0.75f;   // from the character's centre to each icon's centre
  float iconSize = 0.5f;  // world units
  void UpdateInfo();
  int iconCount() const;
};
