// Contacts: pair records fed by the solver, by the kinematic trigger test and by swept
// movers; events queued in the step and delivered after the fixed updates.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/detail/World.h"

namespace af {

using detail::ColliderProxy;
using detail::ContactEvent;
using detail::ContactRecord;
using detail::PairKey;
using detail::ProxyOf;

namespace {

template <class F>
struct QueryAdapter : b2QueryCallback {
  explicit QueryAdapter(F f) : fn(std::move(f)) {}
  bool ReportFixture(b2Fixture* f) override {
    fn(f);
    // True asks the solver to carry on, so fn sees each fixture the query finds; false would stop
    // at the first.
    return true;
  }
  F fn;
};

template <class F>
void QueryBox(b2World& w, const b2AABB& box, F f) {
  QueryAdapter<F> q(std::move(f));
  w.QueryAABB(&q, box);
}

float Mix(float a, PhysicMaterialCombine ma, float b, PhysicMaterialCombine mb) {
  // The larger enumerator wins, so the order of the enum is the priority. Friction 0.6 set to
  // Average against 0.2 set to Minimum gives 0.2, not 0.4.
  switch (std::max(ma, mb)) {
    case PhysicMaterialCombine::Average:
      return 0.5f * (a + b);
    case PhysicMaterialCombine::Minimum:
      return std::min(a, b);
    case PhysicMaterialCombine::Multiply:
      return a * b;
    case PhysicMaterialCombine::Maximum:
      return std::max(a, b);
  }
  return a;
}

// Distance from p to a convex polygon (0 inside), in the polygon's frame.
float PolygonDistance(const b2PolygonShape& poly, const b2Vec2& p) {
  // Looks for the edge whose line lies farthest behind the point. If even that separation is not
  // positive, the point is inside or on the outline.
  float sep = -b2_maxFloat;
  int face = 0;
  for (int i = 0; i < poly.m_count; ++i) {
    const float s = b2Dot(poly.m_normals[i], p - poly.m_vertices[i]);
    if (s > sep) {
      sep = s;
      face = i;
    }
  }
  if (sep <= 0.0f) return 0.0f;
  // Facing the middle of the most separating edge: that separation is the distance.
  const b2Vec2& v = poly.m_vertices[face];
  const b2Vec2 e = poly.m_vertices[(face + 1) % poly.m_count] - v;
  const float u = b2Dot(p - v, e);
  // u is the projection onto the edge times the edge's length, so for an edge of length 4 the foot
  // lies on it when u is between 0 and 16.
  if (u >= 0.0f && u <= b2Dot(e, e)) return sep;
  float best = b2_maxFloat;
  for (int i = 0; i < poly.m_count; ++i) best = std::min(best, b2Distance(p, poly.m_vertices[i]));
  for (int i = 0; i < poly.m_count; ++i) {
    const b2Vec2& w = poly.m_vertices[i];
    const b2Vec2 f = poly.m_vertices[(i + 1) % poly.m_count] - w;
    const float k = b2Dot(p - w, f);
    if (k > 0.0f && k < b2Dot(f, f)) best = std::min(best, b2Dot(poly.m_normals[i], p - w));
  }
  return best;
}

// Does a circle of radius r moving from a to b (in the shape's frame) touch the shape? Sets
// the fraction of the path where it first does and whether it still does at b.
bool SweepShape(const b2Shape& shape, const b2Vec2& a, const b2Vec2& b, float r, float& t,
                bool& inside) {
  const b2Vec2 d = b - a;
  if (shape.m_type == b2Shape::e_circle) {
    const auto& c = static_cast<const b2CircleShape&>(shape);
    const float reach = r + c.m_radius;
    const b2Vec2 m = a - c.m_p;
    // Solves |m + t * d| = reach for the smaller t. Starting 5 from the centre with reach 1 and
    // moving 8 straight at it: cc = 24, aa = 64, bb = -40, disc = 64, so t = (40 - 8) / 64 = 0.5.
    // A cc of 0 or less means the circles touch at the start.
    const float cc = b2Dot(m, m) - reach * reach;
    inside = b2DistanceSquared(b, c.m_p) <= reach * reach;
    if (cc <= 0.0f) {
      t = 0.0f;
      return true;
    }
    const float aa = b2Dot(d, d), bb = b2Dot(m, d);
    const float disc = bb * bb - aa * cc;
    // No movement, movement away from the centre, or a path line that passes wide of the circle:
    // no touch.
    if (aa <= 0.0f || bb >= 0.0f || disc < 0.0f) return false;
    t = (-bb - std::sqrt(disc)) / aa;
    return t <= 1.0f;
  }
  if (shape.m_type != b2Shape::e_polygon) return false;
  const auto& poly = static_cast<const b2PolygonShape&>(shape);
  // Clip the path against the polygon grown by r (sharp corners): an empty clip misses.
  float tmin = 0.0f, tmax = 1.0f;
  // Moves each edge out by r and narrows the part of the path behind all of them. With an edge at
  // x = -1 facing left, r = 0.5 and a path from x = -4 to 6, num = -2.5 and den = -10, so entry is
  // at 0.25, where x = -1.5.
  for (int i = 0; i < poly.m_count; ++i) {
    const float num = b2Dot(poly.m_normals[i], poly.m_vertices[i] - a) + r;
    const float den = b2Dot(poly.m_normals[i], d);
    // The path runs parallel to this edge, so it stays on one side throughout; dividing by den
    // would be meaningless.
    if (den == 0.0f) {
      if (num < 0.0f) return false;
    } else if (den < 0.0f) {
      tmin = std::max(tmin, num / den);
    } else {
      tmax = std::min(tmax, num / den);
    }
    if (tmin > tmax) return false;
  }
  inside = PolygonDistance(poly, b) <= r;
  // The entry point should lie at exactly r from a flat edge, so a little slack absorbs rounding.
  // A path that starts within reach keeps tmin at 0.
  if (PolygonDistance(poly, a + tmin * d) <= r * 1.0001f + b2_epsilon) {
    t = tmin;
    return true;
  }
  // The clip entered through a grown corner, which the round sphere may miss: find the
  // closest approach within the clip (convex along the path), then bisect to the entry.
  float lo = tmin, hi = tmax;
  // Each round drops a third of the interval, so 20 rounds leave about 0.0003 of it.
  for (int i = 0; i < 20; ++i) {
    const float m1 = lo + (hi - lo) / 3.0f, m2 = hi - (hi - lo) / 3.0f;
    if (PolygonDistance(poly, a + m1 * d) < PolygonDistance(poly, a + m2 * d)) {
      hi = m2;
    } else {
      lo = m1;
    }
  }
  const float tIn = 0.5f * (lo + hi);
  if (PolygonDistance(poly, a + tIn * d) > r) return false;
  lo = tmin;
  hi = tIn;
  // lo starts out of reach, as the test at tmin failed, and hi within reach; each halving keeps
  // that. Twelve rounds narrow the gap to 1/4096, and returning hi gives the side that touches.
  for (int i = 0; i < 12; ++i) {
    const float mid = 0.5f * (lo + hi);
    (PolygonDistance(poly, a + mid * d) <= r ? hi : lo) = mid;
  }
  t = hi;
  return true;
}

// The enabled components of `go` at the moment of the call; each is checked again before
// its turn, because an earlier one may disable or destroy it. A component is only touched
// while its object lives and still lists it (a destroyed one leaves the list before it is
// freed), so one weak reference to the object guards them all.
template <class F>
void Deliver(GameObject& go, F f) {
  // Up to eight receivers are held on the stack; only further ones cost an allocation.
  constexpr size_t kInline = 8;
  Component* inlineList[kInline];
  std::vector<Component*> more;
  size_t n = 0;
  // The list is copied because a callback may add or remove components while it would be walked.
  // Components added during delivery are not called.
  for (const auto& c : go.components()) {
    if (!c->isActiveAndEnabled()) continue;
    if (n < kInline) {
      inlineList[n] = c.get();
    } else {
      more.push_back(c.get());
    }
    ++n;
  }
  if (n == 0) return;
  const Ref<GameObject> alive(&go);
  for (size_t i = 0; i < n; ++i) {
    Component* c = i < kInline ? inlineList[i] : more[i - kInline];
    // Nothing has run before the first component, so only later ones need the check that they are
    // still listed. The search compares addresses without reading through c, which may already be
    // freed.
    if (i > 0) {
      if (!alive) return;
      const auto& live = go.components();
      if (std::none_of(live.begin(), live.end(), [c](const auto& p) { return p.get() == c; }))
        continue;
    }
    if (c->isActiveAndEnabled()) f(*c);
  }
}

}  // namespace

bool PhysicsWorld::Impl::PairAllowed(const ColliderProxy& a, const ColliderProxy& b) const {
  // The mask keeps the shift within 0 to 31, so layer 33 counts as 1. Only a's row is read, so the
  // matrix has to be symmetric for the order of the pair not to matter.
  const int la = a.collider->gameObject().layer & 31;
  const int lb = b.collider->gameObject().layer & 31;
  if ((layerMatrix[la] & (1u << lb)) == 0) return false;
  if (!ignoredPairs.empty() && ignoredPairs.count(PairKey(a.id, b.id))) return false;
  return true;
}

bool PhysicsWorld::Impl::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
  const ColliderProxy* a = ProxyOf(fa);
  const ColliderProxy* b = ProxyOf(fb);
  if (!a || !b || !a->collider || !b->collider) return false;
  return PairAllowed(*a, *b);
}

