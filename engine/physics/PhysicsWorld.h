#pragma once
// The physics world of one runtime: a System that steps the solver in the fixed step and
// delivers contacts after the fixed updates.
//
//   af::Runtime rt;
//   af::PhysicsWorld physics(rt);   // before any collider is enabled; destroy before rt
//
// Fixed step, in order: bodies and colliders made since the last step join; transforms moved
// by code are pushed to their bodies; the solver steps (split into sub-steps when a body would
// move more than the solver's 2 units in one); dynamic bodies write x, y and their z rotation
// back; kinematic triggers are tested against static and kinematic colliders (the solver skips
// those pairs); swept movers move. After the fixed updates the contacts of the step are
// delivered in the order they happened. Bodies, colliders and joints made or removed inside a
// contact callback join or leave the solver after the delivery ends.
#include <cstdint>
#include <memory>

#include "engine/core/Runtime.h"

namespace af {

class Collider;
class Rigidbody;
class HingeJoint;
class SweptMover;

struct PhysicsSettings {
  float gravityX = 0.0f, gravityY = -9.81f;  // units per second squared
  int velocityIterations = 8;
  int positionIterations = 3;
  // Sub-steps allowed per step for fast bodies; faster ones are slowed by the solver.
  int maxSubSteps = 8;
  // Closing speeds below this do not bounce, in units per second.
  float bounceThreshold = 1.0f;
  bool queriesHitTriggers = true;
};

class PhysicsWorld final : public System {
 public:
  explicit PhysicsWorld(Runtime& runtime, PhysicsSettings settings = {});
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world made last that still exists, or null.
  static PhysicsWorld* current() { return current_; }

  PhysicsSettings& settings() { return settings_; }
  const PhysicsSettings& settings() const { return settings_; }

  void FixedStep(float dt) override;
  void AfterFixedStep() override;

  // Counts for tests and benchmarks.
  int bodyCount() const;
  int contactCount() const;
  // Fixtures of static colliders binned for swept movers so far: one per collider made or
  // moved, none for the others standing by.
  uint64_t stillFixturesBinned() const;

  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  friend class Collider;
  friend class Rigidbody;
  friend class HingeJoint;
  friend class SweptMover;

  static PhysicsWorld* current_;
  PhysicsWorld* previous_ = nullptr;
  Runtime* runtime_;
  PhysicsSettings settings_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace af
