/*
 * Registers the mover with the current physics world while it is enabled; without a world, both
 * calls do nothing.
 */
#include "engine/physics/SweptMover.h"

#include "engine/physics/detail/World.h"

namespace af {

SweptMover::~SweptMover() = default;

void SweptMover::OnEnable() {
  if (PhysicsWorld* w = PhysicsWorld::current()) w->impl().AddMover(*this);
}
void SweptMover::OnDisable() {
  if (PhysicsWorld* w = PhysicsWorld::current(); w && proxy_) w->impl().RemoveMover(*this);
}

}  // namespace af
