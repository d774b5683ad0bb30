/*
 * Registers the hinge with the current world on enable and withdraws it on disable; the world
 * builds the joint behind proxy_.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/physics/detail/World.h"

namespace af {

HingeJoint::~HingeJoint() = default;

bool HingeJoint::connected() const {
  return proxy_ && proxy_->joint;
}

void HingeJoint::OnEnable() {
  if (PhysicsWorld* w = PhysicsWorld::current()) w->impl().AddJoint(*this);
}
void HingeJoint::OnDisable() {
  if (PhysicsWorld* w = PhysicsWorld::current(); w && proxy_) w->impl().RemoveJoint(*this);
}

}  // namespace af
