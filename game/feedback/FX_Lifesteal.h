#pragma once
// Bursts of the level scene: green crosses rising round the character when it heals
// (`FX_Lifesteal`), and a white flash with sparks where the big chest opens (`FX_Flash`).
#include "engine/core/Math.h"
#include "engine/core/Singleton.h"

namespace af {
class ParticleSystem;
}

class FX_Lifesteal : public af::Singleton<FX_Lifesteal> {
 public:
  af::ParticleSystem* _particleSystem = nullptr;
  void Play();
};

class FX_Flash : public af::Singleton<FX_Flash> {
 public:
  af::ParticleSystem* _particleSystem = nullptr;
  void Show(af::Vec3 position);
};
