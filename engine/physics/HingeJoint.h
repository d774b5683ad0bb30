#pragma once
// A pin between the Rigidbody on this object and `connectedBody` (or a fixed point in the
// world when it is null), turning about z. The character's chain is made of these.
// The joint is made when both bodies are in the world and is remade if one comes back after
// being deactivated. Destroying or disabling the component frees the bodies.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace af {

class Rigidbody;

namespace detail {
struct JointProxy;
}

class HingeJoint final : public Component {
 public:
  ~HingeJoint() override;

  Ref<Rigidbody> connectedBody;
  // The pin in this object's local frame.
  Vec3 anchor{0.0f};
  // The pin in the connected body's local frame (the world when there is none). Computed
  // from `anchor` when the joint is made, unless autoConfigureConnectedAnchor is off.
  Vec3 connectedAnchor{0.0f};
  bool autoConfigureConnectedAnchor = true;
  // Relative angle limits in degrees, measured from the angle when the joint was made.
  bool useLimits = false;
  float minAngle = -45.0f;
  float maxAngle = 45.0f;
  // Whether the two bodies still collide with each other.
  bool enableCollision = false;

  // True while the joint holds in the world.
  bool connected() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  detail::JointProxy* proxy_ = nullptr;
};

}  // namespace af