ContactRecord* PhysicsWorld::Impl::Record(ColliderProxy& a, ColliderProxy& b, bool create) {
  const uint64_t key = PairKey(a.id, b.id);
  auto it = records.find(key);
  if (it != records.end()) return &it->second;
  if (!create) return nullptr;
  ContactRecord& r = records[key];
  for (ColliderProxy* p : {&a, &b}) {
    // Keys are added here but not removed when a record is forgotten, so stale ones pile up.
    // Pruning waits for 32 keys and a doubling since the last prune: 20 left means the next at 40,
    // 10 left means at 32. The new record is already in the map, so its key survives.
    p->recordKeys.push_back(key);
    if (p->recordKeys.size() >= 32 && p->recordKeys.size() >= 2 * p->recordKeysPruned) {
      std::erase_if(p->recordKeys, [&](uint64_t k) { return !records.count(k); });
      p->recordKeysPruned = p->recordKeys.size();
    }
  }
  // The lower id becomes a. Changed relies on this when it matches a fixture's id against the
  // upper half of the key.
  const bool aFirst = a.id < b.id;
  r.a = aFirst ? a.collider : b.collider;
  r.b = aFirst ? b.collider : a.collider;
  // The serial tells this record from an earlier one with the same key, so Dispatch can drop
  // events queued for a pair that was erased and made again.
  r.serial = nextSerial++;
  r.trigger = a.collider->isTrigger || b.collider->isTrigger;
  return &r;
}

