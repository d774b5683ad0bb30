/*
 * Converts between Euler angles in degrees and quaternions, using the same y * x * z order both
 * ways.
 */
#include "engine/core/Math.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace af {

Quat QuatFromEuler(const Vec3& d) {
  const Vec3 r = glm::radians(d);
  const Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
  const Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
  const Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
  return qy * qx * qz;
}

Vec3 EulerFromQuat(const Quat& q) {
  // Inverse of y * x * z: read the angles back from the rotation matrix.
  const glm::mat3 m = glm::mat3_cast(q);
  const float sx = -m[2][1];
  float x, y, z;
  if (std::fabs(sx) < 0.9999f) {
    x = std::asin(sx);
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Near x = +-90 degrees, y and z turn about the same axis, so y takes both: (90, 30, 10) reads
    // back as (90, 20, 0).
    x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  Vec3 deg = glm::degrees(Vec3(x, y, z));
  for (int i = 0; i < 3; ++i) {
    if (deg[i] < 0.0f) deg[i] += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which becomes 0.
    if (deg[i] >= 360.0f) deg[i] -= 360.0f;
  }
  return deg;
}

}  // namespace af
