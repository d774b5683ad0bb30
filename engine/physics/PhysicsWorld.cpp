// The world's life cycle, registration of the components, building solver objects and the
// fixed step. Contacts are in Contacts.cpp, queries in Physics.cpp.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/detail/World.h"

namespace af {

using detail::BodyProxy;
using detail::ColliderProxy;
using detail::JointProxy;
using detail::MoverProxy;
using detail::Pose;
using detail::WorldPose;

PhysicsWorld* PhysicsWorld::current_ = nullptr;

namespace {

// Removes in constant time by moving the last entry into the gap, so list order is not kept and
// the moved entry's index must be updated. The pop destroys the item itself. Removing index 1 of 4
// puts the old index 3 at 1.
template <class T>
void SwapRemove(std::vector<std::unique_ptr<T>>& list, T* item) {
  const size_t i = item->index;
  if (i >= list.size() || list[i].get() != item) return;
  if (i + 1 != list.size()) {
    std::swap(list[i], list.back());
    list[i]->index = i;
  }
  list.pop_back();
}

// Brings an angle difference into -pi to pi so that a kinematic body turns the short way: from 10
// to 350 degrees is a difference of 340, which becomes -20.
float WrapAngle(float a) {
  while (a > b2_pi) a -= 2.0f * b2_pi;
  while (a < -b2_pi) a += 2.0f * b2_pi;
  return a;
}

bool IsSphere(const Collider& c) {
  return dynamic_cast<const SphereCollider*>(&c) != nullptr;
}

}  // namespace

// ---- life cycle ---------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Runtime& runtime, PhysicsSettings settings)
    : runtime_(&runtime), settings_(settings), impl_(std::make_unique<Impl>(*this)) {
  // Worlds form a stack: the newest is current, and the one before it returns when the newest is
  // destroyed.
  previous_ = current_;
  current_ = this;
  runtime_->AddSystem(this);
}

PhysicsWorld::~PhysicsWorld() {
  runtime_->RemoveSystem(this);
  // Components that outlive the world forget it.
  for (auto& p : impl_->colliders)
    if (p->collider) p->collider->proxy_ = nullptr;
  for (auto& b : impl_->bodies)
    if (b->rb) b->rb->proxy_ = nullptr;
  for (auto& m : impl_->movers)
    if (m->mover) m->mover->proxy_ = nullptr;
  for (auto& j : impl_->joints)
    if (j->hinge) j->hinge->proxy_ = nullptr;
  impl_.reset();
  if (current_ == this) current_ = previous_;
}

int PhysicsWorld::bodyCount() const {
  return impl_->world.GetBodyCount() - 1;
}
uint64_t PhysicsWorld::stillFixturesBinned() const {
  return impl_->sweepGrid.stillBinned();
}
int PhysicsWorld::contactCount() const {
  int n = 0;
  for (const auto& [k, r] : impl_->records) n += r.touching() ? 1 : 0;
  return n;
}

PhysicsWorld::Impl::Impl(PhysicsWorld& o) : owner(o), world(b2Vec2(0.0f, -9.81f)) {
  world.SetContactListener(this);
  world.SetContactFilter(this);
  world.SetDestructionListener(this);
  // Forces persist across the sub-steps of one step; cleared after the last.
  world.SetAutoClearForces(false);
  b2BodyDef def;
  ground = world.CreateBody(&def);
  std::fill(std::begin(layerMatrix), std::end(layerMatrix), 0xFFFFFFFFu);
}

PhysicsWorld::Impl::~Impl() = default;

// ---- registration ---------------------------------------------------------------------------

void PhysicsWorld::Impl::AddCollider(Collider& c) {
  if (c.proxy_) return;
  auto p = std::make_unique<ColliderProxy>();
  p->collider = &c;
  p->id = c.id();
  p->index = colliders.size();
  c.proxy_ = p.get();
  toAttach.push_back(p.get());
  colliders.push_back(std::move(p));
  Flush();
}

void PhysicsWorld::Impl::RemoveCollider(Collider& c) {
  ColliderProxy* p = c.proxy_;
  if (!p) return;
  // Mute runs while the proxy still points at its collider. The proxy itself lives on until
  // FreePending, because this may be called during dispatch or a locked step, when solver objects
  // cannot be destroyed.
  Mute(*p);
  c.proxy_ = nullptr;
  p->collider = nullptr;
  collidersToFree.push_back(p);
  Flush();
}

void PhysicsWorld::Impl::AddBody(Rigidbody& rb) {
  if (rb.proxy_) return;
  auto bp = std::make_unique<BodyProxy>();
  bp->rb = &rb;
  bp->index = bodies.size();
  rb.proxy_ = bp.get();
  bodies.push_back(std::move(bp));
  // Colliders below join it (the body itself is made in Flush, before they attach).
  for (Collider* c : rb.gameObject().GetComponentsInChildren<Collider>())
    if (c->proxy_) toAttach.push_back(c->proxy_);
  Flush();
}

void PhysicsWorld::Impl::RemoveBody(Rigidbody& rb) {
  BodyProxy* bp = rb.proxy_;
  if (!bp) return;
  // Keep the motion in the component: Flush starts the next body with it, so disabling and
  // enabling a dynamic body does not stop it.
  if (bp->body) {
    const b2Vec2 v = bp->body->GetLinearVelocity();
    rb.velocity_ = Vec2(v.x, v.y);
    rb.angularVelocity_ = bp->body->GetAngularVelocity();
  }
  rb.proxy_ = nullptr;
  bp->rb = nullptr;
  bodiesToFree.push_back(bp);
  Flush();
}

void PhysicsWorld::Impl::AddMover(SweptMover& m) {
  if (m.proxy_) return;
  auto mp = std::make_unique<MoverProxy>();
  mp->mover = &m;
  mp->index = movers.size();
  m.proxy_ = mp.get();
  movers.push_back(std::move(mp));
  for (Collider* c : m.gameObject().GetComponentsInChildren<Collider>())
    if (c->proxy_) toAttach.push_back(c->proxy_);
  Flush();
}

void PhysicsWorld::Impl::RemoveMover(SweptMover& m) {
  MoverProxy* mp = m.proxy_;
  if (!mp) return;
  m.proxy_ = nullptr;
  mp->mover = nullptr;
  moversToFree.push_back(mp);
  Flush();
}

void PhysicsWorld::Impl::AddJoint(HingeJoint& h) {
  if (h.proxy_) return;
  auto jp = std::make_unique<JointProxy>();
  jp->hinge = &h;
  h.proxy_ = jp.get();
  joints.push_back(std::move(jp));
  Flush();
}

void PhysicsWorld::Impl::RemoveJoint(HingeJoint& h) {
  JointProxy* jp = h.proxy_;
  if (!jp) return;
  h.proxy_ = nullptr;
  jp->hinge = nullptr;
  jointsToFree.push_back(jp);
  Flush();
}

// ---- building ---------------------------------------------------------------------------

void PhysicsWorld::Impl::Flush() {
  // Callbacks may add and remove components, but Box2D forbids making or destroying objects while
  // it is locked. The requests stay queued, and the Flush at the start of FixedStep picks them up
  // at the latest.
  if (dispatching || world.IsLocked()) return;
  for (int guard = 0; guard < 8; ++guard) {
    FreePending();
    // Bodies first, so colliders find them.
    for (auto& bp : bodies) {
      if (!bp->rb || bp->body) continue;
      Rigidbody& rb = *bp->rb;
      const Pose pose = WorldPose(rb.transform());
      b2BodyDef def;
      def.type = rb.isKinematic() ? b2_kinematicBody : b2_dynamicBody;
      def.position.Set(pose.pos.x, pose.pos.y);
      def.angle = detail::AngleZ(pose.rot);
      if (!rb.isKinematic()) {
        def.linearVelocity.Set(rb.velocity_.x, rb.velocity_.y);
        def.angularVelocity = rb.angularVelocity_;
      }
      bp->body = world.CreateBody(&def);
      bp->pose = pose;
      bp->poseVersion = rb.transform().worldVersion();
      bp->writtenAngle = def.angle;
      ApplyBodySettings(*bp);
    }
    std::vector<ColliderProxy*> attach;
    attach.swap(toAttach);
    for (ColliderProxy* p : attach)
      if (p->collider) Attach(*p->collider);
    // Joints come last because they need their bodies; one that cannot be built yet is tried again
    // at later flushes.
    for (auto& jp : joints) TryBuildJoint(*jp);
    if (toAttach.empty() && collidersToFree.empty() && bodiesToFree.empty() && moversToFree.empty())
      break;
  }
}

// Frees in an order that keeps pointers valid: joints before bodies, and colliders before the
// movers and bodies whose lists name them. Spheres and colliders left by a freed mover or body go
// to toAttach, so the Attach loop in Flush finds them a new home.
void PhysicsWorld::Impl::FreePending() {
  for (JointProxy* jp : jointsToFree) {
    if (jp->joint) world.DestroyJoint(jp->joint);
    // An explicit DestroyJoint does not call SayGoodbye, so the pointer is cleared here.
    jp->joint = nullptr;
    auto it =
        std::find_if(joints.begin(), joints.end(), [&](const auto& u) { return u.get() == jp; });
    if (it != joints.end()) joints.erase(it);
  }
  jointsToFree.clear();
  for (ColliderProxy* p : collidersToFree) {
    Detach(*p);
    // Both queues hold bare pointers, so the proxy must leave them before SwapRemove destroys it.
    std::erase(toAttach, p);
    std::erase(fresh, p);
    SwapRemove(colliders, p);
  }
  collidersToFree.clear();
  for (MoverProxy* mp : moversToFree) {
    // Its spheres leave (exits sent) and join again as ordinary colliders.
    for (ColliderProxy* s : mp->spheres) {
      s->mover = nullptr;
      if (!s->collider) continue;
      Mute(*s);
      toAttach.push_back(s);
    }
    SwapRemove(movers, mp);
  }
  moversToFree.clear();
  for (BodyProxy* bp : bodiesToFree) {
    // Detach would erase from bp->colliders during this loop, so the fields are reset by hand and
    // the list is cleared afterwards.
    for (ColliderProxy* p : bp->colliders) {
      DestroyFixtures(*p, true);
      p->owner = nullptr;
      p->body = nullptr;
      if (p->collider) toAttach.push_back(p);
    }
    bp->colliders.clear();
    if (bp->body) world.DestroyBody(bp->body);  // its joints say goodbye
    SwapRemove(bodies, bp);
  }
  bodiesToFree.clear();
}

// Finds the home of a collider by walking up from its object: the nearest swept mover or built
// body wins, and a mover wins over a body on the same object. With neither, the collider gets a
// static body of its own. It may be called again for a collider already in place.
void PhysicsWorld::Impl::Attach(Collider& c) {
  ColliderProxy& p = *c.proxy_;
  GameObject& go = c.gameObject();
  // Leaving soon: stay out rather than build a static body for one call.
  if (!go.activeInHierarchy() || go.destroyMarked()) {
    Detach(p);
    return;
  }
  MoverProxy* mover = nullptr;
  BodyProxy* body = nullptr;
  // A mover or body on the object that wakes later in this activation (a bullet built sphere
  // first) takes the collider when it joins: a static body now would be made and dropped.
  const auto arriving = [](const Component* c) { return c && c->enabled() && !c->awoken(); };
  for (const GameObject* g = &go; g; g = g->parent()) {
    auto* m = g->GetComponent<SweptMover>();
    if (m && m->proxy_) {
      mover = m->proxy_;
      break;
    }
    auto* r = g->GetComponent<Rigidbody>();
    if (r && r->proxy_ && r->proxy_->body) {
      body = r->proxy_;
      break;
    }
    if (arriving(m) || arriving(r)) {
      Detach(p);
      return;
    }
  }
  const bool sphere = IsSphere(c);
  if (mover && !sphere) {
    log::Warning("Collider on '{}' is under a swept mover but is not a sphere; it is ignored.",
                 go.name);
  }
  // Already in the right home: keep the fixtures and with them the solver's contacts. `built` is
  // needed because a new proxy has no mover or owner either, which would look like a static
  // collider.
  const bool built = !p.fixtures.empty() || p.ownsBody || p.mover;
  if (built && p.mover == (sphere ? mover : nullptr) && p.owner == body && !(mover && !sphere))
    return;
  Detach(p);
  if (mover) {
    if (!sphere) return;
    p.mover = mover;
    mover->spheres.push_back(&p);
    return;
  }
  if (body) {
    p.owner = body;
    // BuildFixtures places the shapes relative to this body, so it must be set first; ApplyMass
    // follows because new fixtures change the centre of mass and inertia.
    p.body = body->body;
    body->colliders.push_back(&p);
    BuildFixtures(p);
    ApplyMass(*body);
    return;
  }
  const Pose pose = WorldPose(c.transform());
  b2BodyDef def;
  def.type = b2_staticBody;
  def.position.Set(pose.pos.x, pose.pos.y);
  def.angle = detail::AngleZ(pose.rot);
  p.body = world.CreateBody(&def);
  p.ownsBody = true;
  BuildFixtures(p);
}

void PhysicsWorld::Impl::Detach(ColliderProxy& p) {
  // Fixtures go first, so that ApplyMass below measures only what the owner has left.
  DestroyFixtures(p, true);
  if (p.owner) {
    std::erase(p.owner->colliders, &p);
    if (p.owner->body) ApplyMass(*p.owner);
    p.owner = nullptr;
  }
  if (p.mover) {
    std::erase(p.mover->spheres, &p);
    p.mover = nullptr;
  }
  p.body = nullptr;
}

void PhysicsWorld::Impl::BuildFixtures(ColliderProxy& p) {
  Collider& c = *p.collider;
  // These copies are what SyncCollider compares against to see which fields code has changed.
  p.collider->Describe(p.desc);
  p.pose = WorldPose(c.transform());
  p.poseVersion = c.transform().worldVersion();
  p.layer = c.gameObject().layer;
  p.trigger = c.isTrigger;
  p.material = c.material;
  // A field set right after the component was made must count in the next query, so SyncFresh
  // looks at this proxy again.
  fresh.push_back(&p);
  std::vector<std::unique_ptr<b2Shape>> shapes;
  detail::MakeShapes(p.desc, p.pose, p.body->GetTransform(), shapes);
  for (auto& sh : shapes) {
    b2FixtureDef fd;
    fd.shape = sh.get();
    fd.density = 1.0f;
    fd.friction = p.material.friction;
    fd.restitution = p.material.bounciness;
    fd.restitutionThreshold = owner.settings_.bounceThreshold;
    fd.isSensor = p.trigger;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(&p);
    // CreateFixture clones the shape, so `shapes` can go at the end of this function.
    p.fixtures.push_back(p.body->CreateFixture(&fd));
  }
  if (p.body->GetType() == b2_staticBody)
    for (b2Fixture* f : p.fixtures) sweepGrid.AddStill(f);
}

// Removes the fixtures, together with the body if the collider owns it. `quiet` keeps the solver's
// end-of-contact calls from counting as exits, as when a collider is rebuilt or changes its body.
void PhysicsWorld::Impl::DestroyFixtures(ColliderProxy& p, bool quiet) {
  if (p.body && p.body->GetType() == b2_staticBody)
    for (b2Fixture* f : p.fixtures) sweepGrid.RemoveStill(f);
  const bool had = !p.fixtures.empty() || p.ownsBody;
  if (!had) return;
  const bool wasSilent = silent;
  silent = quiet;
  if (p.ownsBody) {
    world.DestroyBody(p.body);
    p.body = nullptr;
    p.ownsBody = false;
  } else {
    for (b2Fixture* f : p.fixtures) p.body->DestroyFixture(f);
  }
  p.fixtures.clear();
  silent = wasSilent;
  if (quiet && p.collider) {
    // The solver's contacts of these fixtures are gone without an end; what still touches
    // begins again next step (no second enter), what does not is found by ScanReattached.
    ForgetSolverTouches(p);
    reattached.push_back(p.id);
  }
}

void PhysicsWorld::Impl::ForgetSolverTouches(ColliderProxy& p) {
  // No end is reported for these contacts, so a count left as it was would stay above zero after
  // the touch has gone. Records set to zero here are queued in mayForget.
  for (uint64_t key : p.recordKeys) {
    auto it = records.find(key);
    if (it == records.end() || it->second.fixtureTouches == 0) continue;
    it->second.fixtureTouches = 0;
    mayForget.push_back(key);
  }
}

void PhysicsWorld::Impl::RebuildQuietly(ColliderProxy& p) {
  // The owned body goes with its fixtures, so Attach makes both again; otherwise the fixtures are
  // replaced on the same body and its mass is worked out anew.
  if (p.ownsBody) {
    DestroyFixtures(p, true);
    Attach(*p.collider);
    return;
  }
  DestroyFixtures(p, true);
  BuildFixtures(p);
  if (p.owner) ApplyMass(*p.owner);
}

void PhysicsWorld::Impl::ApplyBodySettings(BodyProxy& bp) {
  Rigidbody& rb = *bp.rb;
  b2Body& b = *bp.body;
  const b2BodyType type = rb.isKinematic() ? b2_kinematicBody : b2_dynamicBody;
  if (b.GetType() != type) {
    // The solver drops and remakes the body's contacts: that is not an exit.
    silent = true;
    b.SetType(type);
    silent = false;
    for (ColliderProxy* p : bp.colliders) {
      ForgetSolverTouches(*p);
      reattached.push_back(p->id);
    }
    if (type == b2_kinematicBody) {
      b.SetLinearVelocity(b2Vec2_zero);
      b.SetAngularVelocity(0.0f);
    }
  }
  b.SetGravityScale(rb.useGravity() ? rb.gravityScale() : 0.0f);
  b.SetFixedRotation(rb.freezeRotation());
  b.SetLinearDamping(rb.drag());
  b.SetAngularDamping(rb.angularDrag());
  b.SetBullet(rb.continuous());
  b.SetAwake(true);
  // Last, because Box2D's SetType and SetFixedRotation recompute the mass from density and would
  // undo it.
  ApplyMass(bp);
}

// Gives the body the Rigidbody's mass while its shapes still decide the centre and the spread.
// Box2D first computes mass and inertia at density 1; the inertia is then scaled by the same
// factor as the mass. Shapes of mass 4 and inertia 2 on a Rigidbody of mass 2 give inertia 1.
// Without shapes that have mass the inertia is zero.
void PhysicsWorld::Impl::ApplyMass(BodyProxy& bp) {
  if (!bp.rb || !bp.body || bp.body->GetType() != b2_dynamicBody) return;
  bp.body->ResetMassData();
  b2MassData md;
  bp.body->GetMassData(&md);
  const float m = std::max(bp.rb->mass(), 1e-6f);
  if (md.mass > 0.0f) {
    md.I *= m / md.mass;
  } else {
    md.I = 0.0f;
  }
  md.mass = m;
  bp.body->SetMassData(&md);
}

// Builds the joint once both bodies exist and returns false if it must wait. Flush calls this for
// every joint, so `warned` limits the message to one per registration.
bool PhysicsWorld::Impl::TryBuildJoint(JointProxy& jp) {
  if (jp.joint || !jp.hinge || !jp.hinge->isActiveAndEnabled()) return false;
  HingeJoint& h = *jp.hinge;
  Rigidbody* self = h.gameObject().GetComponent<Rigidbody>();
  if (!self) {
    if (!jp.warned) log::Warning("HingeJoint on '{}' needs a Rigidbody.", h.gameObject().name);
    jp.warned = true;
    return false;
  }
  if (!self->proxy_ || !self->proxy_->body) return false;
  Rigidbody* other = h.connectedBody.get();
  b2Body* bodyB = self->proxy_->body;
  b2Body* bodyA = ground;
  if (other) {
    if (!other->proxy_ || !other->proxy_->body) return false;
    bodyA = other->proxy_->body;
  }
  const Vec3 worldAnchor = h.transform().TransformPoint(h.anchor);
  Vec3 worldConnected = worldAnchor;
  if (h.autoConfigureConnectedAnchor) {
    h.connectedAnchor = other ? other->transform().InverseTransformPoint(worldAnchor) : worldAnchor;
  } else {
    worldConnected =
        other ? other->transform().TransformPoint(h.connectedAnchor) : h.connectedAnchor;
  }
  b2RevoluteJointDef def;
  def.bodyA = bodyA;
  def.bodyB = bodyB;
  def.localAnchorA = bodyA->GetLocalPoint(b2Vec2(worldConnected.x, worldConnected.y));
  def.localAnchorB = bodyB->GetLocalPoint(b2Vec2(worldAnchor.x, worldAnchor.y));
  // The angle at this moment becomes zero for the limits. With A at 30 degrees and B at 75, the
  // reference is 45, so limits of -45 and 45 let B turn between 30 and 120 while A stays.
  def.referenceAngle = bodyB->GetAngle() - bodyA->GetAngle();
  def.enableLimit = h.useLimits;
  def.lowerAngle = std::min(h.minAngle, h.maxAngle) * b2_pi / 180.0f;
  def.upperAngle = std::max(h.minAngle, h.maxAngle) * b2_pi / 180.0f;
  def.collideConnected = h.enableCollision;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&jp);
  jp.joint = world.CreateJoint(&def);
  return true;
}

