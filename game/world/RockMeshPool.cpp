/*
 * Lends meshes out and takes them back. GetRockMeshController prefers the mesh that has been idle
 * longest and instantiates one when none is left; AddToPool queues a returned mesh under the idle
 * parent. Position, rotation and scale are reset on loan, while the glow and opacity are left to
 * the controller's own Init, which the borrower must call.
 */
#include "game/world/RockMeshPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "game/world/RockMeshController.h"

std::deque<af::Ref<RockMeshController>>* RockMeshPool::PoolOf(RockMeshType type) {
  if (type == RockMeshType::rock) return &pool_rock;
  if (type == RockMeshType::rockGold) return &pool_rockGold;
  // Null marks a kind that is not pooled; callers test for it.
  return nullptr;
}

void RockMeshPool::Init() {
  for (auto* pool : {&pool_rock, &pool_rockGold}) {
    for (auto& m : *pool)
      if (RockMeshController* mesh = m.get()) af::DestroyImmediate(&mesh->gameObject());
    pool->clear();
  }
}

RockMeshController* RockMeshPool::GetRockMeshController(af::GameObject& newParent,
                                                        RockMeshType rockMeshType) {
  RockMeshController* mesh = nullptr;
  if (auto* pool = PoolOf(rockMeshType)) {
    // Skips entries whose mesh has been destroyed in the meantime, dropping each from the queue.
    while (!mesh && !pool->empty()) {
      mesh = pool->front().get();  // null when something destroyed an idle mesh
      pool->pop_front();
    }
  }
  if (!mesh) {
    af::GameObject* go =
        af::Instantiate(RockMeshControllerPrefab, axis ? &axis->transform() : nullptr);
    mesh = go ? go->GetComponent<RockMeshController>() : nullptr;
    // The template could not supply a controller; callers must cope with null.
    if (!mesh) return nullptr;
  }
  af::Transform& t = mesh->transform();
  // Taken without keeping the world position, then zeroed, so the mesh sits exactly on its new
  // parent whatever its last place was.
  mesh->gameObject().SetParent(&newParent, false);
  t.localPosition = af::Vec3(0.0f);
  t.localScale = af::Vec3(1.0f);
  // Our meshes are drawn in the x-y plane, so they keep no tilt.
  t.localRotation = af::QuatIdentity();
  // Recorded because the controller's Destroy uses it to choose between pool and destruction.
  mesh->rockMeshType = rockMeshType;
  return mesh;
}

void RockMeshPool::AddToPool(RockMeshController* rockMeshController, RockMeshType rockMeshType) {
  if (!rockMeshController) return;
  // Stopped before the mesh is queued, so an old flash or break cannot run on into its next loan.
  rockMeshController->StopAllRoutines();
  if (auto* pool = PoolOf(rockMeshType)) pool->emplace_back(rockMeshController);
  rockMeshController->gameObject().SetParent(axis, false);
  rockMeshController->transform().localPosition = af::Vec3(0.0f);
}
