/*
 * Sets up a rock, passes hits to its mesh and removes it in one of two ways. Init runs once and
 * borrows a mesh from the pool; GetDamage flashes that mesh before the base class takes the hit
 * points. Death lets the mesh break on its own and pays out, while InstantKill returns the mesh
 * quietly. Both let go of the mesh before the rock's object is destroyed.
 */
#include "game/world/Rock.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/content/PM.h"
#include "game/world/LevelController.h"
#include "game/world/RockMeshController.h"
#include "game/world/RockMeshPool.h"
#include "game/world/RockMeshes.h"

#include "game/currencies/UI_ResourceManager.h"

void Rock::Init() {
  InitMesh(RockMeshType::rock);
}

void Rock::InitMesh(RockMeshType type) {
  // Both Start and RockChunk::Check can call Init; without this guard a second call would refill
  // the hit points and borrow another mesh.
  if (inited) return;
  inited = true;
  _maxHP = _currentHP = MaxHP;
  RockMeshPool* pool = RockMeshPool::Instance();
  // Without a pool the rock still has its hit points but no mesh, so later uses test the pointer.
  if (!pool) return;
  af::GameObject& parent = _meshAxis ? _meshAxis->gameObject() : gameObject();
  _rockMeshController = pool->GetRockMeshController(parent, type);
  if (!_rockMeshController) return;
  if (af::MeshRenderer* r = _rockMeshController->meshRenderer) {
    const af::Vec3 p = transform().position();
    RockMeshes::Dress(*r, type, af::Vec2(p.x, p.y));
  }
  _rockMeshController->Init(material);
}

DamageResult Rock::GetDamage(float amount, DamageAnimType damageAnimType) {
  if (_isDead) return {0.0f, false};
  // Flashes first, since the base call may end in Death, which clears this pointer.
  if (_rockMeshController) _rockMeshController->OnGetDamage(damageAnimType);
  return Unit::GetDamage(amount, damageAnimType);
}

void Rock::Death() {
  if (_isDead) return;
  _isDead = true;
  if (_rockMeshController) {
    // OnDeath detaches the mesh, so its break animation outlives the rock.
    _rockMeshController->OnDeath();
    _rockMeshController = nullptr;
  }
  af::Destroy(&gameObject());
  // The reward is rounded up: 12.2 hit points pay 13.
  if (UI_ResourceManager* resources = UI_ResourceManager::Instance())
    resources->EarnResources(static_cast<int>(std::ceil(MaxHP)));

  PM* pm = PM::Instance();
  if (!pm || !pm->Data) return;
  af::GameObject* fx =
      af::Instantiate(pm->Data->FX_RockExplosion().name, nullptr, transform().position());
  if (auto* ps = fx ? fx->GetComponent<af::ParticleSystem>() : nullptr) {
    ps->main.startColor = particleColor;
    ps->Play();
  }
}

void Rock::InstantKill() {
  if (LevelController* level = LevelController::Instance()) {
    auto& list = level->rocks;
    // Taken out of the level's list before the object is destroyed, so the list keeps no entry for
    // it.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
  if (_rockMeshController) {
    // The mesh is a child of this rock and would be destroyed with it if it were not handed back
    // first.
    _rockMeshController->Destroy();
    _rockMeshController = nullptr;
  }
  af::DestroyImmediate(&gameObject());
}
