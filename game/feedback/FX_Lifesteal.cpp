/*
 * Each burst stops its particle system before playing it again; the flash first moves to the given
 * position, and does nothing when screen flashes are off.
 */
#include "game/feedback/FX_Lifesteal.h"

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/settings/Preferences.h"

void FX_Lifesteal::Play() {
  if (!_particleSystem) return;
  _particleSystem->Stop();
  _particleSystem->Play();
}

void FX_Flash::Show(af::Vec3 position) {
  if (!Preferences::ScreenFlashesOn()) return;
  transform().SetPosition(position);
  if (!_particleSystem) return;
  _particleSystem->Stop();
  _particleSystem->Play();
}
