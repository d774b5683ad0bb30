#pragma once
// The character's sprite rig: head and hands turn to the aim; the weapon axis dips and comes
// back when the weapon changes.
#include "engine/core/Singleton.h"

namespace af {
class ParticleSystem;
class Transform;
}  // namespace af

class Character_Sprites : public af::Singleton<Character_Sprites> {
 public:
  af::Transform* Hand_R_axis = nullptr;
  af::Transform* Hand_L_axis = nullptr;
  af::Transform* Head_axis = nullptr;
  af::Transform* WeaponAxis = nullptr;
  af::ParticleSystem* FX_Fire = nullptr;
  af::ParticleSystem* FX_Hearts = nullptr;

  void Init();
  void FireActivate(bool activate);
  void ShowFXHeart();
  void ShowLeftHand(bool show);
  // Poses head and hands from the aim hour (0.25 right, 0.5 down, 0.75 left).
  void UpdateRotation(float value);
  void WeaponAxisAnim();

 private:
  af::Routine WeaponAxisRoutine();
};
