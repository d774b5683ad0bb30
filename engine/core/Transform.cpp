/*
 * Answers hierarchy questions through the owning GameObject and works out world placement on
 * demand from the local fields. World() brings the parent's cache up to date first, then rebuilds
 * its own if the local values, the parent or the parent's version differ. A rebuild takes a new
 * version, which makes the children rebuild when they are next read. The world setters write only
 * local fields, so the next read notices them like any other change.
 */
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cassert>
#include <cstring>

#include "engine/core/GameObject.h"

namespace af {

Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
  owner_->SetParent(parent ? &parent->gameObject() : nullptr, keepWorld);
}

int Transform::childCount() const {
  return static_cast<int>(owner_->children().size());
}

Transform* Transform::GetChild(int index) const {
  const auto& ch = owner_->children();
  if (index < 0 || index >= static_cast<int>(ch.size())) return nullptr;
  return &ch[index]->transform();
}

Transform* Transform::Find(std::string_view name) const {
  for (GameObject* c : owner_->children())
    if (c->name == name) return &c->transform();
  return nullptr;
}

Mat4 Transform::localMatrix() const {
  // A point is scaled first, then rotated, then moved: with scale 2, no rotation and position
  // (1,0,0), the point (1,0,0) lands at (3,0,0).
  Mat4 m = glm::translate(Mat4(1.0f), localPosition);
  m *= glm::mat4_cast(localRotation);
  return glm::scale(m, localScale);
}

namespace {
// Versions are unique across all transforms, so a parent replaced by a new object at the
// same address never passes for the old one. One thread runs the frame.
uint64_t gLastVersion = 0;
// Scope numbers are not reused, so a checkedIn left by an earlier scope cannot match a later one.
uint64_t gScopesOpened = 0;
uint64_t gOpenScope = 0;  // 0: none
}  // namespace

// Only the outermost scope sets and clears the number; a nested one ending early must not close it
// for the rest.
Transform::ReadScope::ReadScope() : outer_(gOpenScope == 0) {
  if (outer_) gOpenScope = ++gScopesOpened;
}

Transform::ReadScope::~ReadScope() {
  if (outer_) gOpenScope = 0;
}

bool Transform::SameLocals() const {
  // Bitwise: a value written back unchanged costs nothing, and NaN equals itself.
  return std::memcmp(&localPosition, &cache_.localPosition, sizeof(Vec3)) == 0 &&
         std::memcmp(&localRotation, &cache_.localRotation, sizeof(Quat)) == 0 &&
         std::memcmp(&localScale, &cache_.localScale, sizeof(Vec3)) == 0;
}

const Transform::Cache& Transform::World() const {
  Cache& c = cache_;
  // Later reads in the same scope return here without walking the parents. With assertions
  // compiled out, a local value written meanwhile goes unnoticed until the scope ends.
  if (gOpenScope != 0 && c.checkedIn == gOpenScope) {
    assert(SameLocals() && "A transform was written inside a Transform::ReadScope.");
    return c;
  }
  const Transform* p = parent();
  const Cache* pc = p ? &p->World() : nullptr;
  // Made versions start at 1, so 0 can stand for having no parent.
  const uint64_t pv = pc ? pc->version : 0;
  if (c.version == 0 || c.parent != p || c.parentVersion != pv || !SameLocals()) {
    // The same arithmetic as walking the chain each time, so results do not move by a bit.
    const Mat4 local = localMatrix();
    if (pc) {
      c.matrix = pc->matrix * local;
      c.position = Vec3(pc->matrix * Vec4(localPosition, 1.0f));
      c.rotation = pc->rotation * localRotation;
      c.scale = pc->scale * localScale;
    } else {
      c.matrix = local;
      c.position = localPosition;
      c.rotation = localRotation;
      c.scale = localScale;
    }
    c.localPosition = localPosition;
    c.localRotation = localRotation;
    c.localScale = localScale;
    c.parent = p;
    c.parentVersion = pv;
    // Say a parent goes from version 5 to 9: a child with parentVersion 5 sees the difference,
    // rebuilds and takes 10.
    c.version = ++gLastVersion;
    // The inverse is costly and often not needed, so it is only marked stale here and made by
    // worldToLocalMatrix.
    c.inverseValid = false;
  }
  c.checkedIn = gOpenScope;
  return c;
}

const Mat4& Transform::worldToLocalMatrix() const {
  const Cache& c = World();
  if (!c.inverseValid) {
    cache_.inverse = glm::inverse(c.matrix);
    cache_.inverseValid = true;
  }
  return cache_.inverse;
}

void Transform::SetPosition(const Vec3& world) {
  const Transform* p = parent();
  localPosition = p ? p->InverseTransformPoint(world) : world;
}

void Transform::SetRotation(const Quat& world) {
  const Transform* p = parent();
  // Undoes the parent's rotation: under a parent turned 90 degrees about Y, a world turn of 120
  // about Y is stored as 30. Normalizing keeps rounding errors from building up over repeated
  // writes.
  localRotation = p ? glm::normalize(glm::inverse(p->rotation()) * world) : world;
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
  return Vec3(localToWorldMatrix() * Vec4(local, 1.0f));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
  return Vec3(worldToLocalMatrix() * Vec4(world, 1.0f));
}

}  // namespace af
