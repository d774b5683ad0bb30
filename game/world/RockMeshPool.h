#pragma once
// Idle rock and gold-rock meshes, reused because a level holds hundreds of rocks. The pools
// grow on demand; other mesh kinds are made fresh and destroyed with their unit.
#include <deque>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Singleton.h"
#include "game/content/DamageTypes.h"

class RockMeshController;

class RockMeshPool : public af::Singleton<RockMeshPool> {
 public:
  af::GameObject* axis = nullptr;  // parent of the idle meshes (kept inactive)
  std::string RockMeshControllerPrefab = "RockMeshController";
  std::deque<af::Ref<RockMeshController>> pool_rock;
  std::deque<af::Ref<RockMeshController>> pool_rockGold;

  // Destroys every idle mesh.
  void Init();
  // An idle mesh of that kind, or a new one, placed under newParent at its origin.
  RockMeshController* GetRockMeshController(af::GameObject& newParent, RockMeshType rockMeshType);
  void AddToPool(RockMeshController* rockMeshController, RockMeshType rockMeshType);

 private:
  std::deque<af::Ref<RockMeshController>>* PoolOf(RockMeshType type);
};
