#pragma once
// Inside of the physics world. Only engine/physics sources include this: it pulls in Box2D.
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SweptMover.h"
#include "engine/physics/detail/SweepGrid.h"

namespace af::detail {

enum class ShapeKind { Box, Sphere, Capsule, Polygon };

struct ShapeDesc {
  ShapeKind kind = ShapeKind::Box;
  Vec3 center{0.0f};
  Vec3 size{1.0f};
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;
  const std::vector<Vec2>* points = nullptr;
  uint32_t revision = 0;
  bool SameAs(const ShapeDesc& o) const {
    return kind == o.kind && center == o.center && size == o.size && radius == o.radius &&
           height == o.height && direction == o.direction && points == o.points &&
           revision == o.revision;
  }
};

// World placement composed up the parent chain (no matrices: this runs for every static
// collider every step). Ignores the shear of non-uniform scale under rotation.
struct Pose {
  Vec3 pos{0.0f};
  Quat rot = QuatIdentity();
  Vec3 scale{1.0f};
  bool operator==(const Pose&) const = default;
};
Pose WorldPose(const Transform& t);
// Angle about z, radians, of the rotated x axis.
float AngleZ(const Quat& q);

struct BodyProxy;
struct MoverProxy;

struct ColliderProxy {
  Collider* collider = nullptr;  // null once the component has left the world
  uint32_t id = 0;
  int layer = 0;
  bool trigger = false;
  PhysicsMaterial material;
  ShapeDesc desc;
  Pose pose;                 // of the collider's object, when last built or moved
  uint64_t poseVersion = 0;  // Transform::worldVersion when the pose was last looked at
  b2Body* body = nullptr;    // its own static body, or the owner's
  bool ownsBody = false;
  BodyProxy* owner = nullptr;
  MoverProxy* mover = nullptr;
  std::vector<b2Fixture*> fixtures;
  std::vector<uint64_t> sweptKeys;  // swept pairs touching at the end of the last step
  // Keys of the contact records made with it, so that leaving needs no scan of them all;
  // may hold keys already forgotten (and is pruned of them as it grows).
  std::vector<uint64_t> recordKeys;
  size_t recordKeysPruned = 0;  // its length after the last pruning
  size_t index = 0;             // in Impl::colliders
};

struct BodyProxy {
  Rigidbody* rb = nullptr;
  b2Body* body = nullptr;
  std::vector<ColliderProxy*> colliders;
  Pose pose;                 // of the transform, as last read or written
  uint64_t poseVersion = 0;  // Transform::worldVersion of that pose
  float writtenAngle = 0.0f;
  bool hasMoveTarget = false, hasMoveAngle = false;
  Vec2 moveTarget{0.0f};
  float moveAngle = 0.0f;
  bool teleportWarned = false;
  size_t index = 0;
};

struct MoverProxy {
  SweptMover* mover = nullptr;
  std::vector<ColliderProxy*> spheres;
  size_t index = 0;
};

struct JointProxy {
  HingeJoint* hinge = nullptr;
  b2Joint* joint = nullptr;
  bool warned = false;
};

struct ContactRecord {
  Ref<Collider> a, b;  // a has the smaller id
  uint32_t serial = 0;
  int fixtureTouches = 0;
  bool manual = false;  // kinematic trigger pairs the solver does not test
  bool swept = false;   // swept mover pairs
  bool trigger = false;
  bool entered = false;  // enter delivered, exit not yet
  bool touching() const { return fixtureTouches > 0 || manual || swept; }
};

struct ContactEvent {
  uint64_t key = 0;
  uint32_t serial = 0;
  bool begin = true;
  // Solid begins: as seen by a and by b (pointers filled in at delivery).
  Collision forA, forB;
};

inline uint64_t PairKey(uint32_t x, uint32_t y) {
  return x < y ? (uint64_t(x) << 32) | y : (uint64_t(y) << 32) | x;
}

inline ColliderProxy* ProxyOf(const b2Fixture* f) {
  return reinterpret_cast<ColliderProxy*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

// Solver shapes of a collider, in the body's frame.
void MakeShapes(const ShapeDesc& d, const Pose& objectPose, const b2Transform& bodyXf,
                std::vector<std::unique_ptr<b2Shape>>& out);
// Exact overlap of two solver shapes (touching counts); polygon skins are not counted.
bool ShapesOverlap(const b2Shape& a, const b2Transform& xa, const b2Shape& b,
                   const b2Transform& xb);

}  // namespace af::detail

namespace af {

struct PhysicsWorld::Impl : b2ContactListener, b2ContactFilter, b2DestructionListener {
  explicit Impl(PhysicsWorld& owner);
  ~Impl() override;

