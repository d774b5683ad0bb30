#pragma once
// Vector types of the platform (glm) and the colour type. World units: x right, y up.
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace af {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// RGBA, each channel 0..1.
struct Color {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
  bool operator==(const Color&) const = default;
  static Color Lerp(const Color& x, const Color& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
  }
};

inline Quat QuatIdentity() {
  return Quat(1.0f, 0.0f, 0.0f, 0.0f);
}
// Rotation from Euler angles in degrees, applied z, then x, then y.
Quat QuatFromEuler(const Vec3& degrees);
Vec3 EulerFromQuat(const Quat& q);
// Rotation about the z axis in degrees: most of the game turns in the x-y plane.
inline Quat QuatAboutZ(float degrees) {
  return QuatFromEuler(Vec3(0.0f, 0.0f, degrees));
}

}  // namespace af
