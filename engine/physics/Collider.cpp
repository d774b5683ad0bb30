/*
 * Ties collider components to the current physics world and turns their measurements into Box2D
 * shapes. Enabling registers a collider, disabling withdraws it and destruction clears the ignored
 * pairs that hold its id; without a current world these do nothing. Describe fills a ShapeDesc
 * with unscaled local values, and MakeShapes joins that with the object's world Pose and the
 * body's transform to append shapes in the body's frame.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Polygon.h"
#include "engine/physics/detail/World.h"

namespace af {
namespace {
// Atomic, so colliders built on different threads still get different ids.
std::atomic<uint32_t> nextColliderId{1};
}

GameObject& Collision::gameObject() const {
  return collider->gameObject();
}
Transform& Collision::transform() const {
  return collider->transform();
}

Collider::Collider() : id_(nextColliderId++) {}
Collider::~Collider() = default;

Rigidbody* Collider::attachedRigidbody() const {
  return proxy_ && proxy_->owner ? proxy_->owner->rb : nullptr;
}

void Collider::OnEnable() {
  if (PhysicsWorld* w = PhysicsWorld::current()) w->impl().AddCollider(*this);
}
void Collider::OnDisable() {
  // A null proxy_ means the collider is not registered, for instance because no world was current
  // when it was enabled.
  if (PhysicsWorld* w = PhysicsWorld::current(); w && proxy_) w->impl().RemoveCollider(*this);
}
void Collider::OnDestroy() {
  PhysicsWorld* w = PhysicsWorld::current();
  if (!w) return;
  auto& im = w->impl();
  // ignoreCounts spares a collider without an entry the walk over the whole pair set. A pair key
  // holds one id in each 32-bit half, so both halves are compared.
  if (auto it = im.ignoreCounts.find(id_); it != im.ignoreCounts.end()) {
    std::erase_if(im.ignoredPairs, [&](uint64_t k) {
      return uint32_t(k >> 32) == id_ || uint32_t(k & 0xFFFFFFFFu) == id_;
    });
    im.ignoreCounts.erase(it);
  }
}

void BoxCollider::Describe(detail::ShapeDesc& d) const {
  d.kind = detail::ShapeKind::Box;
  d.center = center;
  d.size = size;
}
void SphereCollider::Describe(detail::ShapeDesc& d) const {
  d.kind = detail::ShapeKind::Sphere;
  d.center = center;
  d.radius = radius;
}
void CapsuleCollider::Describe(detail::ShapeDesc& d) const {
  d.kind = detail::ShapeKind::Capsule;
  d.center = center;
  d.radius = radius;
  d.height = height;
  d.direction = direction;
}
void PolygonCollider::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  // Describe passes the same address before and after a change of points, so this number is what
  // tells the outlines apart.
  ++revision_;
}
void PolygonCollider::Describe(detail::ShapeDesc& d) const {
  d.kind = detail::ShapeKind::Polygon;
  d.center = center;
  d.points = &points_;
  d.revision = revision_;
}

namespace detail {

Pose WorldPose(const Transform& t) {
  Pose p;
  p.pos = t.localPosition;
  p.rot = t.localRotation;
  p.scale = t.localScale;
  // Climbs to the root, applying scale, then rotation, then translation at each parent. A child at
  // (1, 0) under a parent at (5, 0), turned 90 degrees and scaled by 2, ends at (5, 2).
  for (const Transform* q = t.parent(); q; q = q->parent()) {
    p.pos = q->localPosition + q->localRotation * (q->localScale * p.pos);
    p.rot = q->localRotation * p.rot;
    p.scale = q->localScale * p.scale;
  }
  return p;
}

float AngleZ(const Quat& q) {
  // Follows the turned x axis in the x-y plane, so a tilt about another axis counts only by its
  // projection. The result is in radians.
  const Vec3 x = q * Vec3(1.0f, 0.0f, 0.0f);
  return std::atan2(x.y, x.x);
}

namespace {

// Smaller sizes would be welded away by the solver (and abort it).
constexpr float kMinHalf = 2.0f * b2_linearSlop;

b2Vec2 ToB2(const Vec2& v) {
  return b2Vec2(v.x, v.y);
}

}  // namespace

void MakeShapes(const ShapeDesc& d, const Pose& pose, const b2Transform& bodyXf,
                std::vector<std::unique_ptr<b2Shape>>& out) {
  // From the object's local frame (scaled) to the body's frame.
  const Vec3 s(std::abs(pose.scale.x), std::abs(pose.scale.y), std::abs(pose.scale.z));
  const float objAngle = AngleZ(pose.rot);
  const b2Rot rel(objAngle - bodyXf.q.GetAngle());
  const b2Vec2 objInBody = b2MulT(bodyXf, b2Vec2(pose.pos.x, pose.pos.y));
  auto toBody = [&](Vec2 local) {
    // Mirrored scales flip the outline; the solver only wants the result.
    local *= Vec2(pose.scale.x, pose.scale.y);
    // The signed scale mirrors offsets: 1 under a scale of -2 becomes -2. Sizes use the absolute
    // scale s instead.
    return b2Mul(rel, ToB2(local)) + objInBody;
  };
  const Vec2 c(d.center.x, d.center.y);
  const float angle = rel.GetAngle();

  auto circle = [&](Vec2 localCentre, float r) {
    auto sh = std::make_unique<b2CircleShape>();
    sh->m_p = toBody(localCentre);
    sh->m_radius = std::max(r, kMinHalf);
    out.push_back(std::move(sh));
  };
  auto box = [&](Vec2 localCentre, float hx, float hy) {
    auto sh = std::make_unique<b2PolygonShape>();
    sh->SetAsBox(std::max(hx, kMinHalf), std::max(hy, kMinHalf), toBody(localCentre), angle);
    out.push_back(std::move(sh));
  };

  switch (d.kind) {
    case ShapeKind::Box:
      box(c, 0.5f * std::abs(d.size.x) * s.x, 0.5f * std::abs(d.size.y) * s.y);
      break;
    case ShapeKind::Sphere:
      circle(c, std::abs(d.radius) * std::max(s.x, s.y));
      break;
    case ShapeKind::Capsule: {
      const int axis = std::clamp(d.direction, 0, 2);
      if (axis == 2) {
        circle(c, std::abs(d.radius) * std::max(s.x, s.y));
        break;
      }
      const float along = axis == 0 ? s.x : s.y, across = axis == 0 ? s.y : s.x;
      const float r = std::abs(d.radius) * across;
      const float half = 0.5f * std::abs(d.height) * along;
      // With no straight part worth a box, one circle is enough: radius 0.5 and height 1 give half
      // = r = 0.5. Past this test half - r exceeds kMinHalf, so the box keeps its true length.
      if (half <= r + kMinHalf) {
        circle(c, r);
        break;
      }
      // The end centres in local units along the axis; sizes in world units.
      const float endLocal = (half - r) / std::max(along, 1e-6f);
      const Vec2 axisDir = axis == 0 ? Vec2(1, 0) : Vec2(0, 1);
      // toBody applies the scale again, hence the division in endLocal. Radius 0.5, height 2 and a
      // scale of 3 along the axis give half = 3, endLocal = 2.5 / 3 and a centre 2.5 from the
      // middle.
      circle(c + axisDir * endLocal, r);
      circle(c - axisDir * endLocal, r);
      if (axis == 0) {
        box(c, half - r, r);
      } else {
        box(c, r, half - r);
      }
      break;
    }
    case ShapeKind::Polygon: {
      if (!d.points) break;
      std::vector<Vec2> body;
      body.reserve(d.points->size());
      for (const Vec2& p : *d.points) {
        const b2Vec2 v = toBody(p + c);
        body.emplace_back(v.x, v.y);
      }
      // Splitting after the transform measures the tolerance in world units, whatever the object's
      // scale.
      const auto pieces = polygon::Split(body, 2.0f * b2_linearSlop);
      if (pieces.empty()) {
        log::Warning("Polygon collider with {} points has no area; it gets no shape.",
                     d.points->size());
      }
      for (const auto& piece : pieces) {
        // Split must keep each piece within kMaxVertices, since v has room for no more.
        b2Vec2 v[polygon::kMaxVertices];
        for (size_t i = 0; i < piece.size(); ++i) v[i] = ToB2(piece[i]);
        auto sh = std::make_unique<b2PolygonShape>();
        sh->Set(v, static_cast<int32>(piece.size()));
        out.push_back(std::move(sh));
      }
      break;
    }
  }
}

bool ShapesOverlap(const b2Shape& a, const b2Transform& xa, const b2Shape& b,
                   const b2Transform& xb) {
  // Measures between the bare shapes and adds only circle radii, leaving out the thin skin Box2D
  // gives polygons. Circles of radius 0.5 and 0.3 with centres 0.7 apart overlap, as 0.7 <= 0.8;
  // two polygons must really meet.
  b2DistanceInput in;
  in.proxyA.Set(&a, 0);
  in.proxyB.Set(&b, 0);
  in.transformA = xa;
  in.transformB = xb;
  in.useRadii = false;
  b2SimplexCache cache;
  cache.count = 0;
  b2DistanceOutput outp;
  b2Distance(&outp, &cache, &in);
  const float ra = a.m_type == b2Shape::e_circle ? a.m_radius : 0.0f;
  const float rb = b.m_type == b2Shape::e_circle ? b.m_radius : 0.0f;
  return outp.distance <= ra + rb;
}

}  // namespace detail
}  // namespace af