  PhysicsWorld& owner;
  b2World world;
  b2Body* ground = nullptr;  // anchor of joints without a connected body

  std::vector<std::unique_ptr<detail::ColliderProxy>> colliders;
  std::vector<std::unique_ptr<detail::BodyProxy>> bodies;
  std::vector<std::unique_ptr<detail::MoverProxy>> movers;
  std::vector<std::unique_ptr<detail::JointProxy>> joints;

  // Structural changes wait here while contacts are delivered.
  std::vector<detail::ColliderProxy*> toAttach;  // colliders to (re)attach
  std::vector<detail::ColliderProxy*> collidersToFree;
  std::vector<detail::BodyProxy*> bodiesToFree;
  std::vector<detail::MoverProxy*> moversToFree;
  std::vector<detail::JointProxy*> jointsToFree;
  bool dispatching = false;
  bool silent = false;  // ignore solver end-contacts of fixtures being rebuilt
  bool stepping = false;

  uint32_t layerMatrix[32];  // bit b of row a: layers a and b collide
  std::unordered_set<uint64_t> ignoredPairs;
  std::unordered_map<uint32_t, int> ignoreCounts;  // collider id -> pairs it is in

  // Bullets make and forget records all battle long: their nodes come from a pool of this
  // world's own, not one heap allocation each.
  std::pmr::unsynchronized_pool_resource recordPool;
  std::pmr::unordered_map<uint64_t, detail::ContactRecord> records{&recordPool};
  // Records that may have stopped touching since the last delivery: the only ones that can be
  // forgotten then, so the delivery need not look at every record.
  std::vector<uint64_t> mayForget;
  std::vector<detail::ContactEvent> events;
  detail::SweepGrid sweepGrid;  // what swept movers search
  uint32_t nextSerial = 1;
  std::vector<uint32_t> reattached;  // colliders whose solver contacts were remade
  std::vector<uint64_t> manualPrev, manualNow;
  // Attached since the last step: fields set right after AddComponent still count for queries.
  std::vector<detail::ColliderProxy*> fresh;
  bool subStepWarned = false;

  // Registration from the components.
  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  void AddBody(Rigidbody& rb);
  void RemoveBody(Rigidbody& rb);
  void AddMover(SweptMover& m);
  void RemoveMover(SweptMover& m);
  void AddJoint(HingeJoint& h);
  void RemoveJoint(HingeJoint& h);
  void Flush();

  // Building.
  void Attach(Collider& c);
  void BuildFixtures(detail::ColliderProxy& p);
  void DestroyFixtures(detail::ColliderProxy& p, bool quiet);
  void Detach(detail::ColliderProxy& p);  // out of its body or mover, fixtures gone
  void ApplyBodySettings(detail::BodyProxy& bp);
  void ApplyMass(detail::BodyProxy& bp);
  void RebuildQuietly(detail::ColliderProxy& p);
  // The solver's contacts of p's fixtures are gone without ends (they are being remade).
  void ForgetSolverTouches(detail::ColliderProxy& p);
  bool TryBuildJoint(detail::JointProxy& jp);
  void FreePending();

  // The step.
  void SyncCollider(detail::ColliderProxy& p);
  void SyncFresh();
  void PushTransforms(float dt);
  void WriteBack();
  void KinematicTriggers();
  void SweepMovers(float dt);
  void ScanReattached();
  void Dispatch();

  // Contacts.
  bool PairAllowed(const detail::ColliderProxy& a, const detail::ColliderProxy& b) const;
  detail::ContactRecord* Record(detail::ColliderProxy& a, detail::ColliderProxy& b, bool create);
  // Call around a change of a record's touching state; queues the event when it flips.
  void Changed(uint64_t key, detail::ContactRecord& r, bool wasTouching,
               const b2Contact* contact = nullptr);
  void Mute(detail::ColliderProxy& p);  // leaving: exits now, records gone

  // b2ContactListener, b2ContactFilter, b2DestructionListener.
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture*) override {}
};

}  // namespace af
