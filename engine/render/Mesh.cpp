/*
 * Builds 2D meshes from an outline or as a regular grid. Polygon takes its triangles from
 * Triangulate, which cuts off one convex corner (an ear) at a time until three points remain. Both
 * builders run uv from the top-left corner down, and triangles come out counter-clockwise with y
 * up.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace af {

namespace {
// Twice the signed area of o, a, b: positive for a left turn.
float Cross(Vec2 o, Vec2 a, Vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  const float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
  // Needs a counter-clockwise triangle; points on an edge count as inside and so block an ear.
  return d1 >= 0 && d2 >= 0 && d3 >= 0;
}
}  // namespace

std::vector<int> Triangulate(std::span<const Vec2> pts) {
  std::vector<int> out;
  const int n = static_cast<int>(pts.size());
  if (n < 3) return out;
  float area = 0;
  // Sums to twice the signed area, whose sign gives the winding.
  for (int i = 0; i < n; ++i) area += Cross({0, 0}, pts[i], pts[(i + 1) % n]);
  if (std::abs(area) < 1e-12f) return out;
  // Work counter-clockwise.
  std::vector<int> idx(n);
  for (int i = 0; i < n; ++i) idx[i] = area > 0 ? i : n - 1 - i;
  int guard = 0;
  // Each pass removes one index or stops. The unit square from (0, 0) counter-clockwise first
  // yields 3 0 1, then 1 2 3 after the loop.
  while (idx.size() > 3 && guard < n * n) {
    ++guard;
    bool clipped = false;
    const int m = static_cast<int>(idx.size());
    for (int i = 0; i < m; ++i) {
      const int ia = idx[(i + m - 1) % m], ib = idx[i], ic = idx[(i + 1) % m];
      const Vec2 a = pts[ia], b = pts[ib], c = pts[ic];
      if (Cross(a, b, c) <= 1e-12f) continue;  // reflex or collinear corner
      bool empty = true;
      for (int j = 0; j < m && empty; ++j) {
        const int k = idx[j];
        if (k == ia || k == ib || k == ic) continue;
        if (InTriangle(pts[k], a, b, c)) empty = false;
      }
      if (!empty) continue;
      out.insert(out.end(), {ia, ib, ic});
      idx.erase(idx.begin() + i);
      clipped = true;
      // The erase made m and the positions stale, so the search starts over.
      break;
    }
    if (!clipped) {
      // Numerically stuck (near-degenerate input): drop a collinear point or stop.
      bool removed = false;
      for (int i = 0; i < m && !removed; ++i) {
        const Vec2 a = pts[idx[(i + m - 1) % m]], b = pts[idx[i]], c = pts[idx[(i + 1) % m]];
        if (std::abs(Cross(a, b, c)) <= 1e-12f) {
          // A collinear point spans no area, so dropping it needs no triangle.
          idx.erase(idx.begin() + i);
          removed = true;
        }
      }
      if (!removed) break;
    }
  }
  if (idx.size() == 3 && Cross(pts[idx[0]], pts[idx[1]], pts[idx[2]]) > 0)
    out.insert(out.end(), {idx[0], idx[1], idx[2]});
  return out;
}

std::shared_ptr<Mesh> Mesh::Polygon(std::span<const Vec2> outline) {
  auto m = std::make_shared<Mesh>();
  m->vertices.assign(outline.begin(), outline.end());
  m->triangles = Triangulate(outline);
  if (outline.empty()) return m;
  Vec2 lo = outline[0], hi = outline[0];
  for (Vec2 p : outline) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // The floor keeps a flat outline from dividing by zero.
  const Vec2 size = glm::max(hi - lo, Vec2(1e-6f));
  for (Vec2 p : outline) m->uv.push_back({(p.x - lo.x) / size.x, (hi.y - p.y) / size.y});
  return m;
}

std::shared_ptr<Mesh> Mesh::Grid(float w, float h, int cols, int rows) {
  auto m = std::make_shared<Mesh>();
  cols = std::max(cols, 1);
  rows = std::max(rows, 1);
  for (int r = 0; r <= rows; ++r)
    for (int c = 0; c <= cols; ++c) {
      const float u = static_cast<float>(c) / cols, v = static_cast<float>(r) / rows;
      m->vertices.push_back({-w * 0.5f + u * w, h * 0.5f - v * h});
      m->uv.push_back({u, v});
    }
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      // Rows hold cols + 1 vertices. With cols = 2 and rows = 1 the second cell has i = 1 and
      // gives 1 4 5 and 1 5 2.
      const int i = r * (cols + 1) + c;
      m->triangles.insert(m->triangles.end(),
                          {i, i + cols + 1, i + cols + 2, i, i + cols + 2, i + 1});
    }
  return m;
}

}  // namespace af
