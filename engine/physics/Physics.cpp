/*
 * Forwards settings and spatial queries to the current PhysicsWorld, and falls back to defaults or
 * empty results when there is none. Each query first syncs freshly made colliders, then lets
 * Box2D's tree propose fixtures; Candidate drops those whose collider is gone, masked out or an
 * unwanted trigger, and an exact test decides the rest. Overlap queries gather into Collect, which
 * sorts and removes repeats, while Raycast keeps one nearest hit. The ignore rules live in the
 * world's layer matrix and pair set, and a change to them refilters the fixtures concerned so that
 * existing contacts are judged again.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/detail/World.h"

namespace af {

using detail::ColliderProxy;
using detail::PairKey;
using detail::ProxyOf;

namespace {

PhysicsWorld::Impl* World() {
  PhysicsWorld* w = PhysicsWorld::current();
  return w ? &w->impl() : nullptr;
}

// For queries: colliders made since the last step as their fields are now.
PhysicsWorld::Impl* SyncedWorld() {
  PhysicsWorld::Impl* w = World();
  if (w) w->SyncFresh();
  return w;
}

bool HitsTriggers(QueryTriggerInteraction q) {
  if (q == QueryTriggerInteraction::UseGlobal) return Physics::queriesHitTriggers();
  return q == QueryTriggerInteraction::Collide;
}

// The collider of a fixture if a query on `mask` may report it.
Collider* Candidate(const b2Fixture* f, uint32_t mask, bool triggers) {
  const ColliderProxy* p = ProxyOf(f);
  // A removed collider leaves its proxy with a null collider until the proxy can be freed, so the
  // fixture may still turn up here.
  if (!p || !p->collider) return nullptr;
  if (p->collider->isTrigger && !triggers) return nullptr;
  // The `& 31` keeps the shift within 32 bits. Layer 3 gives the bit 0x8, so a mask of 0x8 admits
  // it and 0x7 does not.
  if ((mask & (1u << (p->collider->gameObject().layer & 31))) == 0) return nullptr;
  return p->collider;
}

struct Collect : b2QueryCallback {
  const b2Shape* shape = nullptr;  // null: test `point`
  b2Vec2 point;
  uint32_t mask = 0;
  bool triggers = true;
  std::vector<Collider*> found;
  bool ReportFixture(b2Fixture* f) override {
    Collider* c = Candidate(f, mask, triggers);
    if (!c) return true;
    // The query shape is already in world coordinates, hence the identity transform; the fixture's
    // shape is placed by its body.
    const bool hit = shape ? detail::ShapesOverlap(*shape, b2Transform(b2Vec2_zero, b2Rot(0.0f)),
                                                   *f->GetShape(), f->GetBody()->GetTransform())
                           : f->TestPoint(point);
    if (hit) found.push_back(c);
    return true;
  }
  // A collider with several fixtures is found once per fixture. Sorting by id puts the repeats
  // side by side, which std::unique needs, and gives the result a stable order. The list is moved
  // out, so call this once.
  std::vector<Collider*> Sorted() {
    std::sort(found.begin(), found.end(),
              [](const Collider* a, const Collider* b) { return a->id() < b->id(); });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return std::move(found);
  }
};

std::vector<Collider*> OverlapShape(const b2Shape& shape, uint32_t mask,
                                    QueryTriggerInteraction q) {
  PhysicsWorld::Impl* w = SyncedWorld();
  if (!w) return {};
  Collect c;
  c.shape = &shape;
  c.mask = mask;
  c.triggers = HitsTriggers(q);
  b2AABB box;
  shape.ComputeAABB(&box, b2Transform(b2Vec2_zero, b2Rot(0.0f)), 0);
  w->world.QueryAABB(&c, box);
  return c.Sorted();
}

// Box2D asks the contact filter about a pair when its contact is made, not at each step, so a rule
// change reaches existing contacts only after Refilter flags them.
void RefilterAll(PhysicsWorld::Impl& w) {
  for (auto& p : w.colliders)
    for (b2Fixture* f : p->fixtures) f->Refilter();
}

}  // namespace

Vec3 Physics::gravity() {
  PhysicsWorld* w = PhysicsWorld::current();
  if (!w) return Vec3(0.0f, -9.81f, 0.0f);
  return Vec3(w->settings().gravityX, w->settings().gravityY, 0.0f);
}

void Physics::SetGravity(const Vec3& g) {
  if (PhysicsWorld* w = PhysicsWorld::current()) {
    w->settings().gravityX = g.x;
    w->settings().gravityY = g.y;
  }
}

bool Physics::queriesHitTriggers() {
  PhysicsWorld* w = PhysicsWorld::current();
  return !w || w->settings().queriesHitTriggers;
}

void Physics::SetQueriesHitTriggers(bool on) {
  if (PhysicsWorld* w = PhysicsWorld::current()) w->settings().queriesHitTriggers = on;
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  PhysicsWorld::Impl* w = World();
  if (!w || a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return;
  const uint32_t before = w->layerMatrix[a];
  if (ignore) {
    w->layerMatrix[a] &= ~(1u << b);
    w->layerMatrix[b] &= ~(1u << a);
  } else {
    w->layerMatrix[a] |= 1u << b;
    w->layerMatrix[b] |= 1u << a;
  }
  // Both rows are kept in step, so row a alone tells whether anything changed. Ignoring layers 2
  // and 5 clears bit 5 of row 2 and bit 2 of row 5.
  if (w->layerMatrix[a] != before) RefilterAll(*w);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
  PhysicsWorld::Impl* w = World();
  if (!w || a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return false;
  return (w->layerMatrix[a] & (1u << b)) == 0;
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  PhysicsWorld::Impl* w = World();
  if (!w || &a == &b) return;
  const uint64_t key = PairKey(a.id(), b.id());
  if (ignore) {
    // A repeated call stops here, so ignoreCounts stays the number of ignored pairs each collider
    // is in.
    if (!w->ignoredPairs.insert(key).second) return;
    ++w->ignoreCounts[a.id()];
    ++w->ignoreCounts[b.id()];
  } else {
    if (w->ignoredPairs.erase(key) == 0) return;
    for (uint32_t id : {a.id(), b.id()})
      if (--w->ignoreCounts[id] <= 0) w->ignoreCounts.erase(id);
  }
  for (Collider* c : {&a, &b})
    if (c->proxy_)
      for (b2Fixture* f : c->proxy_->fixtures) f->Refilter();
}

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
  PhysicsWorld::Impl* w = World();
  return w && w->ignoredPairs.count(PairKey(a.id(), b.id())) > 0;
}

std::vector<Collider*> Physics::OverlapBox(const Vec3& center, const Vec3& halfExtents,
                                           const Quat& orientation, uint32_t layerMask,
                                           QueryTriggerInteraction triggers) {
  b2PolygonShape box;
  // A flat box, such as half extents (2, 0), would be a degenerate polygon, so each half side gets
  // a small minimum.
  const float minHalf = 0.5f * b2_linearSlop;
  box.SetAsBox(std::max(std::abs(halfExtents.x), minHalf),
               std::max(std::abs(halfExtents.y), minHalf), b2Vec2(center.x, center.y),
               detail::AngleZ(orientation));
  return OverlapShape(box, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vec3& center, float radius, uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
  b2CircleShape circle;
  circle.m_p.Set(center.x, center.y);
  circle.m_radius = std::max(radius, 0.0f);
  return OverlapShape(circle, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapPoint(const Vec2& point, uint32_t layerMask,
                                             QueryTriggerInteraction triggers) {
  PhysicsWorld::Impl* w = SyncedWorld();
  if (!w) return {};
  Collect c;
  c.point.Set(point.x, point.y);
  c.mask = layerMask;
  c.triggers = HitsTriggers(triggers);
  b2AABB box;
  box.lowerBound = c.point - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = c.point + b2Vec2(1e-4f, 1e-4f);
  w->world.QueryAABB(&c, box);
  return c.Sorted();
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask, QueryTriggerInteraction triggers) {
  PhysicsWorld::Impl* w = SyncedWorld();
  const Vec2 d(direction.x, direction.y);
  const float len = glm::length(d);
  // A direction along z alone has no length in the plane and would divide by zero below.
  if (!w || len <= 1e-12f || maxDistance <= 0.0f) return false;
  struct Nearest : b2RayCastCallback {
    uint32_t mask;
    bool triggers;
    Collider* best = nullptr;
    b2Vec2 point, normal;
    float fraction = 1.0f;
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float frac) override {
      Collider* c = Candidate(f, mask, triggers);
      if (!c) return -1.0f;  // ignore this one, go on
      // Box2D clips the ray to the fraction returned below, so a later report is nearer and may
      // overwrite this one.
      best = c;
      point = p;
      normal = n;
      fraction = frac;
      return frac;  // only nearer hits from now on
    }
  } cb;
  cb.mask = layerMask;
  cb.triggers = HitsTriggers(triggers);
  const b2Vec2 p1(origin.x, origin.y);
  // Dividing by the length means the direction need not be a unit vector: (3, 4) with maxDistance
  // 10 ends at origin + (6, 8), and a hit at fraction 0.25 is 2.5 away.
  const b2Vec2 p2 = p1 + (maxDistance / len) * b2Vec2(d.x, d.y);
  w->world.RayCast(&cb, p1, p2);
  if (!cb.best) return false;
  hit.collider = cb.best;
  hit.point = Vec3(cb.point.x, cb.point.y, origin.z);
  hit.normal = Vec3(cb.normal.x, cb.normal.y, 0.0f);
  hit.distance = cb.fraction * maxDistance;
  return true;
}

}  // namespace af
