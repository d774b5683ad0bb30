/*
 * Drives a mesh's glow, scale and lifetime. Values go through the renderer's property block, which
 * is read, changed and written back. OnGetDamage replaces any running flash with one of two fades.
 * OnDeath cuts the mesh loose from its owner and runs Break, which ends in Destroy; that call can
 * also be made directly to skip the animation. The mesh may then be reused, so Init has to clear
 * what the last owner left behind.
 */
#include "game/world/RockMeshController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Clock.h"
#include "engine/time/Progress.h"
#include "game/settings/Preferences.h"
#include "game/world/RockMeshPool.h"

int RockMeshController::DamageFloatID() {
  static const int id = af::PropertyToID("_DamageFloat");
  return id;
}
int RockMeshController::OpacityID() {
  static const int id = af::PropertyToID("_Opacity");
  return id;
}
int RockMeshController::TextureID() {
  static const int id = af::PropertyToID("_Texture");
  return id;
}

void RockMeshController::SetFloat(int id, float v) {
  if (!meshRenderer) return;
  // Reads the current block first so that writing one value keeps the others, such as the texture.
  meshRenderer->GetPropertyBlock(_block);
  _block.SetFloat(id, v);
  meshRenderer->SetPropertyBlock(_block);
}

float RockMeshController::damageFloat() const {
  return meshRenderer ? meshRenderer->propertyBlock().GetFloat(DamageFloatID()) : 0.0f;
}

void RockMeshController::Init() {
  if (!meshRenderer) return;
  meshRenderer->GetPropertyBlock(_block);
  _block.SetFloat(DamageFloatID(), 0.0f);
  _block.SetFloat(OpacityID(), 1.0f);
  meshRenderer->SetPropertyBlock(_block);
}

void RockMeshController::Init(const af::MaterialPtr& material) {
  // The shared material is swapped, not edited, so other meshes using the old one do not change.
  if (meshRenderer) meshRenderer->sharedMaterial = material;
  Init();
}

void RockMeshController::OnGetDamage(DamageAnimType damageAnimType) {
  // Stops the old flash so two routines never write the glow in turn.
  StopRoutine(flash_);
  flash_ = StartRoutine(damageAnimType == DamageAnimType::permanentDamage ? DamagePermanentAnim()
                                                                          : DamageFrameAnim());
}

// Shows the peak for a frame before fading over 0.2 s; at a quarter of the way the glow is 0.75 of
// the peak.
af::Routine RockMeshController::DamagePermanentAnim() {
  const float peak = Preferences::HitFlashStrength();
  SetFloat(DamageFloatID(), peak);
  af::Progress p{0.2f};
  while (!p.done()) {
    co_await af::NextFrame();
    SetFloat(DamageFloatID(), peak * (1.0f - p.Step(af::Time::deltaTime())));
  }
  co_await af::WaitSeconds(0.1f);
}

// Twice as long as the other fade, and it takes its first step before waiting, so it starts
// slightly under the peak.
af::Routine RockMeshController::DamageFrameAnim() {
  const float peak = Preferences::HitFlashStrength();
  af::Progress p{0.4f};
  while (!p.done()) {
    SetFloat(DamageFloatID(), peak * (1.0f - p.Step(af::Time::deltaTime())));
    co_await af::NextFrame();
  }
}

void RockMeshController::ChangeTexture(af::TexturePtr texture2D) {
  if (!meshRenderer) return;
  meshRenderer->GetPropertyBlock(_block);
  _block.SetTexture(TextureID(), std::move(texture2D));
  meshRenderer->SetPropertyBlock(_block);
}

void RockMeshController::OnDeath() {
  gameObject().SetParent(nullptr, true);
  // Stops a running flash, which would otherwise overwrite the glow that Break sets.
  StopAllRoutines();
  flash_ = {};
  StartRoutine(Break());
}

// In 0.1 s the mesh swells to 1.3 times its size while the glow falls to a tenth of its peak;
// halfway these are 1.15 and 0.55. The enlarged scale is left as it is, and the pool resets it on
// the next loan.
af::Routine RockMeshController::Break() {
  const af::Vec3 s = transform().localScale;
  const float peak = Preferences::HitFlashStrength();
  af::Progress p{0.1f};
  while (!p.done()) {
    co_await af::NextFrame();
    p.Step(af::Time::deltaTime());
    transform().localScale = s * (1.0f + 0.3f * p.t);
    SetFloat(DamageFloatID(), peak * (1.0f - 0.9f * p.t));
  }
  // Kept last, since for a pooled mesh this stops its routines and makes it available to the next
  // rock.
  Destroy();
}

void RockMeshController::Destroy() {
  // Leaves the owner first, so destroying the owner does not take the mesh along.
  gameObject().SetParent(nullptr, true);
  const bool pooled = rockMeshType == RockMeshType::rock || rockMeshType == RockMeshType::rockGold;
  // With no pool in the scene, even a pooled kind falls through to plain destruction.
  RockMeshPool* pool = pooled ? RockMeshPool::Instance() : nullptr;
  if (pool) {
    pool->AddToPool(this, rockMeshType);
  } else {
    af::Destroy(&gameObject());
  }
}
