#pragma once
// A body that moves its object: dynamic (moved by gravity, forces and contacts; the step
// writes its x, y and z rotation back to the transform) or kinematic (moved by code: through
// the transform or MovePosition; it pushes dynamic bodies and is never pushed).
// Colliders on its object and on children without a body of their own move with it.
//
// Setting the transform of a dynamic body teleports it (velocity kept). A kinematic body
// whose transform moved by code travels there during the next step, so joints and contacts
// see it move. Values set before the body is in a world are kept and applied then.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace af {

namespace detail {
struct BodyProxy;
}

enum class ForceMode {
  Force,           // units of mass x acceleration, applied over the next step
  Acceleration,    // like Force, ignoring mass
  Impulse,         // an instant change of momentum
  VelocityChange,  // an instant change of velocity, ignoring mass
};

class Rigidbody final : public Component {
 public:
  ~Rigidbody() override;

  bool isKinematic() const { return kinematic_; }
  void SetKinematic(bool on);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool on);
  // Multiplies the world gravity while useGravity is on. Default 1.
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float s);
  // No turning from contacts or torques (a 2D body's only rotation is about z).
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool on);
  // Mass in kilograms-equivalent, spread over the colliders' areas. Default 1.
  float mass() const { return mass_; }
  void SetMass(float m);
  // Linear and angular damping per second. Defaults 0 and 0.05.
  float drag() const { return drag_; }
  void SetDrag(float d);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float d);
  // Continuous collision against other moving bodies too (fast grenades, saws).
  bool continuous() const { return continuous_; }
  void SetContinuous(bool on);

  // z is ignored (and reads 0).
  Vec3 velocity() const;
  void SetVelocity(const Vec3& v);
  // Radians per second about z, counter-clockwise.
  float angularVelocity() const;
  void SetAngularVelocity(float w);
  Vec3 position() const;

  void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vec3& force, const Vec3& worldPoint,
                          ForceMode mode = ForceMode::Force);
  // About z, counter-clockwise.
  void AddTorque(float torque, ForceMode mode = ForceMode::Force);
  // Kinematic bodies: travel to the point (and angle, degrees about z) during the next step.
  // Dynamic bodies: teleport.
  void MovePosition(const Vec3& worldPosition);
  void MoveRotation(float degreesZ);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend struct detail::BodyProxy;

  detail::BodyProxy* proxy_ = nullptr;
  bool kinematic_ = false;
  bool useGravity_ = true;
  float gravityScale_ = 1.0f;
  bool freezeRotation_ = false;
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool continuous_ = false;
  // Kept while the body is out of the world.
  Vec2 velocity_{0.0f};
  float angularVelocity_ = 0.0f;
};

}  // namespace af
