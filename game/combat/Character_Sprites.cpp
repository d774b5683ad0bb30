/*
 * Poses the head, both hands and the gun sprites from one aim value, and plays a short
 * weapon-change motion on WeaponAxis. UpdateRotation takes the gun sprites' axes from
 * Character_Controller, whose ChangeWeapon replaces them, so it reads them afresh on every call.
 */
#include "game/combat/Character_Sprites.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Clock.h"
#include "game/combat/Character_Controller.h"

namespace {
float Clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}
void SetAngle(af::Transform* t, float deg) {
  if (t) t->SetLocalEulerAngles(af::Vec3(0.0f, 0.0f, deg));
}
}  // namespace

void Character_Sprites::Init() {
  if (FX_Fire) FX_Fire->Stop();
}

void Character_Sprites::FireActivate(bool activate) {
  if (!FX_Fire) return;
  if (activate) {
    FX_Fire->Stop();
    FX_Fire->Play();
  } else {
    FX_Fire->Stop();
  }
}

void Character_Sprites::ShowFXHeart() {
  if (FX_Hearts) FX_Hearts->Play();
}

void Character_Sprites::ShowLeftHand(bool show) {
  if (Hand_L_axis) Hand_L_axis->gameObject().SetActive(show);
}

void Character_Sprites::UpdateRotation(float value) {
  const Character_Controller* ch = Character_Controller::Instance();
  auto weaponAxes = [&](float y) {
    if (!ch) return;
    for (af::Transform* t : {ch->WeaponSpriteAxis, ch->WeaponSpriteAxis2})
      if (t) t->localScale = af::Vec3(1.0f, y, 1.0f);
  };
  float head, h;
  // The pose is mirrored at 0.5. At 0.25 v is 0.5, the head stands at 0 and the right hand at 180
  // degrees; at 0.75 both are at 0. The hand comes to 90 from either side of 0.5, so it does not
  // jump there.
  if (value < 0.5f) {
    if (Head_axis) Head_axis->localScale = af::Vec3(-1.0f, 1.0f, 1.0f);
    const float v = Clamp01(2.0f * value);
    head = 45.0f - 90.0f * v;
    h = 270.0f - 180.0f * v;
    // Flipped in y so that the gun stays upright while the hand is turned past 90 degrees.
    weaponAxes(-1.0f);
  } else {
    if (Head_axis) Head_axis->localScale = af::Vec3(1.0f, 1.0f, 1.0f);
    const float v = Clamp01(1.0f - 2.0f * (value - 0.5f));
    head = 90.0f * v - 45.0f;
    h = 180.0f * v - 90.0f;
    weaponAxes(1.0f);
  }
  SetAngle(Head_axis, head);
  SetAngle(Hand_R_axis, h);
  SetAngle(Hand_L_axis, 180.0f - h);
}

void Character_Sprites::WeaponAxisAnim() {
  StopAllRoutines();
  if (WeaponAxis && gameObject().activeInHierarchy()) StartRoutine(WeaponAxisRoutine());
}

af::Routine Character_Sprites::WeaponAxisRoutine() {
  float t = 0.0f;
  for (;;) {
    // The whole motion takes 0.35 seconds. t stops at exactly 1, which puts the axis back at its
    // origin and at 180 degrees.
    t = std::min(1.0f, t + af::Time::deltaTime() / 0.35f);
    af::Vec3 p;
    float angle;
    if (t < 0.25f) {
      p = af::Vec3(0.333f, 0.289f, 0.0f) * Clamp01(4.0f * t);
      angle = 180.0f - 90.0f * Clamp01(2.0f * t);
    } else if (t < 0.5f) {
      const float a = Clamp01(4.0f * (t - 0.25f));
      p = af::Vec3(0.333f + 0.201f * a, 0.289f - 0.289f * a, 0.0f);
      angle = 180.0f - 90.0f * Clamp01(2.0f * t);
    } else {
      p = af::Vec3(0.534f, 0.0f, 0.0f) * (1.0f - Clamp01(2.0f * (t - 0.5f)));
      angle = 90.0f + 90.0f * Clamp01(2.0f * (t - 0.5f));
    }
    WeaponAxis->localPosition = p;
    SetAngle(WeaponAxis, angle);
    if (t >= 1.0f) break;
    co_await af::NextFrame();
  }
}
