/*
 * Stops before playing, so a burst still running begins anew.
 */
#include "game/progression/FX_LevelUp.h"

#include "engine/render/ParticleSystem.h"

void FX_LevelUp::Play() {
  if (!_particleSystem) return;
  _particleSystem->Stop(true);
  _particleSystem->Play();
}
