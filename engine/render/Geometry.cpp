#include "engine/render/Geometry.h"

#include <algorithm>
#include <cmath>

namespace af {

namespace {

Vertex Mix(const Vertex& a, const Vertex& b, float t) {
  return {a.position + (b.position - a.position) * t, Color::Lerp(a.color, b.color, t),
          a.uv + (b.uv - a.uv) * t};
}

// Keeps the part of a convex polygon where uv[axis] * side >= bound * side.
void ClipPolygon(const std::vector<Vertex>& in, int axis, float bound, float side,
                 std::vector<Vertex>& out) {
  out.clear();
  const size_t n = in.size();
  for (size_t i = 0; i < n; ++i) {
    const Vertex& a = in[i];
    const Vertex& b = in[(i + 1) % n];
    const float da = (a.uv[axis] - bound) * side, db = (b.uv[axis] - bound) * side;
    if (da >= 0) out.push_back(a);
    if ((da >= 0) != (db >= 0)) out.push_back(Mix(a, b, da / (da - db)));
  }
}

// Whether d completes the parallelogram a b c d in position, uv and colour: then the quad's
// values are one affine map, and cutting it whole draws what its two triangles draw.
bool IsFlatQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  auto rgba = [](const Color& k) { return Vec4(k.r, k.g, k.b, k.a); };
  auto flat = [](auto pa, auto pb, auto pc, auto pd, float eps) {
    const auto gap = glm::abs(pa + pc - pb - pd);
    const auto size = glm::abs(pa) + glm::abs(pc) + 1.0f;
    return glm::all(glm::lessThanEqual(gap, size * eps));
  };
  return flat(a.position, b.position, c.position, d.position, 1e-5f) &&
         flat(a.uv, b.uv, c.uv, d.uv, 1e-5f) &&
         flat(rgba(a.color), rgba(b.color), rgba(c.color), rgba(d.color), 1e-3f);
}

Vec2 Clamp01(Vec2 uv) {
  return glm::clamp(uv, Vec2(0.0f), Vec2(1.0f));
}

}  // namespace

bool FitUvToTexture(std::span<const Vertex> v, std::span<const int> indices, bool repeat,
                    std::vector<Vertex>& outV, std::vector<int>& outI) {
  const bool inside = std::all_of(v.begin(), v.end(), [](const Vertex& x) {
    return x.uv.x >= 0.0f && x.uv.x <= 1.0f && x.uv.y >= 0.0f && x.uv.y <= 1.0f;
  });
  if (inside) return false;
  const int n = static_cast<int>(v.size());
  if (!repeat) {
    const int base = static_cast<int>(outV.size());
    for (const Vertex& x : v) outV.push_back({x.position, x.color, Clamp01(x.uv)});
    for (int i : indices) outI.push_back(base + i);
    return true;
  }
  // Kept between calls: the batcher fits every textured renderer of every frame.
  static thread_local std::vector<Vertex> shape, poly, cut;
  auto valid = [n](int i) { return i >= 0 && i < n; };
  auto emit = [&](const std::vector<Vertex>& piece, Vec2 shift) {
    const int base = static_cast<int>(outV.size());
    for (const Vertex& x : piece) outV.push_back({x.position, x.color, Clamp01(x.uv - shift)});
    for (int k = 1; k + 1 < static_cast<int>(piece.size()); ++k)
      outI.insert(outI.end(), {base, base + k, base + k + 1});
  };
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    const int ia = indices[t], ib = indices[t + 1], ic = indices[t + 2];
    if (!valid(ia) || !valid(ib) || !valid(ic)) continue;
    shape.assign({v[ia], v[ib], v[ic]});
    // Two triangles (a b c) (a c d) of one flat quad are cut as the quad, so its pieces stay
    // quads (the software device blits those whole).
    if (t + 5 < indices.size() && indices[t + 3] == ia && indices[t + 4] == ic &&
        valid(indices[t + 5]) && IsFlatQuad(v[ia], v[ib], v[ic], v[indices[t + 5]])) {
      shape.push_back(v[indices[t + 5]]);
      t += 3;
    }
    Vec2 lo = shape[0].uv, hi = shape[0].uv;
    for (const Vertex& x : shape) {
      lo = glm::min(lo, x.uv);
      hi = glm::max(hi, x.uv);
    }
    if (!std::isfinite(lo.x) || !std::isfinite(lo.y) || !std::isfinite(hi.x) ||
        !std::isfinite(hi.y))
      continue;
    // Cells [k, k + 1] the shape touches; a corner on a whole number stays in one cell.
    const int u0 = static_cast<int>(std::floor(lo.x)), v0 = static_cast<int>(std::floor(lo.y));
    const int u1 = std::max(u0, static_cast<int>(std::ceil(hi.x)) - 1);
    const int v1 = std::max(v0, static_cast<int>(std::ceil(hi.y)) - 1);
    // A texture repeated thousands of times over one shape is noise, not tiling: clamp it.
    if (static_cast<long long>(u1 - u0 + 1) * (v1 - v0 + 1) > 4096) {
      emit(shape, Vec2(0.0f));
      continue;
    }
    for (int cu = u0; cu <= u1; ++cu)
      for (int cv = v0; cv <= v1; ++cv) {
        poly = shape;
        if (u1 > u0) {
          ClipPolygon(poly, 0, static_cast<float>(cu), 1.0f, cut);
          ClipPolygon(cut, 0, static_cast<float>(cu + 1), -1.0f, poly);
        }
        if (v1 > v0) {
          ClipPolygon(poly, 1, static_cast<float>(cv), 1.0f, cut);
          ClipPolygon(cut, 1, static_cast<float>(cv + 1), -1.0f, poly);
        }
        if (poly.size() >= 3) emit(poly, Vec2(static_cast<float>(cu), static_cast<float>(cv)));
      }
  }
  return true;
}

void GeometryBuilder::AddQuad(const Vec2 corners[4], const Color& c, Vec2 uvMin, Vec2 uvMax) {
  const int i0 = AddVertex(corners[0], c, {uvMin.x, uvMax.y});
  const int i1 = AddVertex(corners[1], c, {uvMax.x, uvMax.y});
  const int i2 = AddVertex(corners[2], c, {uvMax.x, uvMin.y});
  const int i3 = AddVertex(corners[3], c, {uvMin.x, uvMin.y});
  AddTriangle(i0, i1, i2);
  AddTriangle(i0, i2, i3);
}

}  // namespace af
