#pragma once
// Colliders: the shapes of an object in the physics world (the x-y plane).
//
// A collider belongs to the nearest Rigidbody on its object or its parents (decided when it is
// enabled); without one it is static. A SweptMover on the object or a parent takes its spheres
// out of the world and moves them itself. Sizes are in the object's local units and follow its
// world scale; the world rotation about z turns them. Changes to the public fields, the
// transform, the layer and isTrigger are picked up before the next step.
//
// Contacts go to the enabled components of the collider's own object after the step:
// OnTriggerEnter/OnTriggerExit when either collider is a trigger, OnCollisionEnter otherwise.
// A collider that is disabled, deactivated or destroyed while inside a trigger sends
// OnTriggerExit at once to the objects it was touching (not to its own object).
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace af {

class Rigidbody;

// How two materials' values combine; of two different modes the later in this list wins.
enum class PhysicMaterialCombine { Average, Minimum, Multiply, Maximum };

struct PhysicsMaterial {
  float friction = 0.6f;    // Coulomb coefficient, 0 = ice
  float bounciness = 0.0f;  // restitution, 0 = no bounce, 1 = keeps its speed
  PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
  PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;
};

struct ContactPoint {
  Vec3 point{0.0f};
  Vec3 normal{0.0f};  // unit, pointing from the other collider towards this one
};

// A solid contact as seen by one of the two colliders.
struct Collision {
  Collider* collider = nullptr;    // the other collider
  Rigidbody* rigidbody = nullptr;  // the other collider's body, or null when static
  Vec3 relativeVelocity{0.0f};     // other's velocity minus this one's, before the impact
  std::vector<ContactPoint> contacts;

  GameObject& gameObject() const;
  Transform& transform() const;
};

namespace detail {
struct ColliderProxy;
struct ShapeDesc;
}  // namespace detail

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  bool isTrigger = false;
  Vec3 center{0.0f};  // local offset of the shape
  PhysicsMaterial material;

  // The Rigidbody this collider moves with, or null (static, or not in a world).
  Rigidbody* attachedRigidbody() const;
  // Unique for the process; orders query results.
  uint32_t id() const { return id_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The shape in the object's local frame, before scale. For the world's use.
  virtual void Describe(detail::ShapeDesc& out) const = 0;

 private:
  friend class PhysicsWorld;
  friend class Physics;
  uint32_t id_;
  detail::ColliderProxy* proxy_ = nullptr;
};

class BoxCollider final : public Collider {
 public:
  Vec3 size{1.0f};  // full extents
  void Describe(detail::ShapeDesc& out) const override;
};

class SphereCollider final : public Collider {
 public:
  float radius = 0.5f;  // scaled by the larger of the x and y scales
  void Describe(detail::ShapeDesc& out) const override;
};

// A rod with round ends. height is the whole length including the ends.
class CapsuleCollider final : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;  // axis of the length: 0 = x, 1 = y, 2 = z (seen end-on: a circle)
  void Describe(detail::ShapeDesc& out) const override;
};

// An outline of any number of points, convex or not (no self-crossing). It is split into
// pieces the solver accepts; points that repeat or lie on a line are dropped.
class PolygonCollider final : public Collider {
 public:
  void SetPoints(std::vector<Vec2> points);
  const std::vector<Vec2>& points() const { return points_; }
  void Describe(detail::ShapeDesc& out) const override;

 private:
  std::vector<Vec2> points_;
  uint32_t revision_ = 0;
};

}  // namespace af
