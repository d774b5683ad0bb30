#pragma once
// A glow behind an epic card that breathes in real time.
#include "engine/core/Component.h"

class UI_Glow_FX : public af::Component {
 public:
  void Update() override;
};
