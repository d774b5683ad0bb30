#pragma once
// A breakable rock of the shaft: takes its hit points from generation, borrows a pooled mesh
// when it starts, flashes when hit, and on death breaks its mesh, pays its hit points as rock
// resources and bursts into the rock explosion effect.
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "game/world/Unit.h"

class RockMeshController;

class Rock : public Unit {
 public:
  float MaxHP = 0.0f;  // set by generation
  RockMeshController* _rockMeshController = nullptr;
  af::Color particleColor;             // start colour of the break effect
  af::Transform* _meshAxis = nullptr;  // where the mesh is placed
  af::MaterialPtr material;            // the section's or the level's gold material
  bool inited = false;

  void Start() override { Init(); }
  // Once only: hit points from MaxHP, a mesh from the pool.
  void Init() override;
  using Unit::Init;
  DamageResult GetDamage(float amount, DamageAnimType damageAnimType) override;
  void Death() override;
  bool ShowsDamageNumbers() const override { return false; }
  // Removes the rock from the level and destroys it at once, without effects or rewards.
  void InstantKill();

 protected:
  void InitMesh(RockMeshType type);
};
