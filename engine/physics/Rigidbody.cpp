/*
 * Connects a component to its Box2D body. Enabling and disabling ask the current world to add or
 * remove it, and proxy_ leads to the body while there is one. Settings are stored in fields first
 * and then applied through the world. Motion calls go straight to a live dynamic body; without
 * one, velocities are kept in fields and moves go to the transform. Kinematic bodies ignore forces
 * and take their moves as targets left in the proxy.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/detail/World.h"

namespace af {
namespace {

// Looked up on each call and null when no world exists, in which case enabling adds nothing.
PhysicsWorld::Impl* World() {
  PhysicsWorld* w = PhysicsWorld::current();
  return w ? &w->impl() : nullptr;
}

b2Vec2 V(const Vec3& v) {
  return b2Vec2(v.x, v.y);
}

}  // namespace

Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
  if (PhysicsWorld::Impl* w = World()) w->AddBody(*this);
}
void Rigidbody::OnDisable() {
  if (PhysicsWorld::Impl* w = World(); w && proxy_) w->RemoveBody(*this);
}

// Expands to several statements, so use it only inside braces. The field is written even without a
// body, so the value is not lost.
#define AF_BODY_SETTER(field, value) \
  field = value;                     \
  if (proxy_ && proxy_->body)        \
    if (PhysicsWorld::Impl* w = World()) w->ApplyBodySettings(*proxy_);

void Rigidbody::SetKinematic(bool on) {
  AF_BODY_SETTER(kinematic_, on)
}
void Rigidbody::SetUseGravity(bool on) {
  AF_BODY_SETTER(useGravity_, on)
}
void Rigidbody::SetGravityScale(float s) {
  AF_BODY_SETTER(gravityScale_, s)
}
void Rigidbody::SetFreezeRotation(bool on) {
  AF_BODY_SETTER(freezeRotation_, on)
}
// Zero, negative and NaN masses all become 1e-6, which keeps the division by mass_ in AddForce
// defined.
void Rigidbody::SetMass(float m) {
  AF_BODY_SETTER(mass_, m > 0.0f ? m : 1e-6f)
}
void Rigidbody::SetDrag(float d) {
  AF_BODY_SETTER(drag_, d)
}
void Rigidbody::SetAngularDrag(float d) {
  AF_BODY_SETTER(angularDrag_, d)
}
void Rigidbody::SetContinuous(bool on){AF_BODY_SETTER(continuous_, on)}
#undef AF_BODY_SETTER

Vec3 Rigidbody::velocity() const {
  if (proxy_ && proxy_->body) {
    const b2Vec2 v = proxy_->body->GetLinearVelocity();
    return Vec3(v.x, v.y, 0.0f);
  }
  return Vec3(velocity_, 0.0f);
}

// A kinematic body only has the value stored; its solver velocity is left alone. A sleeping
// dynamic body is woken, since the solver does not move sleeping bodies.
void Rigidbody::SetVelocity(const Vec3& v) {
  velocity_ = Vec2(v.x, v.y);
  if (proxy_ && proxy_->body && !kinematic_) proxy_->body->SetLinearVelocity(V(v));
  if (proxy_ && proxy_->body && !kinematic_) proxy_->body->SetAwake(true);
}

float Rigidbody::angularVelocity() const {
  return proxy_ && proxy_->body ? proxy_->body->GetAngularVelocity() : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(float w) {
  if (freezeRotation_) return;  // the solver would still turn a fixed-rotation body
  angularVelocity_ = w;
  if (proxy_ && proxy_->body && !kinematic_) {
    proxy_->body->SetAngularVelocity(w);
    proxy_->body->SetAwake(true);
  }
}

// The solver is flat, so z comes from the transform. While a body exists, x and y are the body's
// and need not match a transform changed since the last step.
Vec3 Rigidbody::position() const {
  if (proxy_ && proxy_->body) {
    const b2Vec2 p = proxy_->body->GetPosition();
    return Vec3(p.x, p.y, transform().position().z);
  }
  return transform().position();
}

void Rigidbody::AddForce(const Vec3& f, ForceMode mode) {
  if (kinematic_) return;
  b2Body* b = proxy_ ? proxy_->body : nullptr;
  if (!b) {
    // Not in a world yet: instant changes are kept, continuous forces have no step to act in.
    if (mode == ForceMode::Impulse) velocity_ += Vec2(f.x, f.y) / mass_;
    if (mode == ForceMode::VelocityChange) velocity_ += Vec2(f.x, f.y);
    return;
  }
  // Acceleration and VelocityChange are scaled by the body's mass so that it cancels out: an
  // acceleration of 10 on a mass of 2 applies a force of 20. The true arguments wake a sleeping
  // body.
  const float m = b->GetMass();
  switch (mode) {
    case ForceMode::Force:
      b->ApplyForceToCenter(V(f), true);
      break;
    case ForceMode::Acceleration:
      b->ApplyForceToCenter(m * V(f), true);
      break;
    case ForceMode::Impulse:
      b->ApplyLinearImpulseToCenter(V(f), true);
      break;
    case ForceMode::VelocityChange:
      b->ApplyLinearImpulseToCenter(m * V(f), true);
      break;
  }
}

// p is a world point, and a push off the centre of mass also turns the body. Without a body the
// point is dropped and AddForce keeps at most a linear change.
void Rigidbody::AddForceAtPosition(const Vec3& f, const Vec3& p, ForceMode mode) {
  b2Body* b = proxy_ ? proxy_->body : nullptr;
  if (kinematic_ || !b) return AddForce(f, mode);
  const float m = b->GetMass();
  switch (mode) {
    case ForceMode::Force:
      b->ApplyForce(V(f), V(p), true);
      break;
    case ForceMode::Acceleration:
      b->ApplyForce(m * V(f), V(p), true);
      break;
    case ForceMode::Impulse:
      b->ApplyLinearImpulse(V(f), V(p), true);
      break;
    case ForceMode::VelocityChange:
      b->ApplyLinearImpulse(m * V(f), V(p), true);
      break;
  }
}

// Unlike AddForce, this keeps nothing when there is no body: even an instant change is lost.
void Rigidbody::AddTorque(float t, ForceMode mode) {
  b2Body* b = proxy_ ? proxy_->body : nullptr;
  if (kinematic_ || !b || freezeRotation_) return;
  const float inertia = b->GetInertia();
  switch (mode) {
    case ForceMode::Force:
      b->ApplyTorque(t, true);
      break;
    case ForceMode::Acceleration:
      b->ApplyTorque(inertia * t, true);
      break;
    case ForceMode::Impulse:
      b->ApplyAngularImpulse(t, true);
      break;
    case ForceMode::VelocityChange:
      b->ApplyAngularImpulse(inertia * t, true);
      break;
  }
}

// A live kinematic body only records the target, and a later call replaces an earlier one. In the
// other cases the transform moves at once and keeps its z.
void Rigidbody::MovePosition(const Vec3& p) {
  if (!proxy_ || !proxy_->body || !kinematic_) {
    transform().SetPosition(Vec3(p.x, p.y, transform().position().z));
    return;
  }
  proxy_->hasMoveTarget = true;
  proxy_->moveTarget = Vec2(p.x, p.y);
}

void Rigidbody::MoveRotation(float degreesZ) {
  if (!proxy_ || !proxy_->body || !kinematic_) {
    transform().SetRotation(QuatAboutZ(degreesZ));
    return;
  }
  proxy_->hasMoveAngle = true;
  // The target is kept in radians, as Box2D counts angles: 90 degrees becomes about 1.571.
  proxy_->moveAngle = degreesZ * b2_pi / 180.0f;
}

}  // namespace af