void PhysicsWorld::Impl::SayGoodbye(b2Joint* joint) {
  // A body of the joint left; the joint is made again when both are back.
  if (auto* jp = reinterpret_cast<JointProxy*>(joint->GetUserData().pointer)) jp->joint = nullptr;
}

// ---- the step ---------------------------------------------------------------------------

void PhysicsWorld::Impl::SyncCollider(ColliderProxy& p) {
  if (!p.collider || !p.body) return;
  Collider& c = *p.collider;
  const int layer = c.gameObject().layer;
  if (layer != p.layer) {
    p.layer = layer;
    for (b2Fixture* f : p.fixtures) f->Refilter();
  }
  if (c.isTrigger != p.trigger) {
    p.trigger = c.isTrigger;
    for (b2Fixture* f : p.fixtures) f->SetSensor(p.trigger);
  }
  if (c.material.friction != p.material.friction ||
      c.material.bounciness != p.material.bounciness) {
    for (b2Fixture* f : p.fixtures) {
      f->SetFriction(c.material.friction);
      f->SetRestitution(c.material.bounciness);
    }
  }
  p.material = c.material;
  detail::ShapeDesc d;
  c.Describe(d);
  // A Box2D fixture cannot take another shape, so a changed shape, or a changed scale further
  // down, means building the fixtures again.
  if (!d.SameAs(p.desc)) {
    RebuildQuietly(p);
    return;
  }
  // Most colliders stand still: their pose is composed again only when it may have changed.
  const uint64_t version = c.transform().worldVersion();
  if (version == p.poseVersion) return;
  const Pose pose = WorldPose(c.transform());
  if (pose.scale != p.pose.scale) {
    RebuildQuietly(p);
    return;
  }
  if (p.ownsBody && (pose.pos != p.pose.pos || pose.rot != p.pose.rot)) {
    p.body->SetTransform(b2Vec2(pose.pos.x, pose.pos.y), detail::AngleZ(pose.rot));
    if (p.body->GetType() == b2_staticBody)
      for (b2Fixture* f : p.fixtures) sweepGrid.AddStill(f);  // binned again where it is now
    p.pose = pose;
  }
  p.poseVersion = version;
}

