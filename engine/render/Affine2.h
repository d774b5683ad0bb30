#pragma once
// A 2D affine map (rotation, scale, shear, translation): world or canvas units to pixels.
#include "engine/core/Math.h"

namespace af {

struct Affine2 {
  // x' = a x + c y + tx,  y' = b x + d y + ty
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // (this * o) applies o first.
  Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Affine2 Inverse() const {
    const float det = a * d - b * c;
    if (det == 0.0f) return {0, 0, 0, 0, 0, 0};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  static Affine2 Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Affine2 Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  static Affine2 Rotate(float radians);
  // The x-y part of a 4x4 transform (drops z).
  static Affine2 FromMatrix(const Mat4& m) {
    return {m[0][0], m[0][1], m[1][0], m[1][1], m[3][0], m[3][1]};
  }
};

}  // namespace af
