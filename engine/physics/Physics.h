#pragma once
// Queries and settings of the physics world of the current runtime, in the x-y plane.
//   auto hits = af::Physics::OverlapSphere(pos, 2.0f, layerMask);
// All of these act on the PhysicsWorld made last; without one they find nothing.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace af {

class Collider;

// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
  Collider* collider = nullptr;
  Vec3 point{0.0f};
  Vec3 normal{0.0f};
  float distance = 0.0f;
};

class Physics {
 public:
  static constexpr int kLayerCount = 32;
  static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

  // World gravity in units per second squared; y is up. Default (0, -9.81).
  static Vec3 gravity();
  static void SetGravity(const Vec3& g);
  // What QueryTriggerInteraction::UseGlobal means. Default true.
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool on);

  // The collision matrix: colliders on layers a and b neither touch nor report contacts.
  // Contacts that exist end (with a trigger exit) at the next step.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);
  // The same for one pair of colliders, until either is destroyed.
  static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
  static bool GetIgnoreCollision(const Collider& a, const Collider& b);

  // Colliders on `layerMask` that overlap the box (centre, half extents, rotation) or the
  // sphere, each once, in the order the colliders were made. Only x and y count; z is ignored.
  // Swept movers' spheres are not in the world and are never found.
  static std::vector<Collider*> OverlapBox(
      const Vec3& center, const Vec3& halfExtents, const Quat& orientation = QuatIdentity(),
      uint32_t layerMask = kAllLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<Collider*> OverlapSphere(
      const Vec3& center, float radius, uint32_t layerMask = kAllLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Colliders containing the point (touches on world items).
  static std::vector<Collider*> OverlapPoint(
      const Vec2& point, uint32_t layerMask = kAllLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The nearest collider along the ray within maxDistance; false when none.
  static bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit,
                      float maxDistance = 1000.0f, uint32_t layerMask = kAllLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace af