void PhysicsWorld::Impl::Changed(uint64_t key, ContactRecord& r, bool wasTouching,
                                 const b2Contact* contact) {
  // Callers alter the touch state first and pass what it was before. Only a flip is queued, so a
  // second fixture pair of the same two colliders touching adds no event.
  const bool now = r.touching();
  if (now == wasTouching) return;
  // Only a candidate: Dispatch erases the record later if it still neither touches nor owes an
  // exit.
  if (!now) mayForget.push_back(key);
  ContactEvent ev;
  ev.key = key;
  ev.serial = r.serial;
  ev.begin = now;
  if (now && !r.trigger && contact) {
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    const int n = contact->GetManifold()->pointCount;
    const b2Fixture* fa = contact->GetFixtureA();
    const b2Fixture* fb = contact->GetFixtureB();
    const b2Vec2 va = fa->GetBody()->GetLinearVelocity();
    const b2Vec2 vb = fb->GetBody()->GetLinearVelocity();
    // The solver's normal points from fixture A to fixture B.
    const bool aIsRecordA = ProxyOf(fa)->id == uint32_t(key >> 32);
    Collision ca, cb;  // as seen by fixture A's and B's colliders
    for (int i = 0; i < n; ++i) {
      const Vec3 p(wm.points[i].x, wm.points[i].y, 0.0f);
      ca.contacts.push_back({p, Vec3(-wm.normal.x, -wm.normal.y, 0.0f)});
      cb.contacts.push_back({p, Vec3(wm.normal.x, wm.normal.y, 0.0f)});
    }
    // Taken from the linear velocities of the bodies, without spin. If A moves at (3, 0) and B
    // rests, A's collider sees (-3, 0) and B's sees (3, 0).
    ca.relativeVelocity = Vec3(vb.x - va.x, vb.y - va.y, 0.0f);
    cb.relativeVelocity = -ca.relativeVelocity;
    // The solver's order of fixtures has nothing to do with ids, so the two views may have to swap
    // to match the record's a and b.
    ev.forA = aIsRecordA ? std::move(ca) : std::move(cb);
    ev.forB = aIsRecordA ? std::move(cb) : std::move(ca);
  }
  events.push_back(std::move(ev));
}