void PhysicsWorld::Impl::SyncFresh() {
  if (fresh.empty() || dispatching || world.IsLocked()) return;
  std::vector<ColliderProxy*> list;
  // A rebuild inside SyncCollider pushes onto fresh, so the loop runs over a swapped copy.
  list.swap(fresh);
  for (ColliderProxy* p : list) SyncCollider(*p);
}

// Carries what code did to the transforms into the solver before a step. Dynamic bodies are
// teleported, and only when their transform changed, so the solver's own motion is left alone.
// Kinematic bodies get the velocity that brings them to their target in dt.
void PhysicsWorld::Impl::PushTransforms(float dt) {
  Transform::ReadScope scope;  // nothing here moves a transform
  fresh.clear();
  for (size_t i = 0; i < colliders.size(); ++i) SyncCollider(*colliders[i]);

  const float maxJump = b2_maxTranslation * static_cast<float>(owner.settings_.maxSubSteps);
  for (auto& up : bodies) {
    BodyProxy& bp = *up;
    if (!bp.rb || !bp.body) continue;
    b2Body& b = *bp.body;
    const uint64_t version = bp.rb->transform().worldVersion();
    const Pose pose = version == bp.poseVersion ? bp.pose : WorldPose(bp.rb->transform());
    bp.poseVersion = version;
    const bool moved =
        pose.pos.x != bp.pose.pos.x || pose.pos.y != bp.pose.pos.y || pose.rot != bp.pose.rot;
    if (b.GetType() == b2_dynamicBody) {
      if (moved) {
        const float a = detail::AngleZ(pose.rot);
        b.SetTransform(b2Vec2(pose.pos.x, pose.pos.y), a);
        b.SetAwake(true);
        bp.writtenAngle = a;
      }
      bp.pose = pose;
      continue;
    }
    // Kinematic: travel to where code put it, so joints and contacts see the motion.
    b2Vec2 target = b.GetPosition();
    float angle = b.GetAngle();
    if (moved) {
      target.Set(pose.pos.x, pose.pos.y);
      angle = detail::AngleZ(pose.rot);
    }
    if (bp.hasMoveTarget) target.Set(bp.moveTarget.x, bp.moveTarget.y);
    if (bp.hasMoveAngle) angle = bp.moveAngle;
    const b2Vec2 delta = target - b.GetPosition();
    // Too far for the sub-steps to cover, so the body is placed there at rest. With maxSubSteps at
    // 4 and 2 units per sub-step, a jump over 8 units is a teleport.
    if (delta.Length() > maxJump) {
      b.SetTransform(target, angle);
      b.SetLinearVelocity(b2Vec2_zero);
      b.SetAngularVelocity(0.0f);
    } else {
      b.SetLinearVelocity((1.0f / dt) * delta);
      b.SetAngularVelocity(WrapAngle(angle - b.GetAngle()) / dt);
    }
    bp.pose = pose;
  }
}

