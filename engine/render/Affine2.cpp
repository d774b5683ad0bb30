/*
 * Builds rotation maps; a quarter turn sends (1, 0) to about (0, 1).
 */
#include "engine/render/Affine2.h"

#include <cmath>

namespace af {

Affine2 Affine2::Rotate(float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  return {c, s, -s, c, 0, 0};
}

}  // namespace af