void PhysicsWorld::Impl::BeginContact(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  ColliderProxy* a = ProxyOf(fa);
  ColliderProxy* b = ProxyOf(fb);
  if (!a || !b || !a->collider || !b->collider) return;
  // Sensors get no collision response, so friction and restitution matter only for two solid
  // fixtures.
  if (!fa->IsSensor() && !fb->IsSensor()) {
    const PhysicsMaterial& ma = a->collider->material;
    const PhysicsMaterial& mb = b->collider->material;
    contact->SetFriction(Mix(ma.friction, ma.frictionCombine, mb.friction, mb.frictionCombine));
    contact->SetRestitution(Mix(ma.bounciness, ma.bounceCombine, mb.bounciness, mb.bounceCombine));
  }
  ContactRecord* r = Record(*a, *b, true);
  const bool was = r->touching();
  // Counts touching fixture pairs, not colliders: a capsule's two circles and box can each touch
  // the same floor, and the pair ends only when the last of them lets go.
  ++r->fixtureTouches;
  Changed(PairKey(a->id, b->id), *r, was, contact);
}

void PhysicsWorld::Impl::EndContact(b2Contact* contact) {
  if (silent) return;
  ColliderProxy* a = ProxyOf(contact->GetFixtureA());
  ColliderProxy* b = ProxyOf(contact->GetFixtureB());
  if (!a || !b || !a->collider || !b->collider) return;
  // Looks up without creating: Mute may already have erased the record, and an end must not bring
  // it back. The zero test keeps the count from dropping below nothing.
  ContactRecord* r = Record(*a, *b, false);
  if (!r || r->fixtureTouches == 0) return;
  const bool was = r->touching();
  --r->fixtureTouches;
  Changed(PairKey(a->id, b->id), *r, was);
}

void PhysicsWorld::Impl::Mute(ColliderProxy& p) {
  std::vector<Ref<Collider>> others;
  // Erases first and calls back later, because callbacks may change the records. A key can be
  // listed twice when its record was forgotten and made again; the second lookup then finds
  // nothing. Erasing also voids the pair's queued events.
  for (uint64_t key : p.recordKeys) {
    auto it = records.find(key);
    if (it == records.end()) continue;
    const ContactRecord& r = it->second;
    // Only a trigger pair whose enter was delivered is owed an exit.
    if (r.entered && r.trigger) others.push_back(r.a.get() == p.collider ? r.b : r.a);
    records.erase(it);
  }
  p.recordKeys.clear();
  p.recordKeysPruned = 0;
  p.sweptKeys.clear();
  if (others.empty() || !p.collider) return;
  const Ref<Collider> self(p.collider);
  for (const Ref<Collider>& o : others) {
    Collider* other = o.get();
    // An earlier callback may have destroyed or disabled either side, so both are looked at again
    // for each receiver.
    if (!other || !other->proxy_ || !self) continue;
    Deliver(other->gameObject(), [&](Component& c) {
      if (Collider* s = self.get()) c.OnTriggerExit(*s);
    });
  }
}

void PhysicsWorld::Impl::ScanReattached() {
  // After a rebuild the solver has had one step to find what still touches.
  std::sort(reattached.begin(), reattached.end());
  for (auto& [key, r] : records) {
    // Looks for pairs that were told of an enter but no longer touch, and only where one of the
    // two colliders is in the reattached list.
    if (r.touching() || !r.entered) continue;
    const uint32_t x = uint32_t(key >> 32), y = uint32_t(key & 0xFFFFFFFFu);
    if (!std::binary_search(reattached.begin(), reattached.end(), x) &&
        !std::binary_search(reattached.begin(), reattached.end(), y))
      continue;
    // Queued directly because Changed reports flips, and here the touch state is already false. A
    // duplicate end does no harm: Dispatch skips it once entered is cleared.
    ContactEvent ev;
    ev.key = key;
    ev.serial = r.serial;
    ev.begin = false;
    events.push_back(std::move(ev));
  }
  reattached.clear();
}

