#pragma once
// The level-up burst of sparks behind the caption.
#include "engine/core/Singleton.h"

namespace af {
class ParticleSystem;
}

class FX_LevelUp : public af::Singleton<FX_LevelUp> {
 public:
  af::ParticleSystem* _particleSystem = nullptr;

  // Restarts the burst.
  void Play();
};
