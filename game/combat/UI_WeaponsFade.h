#pragma once
// Fades the slot strip while an enemy stands behind it, so a crab or an egg at the bottom of
// the view is not hidden by the slots.
#include "engine/core/Component.h"

namespace af {
class CanvasGroup;
}

class UI_WeaponsFade : public af::Component {
 public:
  af::CanvasGroup* group = nullptr;
  float fadedAlpha = 0.35f;
  float padding = 40.0f;  // canvas units round each slot
  float fadeSeconds = 0.15f;
  bool covering = false;  // an enemy is behind a slot now

  void Update() override;
};