// Copies the solver's result to the transforms of awake dynamic bodies and of kinematic bodies
// that had a move target. Other kinematic bodies are skipped: their transform is where the target
// came from.
void PhysicsWorld::Impl::WriteBack() {
  for (auto& up : bodies) {
    BodyProxy& bp = *up;
    if (!bp.rb || !bp.body) continue;
    b2Body& b = *bp.body;
    const bool targeted = bp.hasMoveTarget || bp.hasMoveAngle;
    bp.hasMoveTarget = bp.hasMoveAngle = false;
    if (b.GetType() == b2_kinematicBody) {
      b.SetLinearVelocity(b2Vec2_zero);
      b.SetAngularVelocity(0.0f);
      if (!targeted) continue;
    } else if (!b.IsAwake()) {
      continue;
    }
    Transform& t = bp.rb->transform();
    const b2Vec2 p = b.GetPosition();
    t.SetPosition(Vec3(p.x, p.y, bp.pose.pos.z));
    const float a = b.GetAngle();
    // Only the turn since the last written angle is applied: from 0.2 to 0.5 radians is 0.3, about
    // 17.2 degrees. An unchanged angle leaves the rotation untouched, so rounding cannot build up.
    if (a != bp.writtenAngle) {
      // Turn about z only, keeping any tilt the object has.
      t.SetRotation(
          glm::normalize(QuatAboutZ((a - bp.writtenAngle) * 180.0f / b2_pi) * bp.pose.rot));
      bp.writtenAngle = a;
    }
    // Remember the pose just written, or the next PushTransforms would take it for a move by code,
    // and wake and reposition the body.
    bp.pose = WorldPose(t);
    bp.poseVersion = t.worldVersion();
  }
}

