#pragma once
// Placement of a GameObject: local position, rotation and scale under its parent.
//
// The world placement is cached. Every read checks the local values and the parent chain
// against what the cache was made from and recomputes only what changed, so the local fields
// stay plain fields that code may write at any time.
#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"

namespace af {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Transform* parent() const;
  // keepWorld: the object stays where it is in the world; otherwise its local values stay.
  void SetParent(Transform* parent, bool keepWorld = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  // Direct child with this name, or null.
  Transform* Find(std::string_view name) const;

  Vec3 localPosition{0.0f};
  Quat localRotation = QuatIdentity();
  Vec3 localScale{1.0f};

  Vec3 localEulerAngles() const { return EulerFromQuat(localRotation); }
  void SetLocalEulerAngles(const Vec3& deg) { localRotation = QuatFromEuler(deg); }

  Mat4 localMatrix() const;
  const Mat4& localToWorldMatrix() const { return World().matrix; }
  const Mat4& worldToLocalMatrix() const;

  // Changes whenever the world placement may have changed (never 0): readers that keep
  // something made from the placement compare it to know when to make it again.
  uint64_t worldVersion() const { return World().version; }

  // While one is alive, no transform may be written: each one's cache is then checked at most
  // once, so a pass over many objects under the same parents walks each chain once. Nested
  // scopes share the outer one.
  class ReadScope {
   public:
    ReadScope();
    ~ReadScope();
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;

   private:
    bool outer_;
  };

  Vec3 position() const { return World().position; }
  void SetPosition(const Vec3& world);
  Quat rotation() const { return World().rotation; }
  void SetRotation(const Quat& world);
  Vec3 eulerAngles() const { return EulerFromQuat(rotation()); }
  void SetEulerAngles(const Vec3& deg) { SetRotation(QuatFromEuler(deg)); }
  // World scale ignoring shear, as the product of the scales up the chain.
  Vec3 lossyScale() const { return World().scale; }

  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 InverseTransformPoint(const Vec3& world) const;
  Vec3 TransformDirection(const Vec3& local) const { return rotation() * local; }

  Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
  Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }

  void Translate(const Vec3& worldDelta) { SetPosition(position() + worldDelta); }

 private:
  struct Cache {
    Mat4 matrix{1.0f};
    Mat4 inverse{1.0f};
    Vec3 position{0.0f};
    Quat rotation = QuatIdentity();
    Vec3 scale{1.0f};
    // What it was made from.
    Vec3 localPosition{0.0f};
    Quat localRotation = QuatIdentity();
    Vec3 localScale{1.0f};
    const Transform* parent = nullptr;
    uint64_t parentVersion = 0;
    uint64_t version = 0;    // 0: never made
    uint64_t checkedIn = 0;  // the read scope it was last checked in
    bool inverseValid = false;
  };
  const Cache& World() const;
  bool SameLocals() const;

  GameObject* owner_;
  mutable Cache cache_;
};

}  // namespace af