void PhysicsWorld::Impl::KinematicTriggers() {
  // The solver makes no contacts between two bodies that are not dynamic; kinematic bodies
  // still need trigger contacts with static and kinematic colliders.
  struct Hit {
    uint64_t key;
    ColliderProxy *a, *b;
  };
  std::vector<Hit> now;
  for (auto& bp : bodies) {
    if (!bp->rb || !bp->body || bp->body->GetType() != b2_kinematicBody) continue;
    const b2Transform& xf = bp->body->GetTransform();
    for (ColliderProxy* p : bp->colliders) {
      if (!p->collider) continue;
      for (b2Fixture* f : p->fixtures) {
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, xf, 0);
        QueryBox(world, box, [&](b2Fixture* g) {
          const b2Body* gb = g->GetBody();
          // Skips the body's own fixtures and dynamic bodies, whose contacts the solver reports
          // itself through BeginContact.
          if (gb == bp->body || gb->GetType() == b2_dynamicBody) return;
          if (!f->IsSensor() && !g->IsSensor()) return;
          ColliderProxy* q = ProxyOf(g);
          if (!q || !q->collider || !PairAllowed(*p, *q)) return;
          // The query compares bounding boxes only, so the real shapes have to be tested.
          if (!detail::ShapesOverlap(*f->GetShape(), xf, *g->GetShape(), gb->GetTransform()))
            return;
          now.push_back({PairKey(p->id, q->id), p, q});
        });
      }
    }
  }
  // Two kinematic bodies find each other from both sides, and several fixtures may hit the same
  // collider; sorting and removing equal keys leaves one hit per pair. manualNow inherits the
  // order that the binary search below needs.
  std::sort(now.begin(), now.end(), [](const Hit& x, const Hit& y) { return x.key < y.key; });
  now.erase(std::unique(now.begin(), now.end(),
                        [](const Hit& x, const Hit& y) { return x.key == y.key; }),
            now.end());
  manualNow.clear();
  for (const Hit& h : now) {
    manualNow.push_back(h.key);
    ContactRecord* r = Record(*h.a, *h.b, true);
    // The pair was already touching this way in the last pass, so there is nothing new to report.
    if (r->manual) continue;
    const bool was = r->touching();
    r->manual = true;
    Changed(h.key, *r, was);
  }
  // Pairs found last time but not now lose their manual mark. The exit follows only if no other
  // source still holds the pair in touch.
  for (uint64_t key : manualPrev) {
    if (std::binary_search(manualNow.begin(), manualNow.end(), key)) continue;
    auto it = records.find(key);
    if (it == records.end() || !it->second.manual) continue;
    const bool was = it->second.touching();
    it->second.manual = false;
    Changed(key, it->second, was);
  }
  manualPrev.swap(manualNow);
}