// Runs one step in a fixed order: queued changes, transforms in, solver, transforms out, then the
// trigger and mover passes that work outside the solver. A dt of zero or less still flushes the
// queues but moves nothing.
void PhysicsWorld::FixedStep(float dt) {
  Impl& im = *impl_;
  im.Flush();
  if (dt <= 0.0f) return;
  im.PushTransforms(dt);
  im.world.SetGravity(b2Vec2(settings_.gravityX, settings_.gravityY));

  // The solver moves a body at most 2 units and a quarter turn per step; faster bodies get
  // sub-steps, up to maxSubSteps.
  float need = 1.0f;
  for (auto& bp : im.bodies) {
    if (!bp->body || bp->body->GetType() == b2_staticBody) continue;
    const float move = bp->body->GetLinearVelocity().Length() * dt / (0.9f * b2_maxTranslation);
    const float turn = std::abs(bp->body->GetAngularVelocity()) * dt / (0.9f * b2_maxRotation);
    need = std::max({need, move, turn});
  }
  // For example, 300 units per second at dt 0.02 is 6 units; divided by 0.9 * 2 that is 3.33, so 4
  // sub-steps of 0.005 move the body 1.5 each. The 0.9 leaves a margin for speed gained during the
  // step.
  int steps = static_cast<int>(std::ceil(need));
  if (steps > settings_.maxSubSteps) {
    if (!im.subStepWarned) {
      log::Warning("A body moves {:.1f} units in one physics step; the solver slows it down.",
                   need * 0.9f * b2_maxTranslation);
    }
    im.subStepWarned = true;
    steps = std::max(1, settings_.maxSubSteps);
  }
  im.stepping = true;
  const float h = dt / static_cast<float>(steps);
  for (int i = 0; i < steps; ++i)
    im.world.Step(h, settings_.velocityIterations, settings_.positionIterations);
  im.world.ClearForces();
  im.stepping = false;

  im.WriteBack();
  if (!im.reattached.empty()) im.ScanReattached();
  im.KinematicTriggers();
  im.SweepMovers(dt);
}

void PhysicsWorld::AfterFixedStep() {
  // Kept apart from FixedStep, so the solver is unlocked and the transforms are written by the
  // time this runs.
  impl_->Dispatch();
}

}  // namespace af
