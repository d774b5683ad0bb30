#pragma once
// Moves a small fast object (a bullet) by velocity x step every physics step and finds what
// its spheres pass through on the way, with queries against the world instead of a solver
// body: the solver would stretch a fast body's box along its motion and pay for every rock it
// then overlaps, and it caps motion at 2 units per step.
//
// The SphereColliders on this object and its children become swept spheres: they are not in
// the world (queries and other movers do not see them), and the colliders they pass through
// get OnTriggerEnter, in the order they are met along the path, and OnTriggerExit once the
// sphere is clear of them, as solver triggers do. Other collider kinds under a mover are
// ignored (with a warning). The layer matrix and ignored pairs apply.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace af {

namespace detail {
struct MoverProxy;
}

class SweptMover final : public Component {
 public:
  ~SweptMover() override;

  // Units per second in x and y; z is ignored.
  Vec3 velocity{0.0f};

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  detail::MoverProxy* proxy_ = nullptr;
};

}  // namespace af
