#pragma once
// The visible mesh of a rock, chest, egg, enemy or plank. Its damage glow, opacity and texture
// live in the renderer's property block, so meshes that share a material flash on their own.
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "game/content/DamageTypes.h"

namespace af {
class MeshRenderer;
}

class RockMeshController : public af::Component {
 public:
  af::MeshRenderer* meshRenderer = nullptr;
  af::MaterialPropertyBlock _block;
  RockMeshType rockMeshType = RockMeshType::rock;

  // Shader properties, looked up once.
  static int DamageFloatID();
  static int OpacityID();
  static int TextureID();

  // No glow, fully opaque.
  void Init();
  void Init(const af::MaterialPtr& material);
  // Restarts the flash of that kind, so a new hit always starts from full glow.
  void OnGetDamage(DamageAnimType damageAnimType);
  void ChangeTexture(af::TexturePtr texture2D);
  // Detaches from the unit (the mesh stays where it is) and plays the break.
  void OnDeath();
  // Detaches; pooled kinds go back to their pool, the others are destroyed.
  void Destroy();

  float damageFloat() const;

 private:
  void SetFloat(int id, float v);
  af::Routine DamagePermanentAnim();
  af::Routine DamageFrameAnim();
  af::Routine Break();
  af::RoutineHandle flash_;
};