void PhysicsWorld::Impl::SweepMovers(float dt) {
  struct Hit {
    float t;
    ColliderProxy* q;
    bool inside;  // still overlapping at the end of the move
    ContactRecord* record = nullptr;
  };
  std::vector<Hit> hits;
  std::vector<uint64_t> keep;
  std::vector<std::pair<Vec2, float>> starts;
  std::vector<b2Fixture*> candidates;
  if (!movers.empty()) sweepGrid.Refresh(world);
  for (size_t mi = 0; mi < movers.size(); ++mi) {
    SweptMover* m = movers[mi]->mover;
    if (!m) continue;
    auto& spheres = movers[mi]->spheres;
    starts.clear();
    for (ColliderProxy* s : spheres) {
      const auto* sc = static_cast<const SphereCollider*>(s->collider);
      if (!sc) {
        // A placeholder keeps starts in step with spheres by index; the negative radius makes both
        // later loops skip it.
        starts.push_back({Vec2(0.0f), -1.0f});
        continue;
      }
      const detail::Pose pose = detail::WorldPose(sc->transform());
      const Vec3 c = pose.pos + pose.rot * (pose.scale * sc->center);
      const float r =
          std::abs(sc->radius) * std::max(std::abs(pose.scale.x), std::abs(pose.scale.y));
      starts.push_back({Vec2(c.x, c.y), r});
    }
    const Vec2 delta = Vec2(m->velocity.x, m->velocity.y) * dt;
    // The starts are read before this line, since afterwards WorldPose would no longer give the
    // beginning of the path.
    m->transform().Translate(Vec3(delta, 0.0f));

    // One broad-phase query covers every sphere of the mover (a bullet's body and its damage
    // trigger sweep the same path); each sphere then tests the fixtures found.
    b2AABB all;
    bool any = false;
    for (size_t si = 0; si < spheres.size(); ++si) {
      const auto [c0, r] = starts[si];
      if (!spheres[si]->collider || r < 0.0f) continue;
      const Vec2 c1 = c0 + delta;
      b2AABB box;
      box.lowerBound.Set(std::min(c0.x, c1.x) - r, std::min(c0.y, c1.y) - r);
      box.upperBound.Set(std::max(c0.x, c1.x) + r, std::max(c0.y, c1.y) + r);
      if (any) {
        all.Combine(box);
      } else {
        all = box;
        any = true;
      }
    }
    candidates.clear();
    if (any) sweepGrid.Query(all, candidates);

    for (size_t si = 0; si < spheres.size(); ++si) {
      ColliderProxy& s = *spheres[si];
      const auto [c0, r] = starts[si];
      if (!s.collider || r < 0.0f) continue;
      const Vec2 c1 = c0 + delta;
      hits.clear();
      for (b2Fixture* g : candidates) {
        ColliderProxy* q = ProxyOf(g);
        if (!q || !q->collider || !PairAllowed(s, *q)) continue;
        const b2Transform& xf = g->GetBody()->GetTransform();
        // SweepShape works in the shape's own frame, so the path is turned into the body's frame
        // rather than the shape into the world.
        const b2Vec2 a = b2MulT(xf, b2Vec2(c0.x, c0.y));
        const b2Vec2 b = b2MulT(xf, b2Vec2(c1.x, c1.y));
        float t = 0.0f;
        bool inside = false;
        if (!SweepShape(*g->GetShape(), a, b, r, t, inside)) continue;
        hits.push_back({t, q, inside, nullptr});
      }
      // One entry per collider (a capsule has three shapes), in the order met.
      std::sort(hits.begin(), hits.end(), [](const Hit& x, const Hit& y) {
        // Grouping by id, earliest first, lets the merge below keep the first touch of each
        // collider. Two shapes of a capsule hit at 0.2 and 0.35, with only the second still
        // overlapping, become one hit at 0.2 with inside set.
        return x.q->id != y.q->id ? x.q->id < y.q->id : x.t < y.t;
      });
      size_t w = 0;
      for (size_t i = 0; i < hits.size(); ++i) {
        if (w > 0 && hits[w - 1].q == hits[i].q) {
          hits[w - 1].inside = hits[w - 1].inside || hits[i].inside;
          continue;
        }
        hits[w++] = hits[i];
      }
      hits.resize(w);
      // Events are queued in this order, so the nearest collider along the path is reported first;
      // ids settle ties the same way each time.
      std::sort(hits.begin(), hits.end(), [](const Hit& x, const Hit& y) {
        return x.t != y.t ? x.t < y.t : x.q->id < y.q->id;
      });

      keep.clear();
      for (Hit& h : hits) {
        const uint64_t key = PairKey(s.id, h.q->id);
        ContactRecord* rec = Record(s, *h.q, true);
        // A swept pair is treated as a trigger whatever isTrigger says. This has to come before
        // Changed, which reads it.
        rec->trigger = true;
        if (!rec->swept) {
          const bool was = rec->touching();
          rec->swept = true;
          Changed(key, *rec, was);
        }
        if (h.inside) keep.push_back(key);
        h.record = rec;  // map nodes stay put while others are added
      }
      std::sort(keep.begin(), keep.end());
      // Clear of it now: passed through this step, or left since the last.
      auto leave = [&](uint64_t key, ContactRecord* rec) {
        if (std::binary_search(keep.begin(), keep.end(), key)) return;
        if (!rec) {
          auto it = records.find(key);
          if (it == records.end()) return;
          rec = &it->second;
        }
        // A key can come up in both loops below; once the first has cleared swept, the second
        // stops here and no second exit is queued.
        if (!rec->swept) return;
        const bool was = rec->touching();
        rec->swept = false;
        Changed(key, *rec, was);
      };
      // A sphere that crosses a thin collider within one step had swept set above and cleared
      // here, so an enter and an exit are both queued.
      for (const Hit& h : hits) leave(PairKey(s.id, h.q->id), h.record);
      // Covers colliders touched after the last step that this sweep did not hit at all.
      for (uint64_t key : s.sweptKeys) leave(key, nullptr);
      s.sweptKeys.swap(keep);
    }
  }
}

