#pragma once
// Placement of a GameObject: local position, rotation and scale under its parent.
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
  Mat4 localToWorldMatrix() const;
  Mat4 worldToLocalMatrix() const;

  Vec3 position() const;
  void SetPosition(const Vec3& world);
  Quat rotation() const;
  void SetRotation(const Quat& world);
  Vec3 eulerAngles() const { return EulerFromQuat(rotation()); }
  void SetEulerAngles(const Vec3& deg) { SetRotation(QuatFromEuler(deg)); }
  // World scale ignoring shear, as the product of the scales up the chain.
  Vec3 lossyScale() const;

  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 InverseTransformPoint(const Vec3& world) const;
  Vec3 TransformDirection(const Vec3& local) const { return rotation() * local; }

  Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
  Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }

  void Translate(const Vec3& worldDelta) { SetPosition(position() + worldDelta); }

 private:
  GameObject* owner_;
};

}  // namespace af