void PhysicsWorld::Impl::Dispatch() {
  dispatching = true;
  std::vector<ContactEvent> list;
  // Events queued by callbacks go into the emptied vector and wait for the next Dispatch, leaving
  // this list stable while it is walked.
  list.swap(events);
  for (ContactEvent& ev : list) {
    auto it = records.find(ev.key);
    if (it == records.end() || it->second.serial != ev.serial) continue;
    ContactRecord& r = it->second;
    // Copies of the weak references outlive the record, which a callback may erase.
    const Ref<Collider> ra = r.a, rb = r.b;
    Collider* a = ra.get();
    Collider* b = rb.get();
    if (ev.begin) {
      // entered follows what was delivered, not what touches now, so a pair that has already
      // parted still gets its enter before its exit. A collider without a proxy has left the world
      // and gets none.
      if (r.entered || !a || !b || !a->proxy_ || !b->proxy_) continue;
      // Set before the callbacks: if one of them disables a collider, Mute finds the pair entered
      // and sends the exit.
      r.entered = true;
      // Callbacks may change the records: nothing below reads `r`.
      if (r.trigger) {
        Deliver(a->gameObject(), [&](Component& c) {
          if (Collider* o = rb.get()) c.OnTriggerEnter(*o);
        });
        // The first object's callbacks may have destroyed or disabled the second collider, so it
        // is looked up again.
        if (Collider* bb = rb.get(); bb && bb->proxy_)
          Deliver(bb->gameObject(), [&](Component& c) {
            if (Collider* o = ra.get()) c.OnTriggerEnter(*o);
          });
      } else {
        ev.forA.collider = b;
        ev.forA.rigidbody = b->attachedRigidbody();
        ev.forB.collider = a;
        ev.forB.rigidbody = a->attachedRigidbody();
        Deliver(a->gameObject(), [&](Component& c) {
          if (rb) c.OnCollisionEnter(ev.forA);
        });
        if (Collider* bb = rb.get(); bb && bb->proxy_ && ra)
          Deliver(bb->gameObject(), [&](Component& c) {
            if (ra) c.OnCollisionEnter(ev.forB);
          });
      }
    } else {
      if (!r.entered) continue;
      // Cleared before the callbacks, so a Mute during them does not send the same exit twice.
      r.entered = false;
      mayForget.push_back(ev.key);
      // Solid pairs have no exit callback, but entered still has to be cleared so that their next
      // touch is reported.
      if (!r.trigger || !a || !b) continue;
      Deliver(a->gameObject(), [&](Component& c) {
        if (Collider* o = rb.get()) c.OnTriggerExit(*o);
      });
      if (Collider* bb = rb.get())
        Deliver(bb->gameObject(), [&](Component& c) {
          if (Collider* o = ra.get()) c.OnTriggerExit(*o);
        });
    }
  }
  // Pairs that neither touch nor owe an exit are forgotten.
  for (uint64_t key : mayForget) {
    // The same key may be listed more than once, and the pair may have touched again since; both
    // are checked here before erasing.
    auto it = records.find(key);
    if (it != records.end() && !it->second.touching() && !it->second.entered) records.erase(it);
  }
  mayForget.clear();
  dispatching = false;
  Flush();
}

}  // namespace af
