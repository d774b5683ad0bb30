/*
 * Turns a loose outline into small convex polygons for the solver. Split drives the work: Clean
 * drops bad points and fixes the winding, a crossing outline is replaced by its hull, then a
 * convex result is cut into fans and a concave one goes through ear clipping. IsValidPiece filters
 * what comes out. The helpers share one sign convention, a positive cross product being a left
 * turn, so the later steps rely on Clean having made the outline counter-clockwise.
 */
#include "engine/physics/Polygon.h"

#include <algorithm>
#include <cmath>

namespace af::polygon {
namespace {

float Cross(const Vec2& a, const Vec2& b) {
  return a.x * b.y - a.y * b.x;
}

float SignedArea(std::span<const Vec2> p) {
  float a = 0.0f;
  for (size_t i = 0; i < p.size(); ++i) a += Cross(p[i], p[(i + 1) % p.size()]);
  return 0.5f * a;
}

// The turn at b is this far from straight, relative to the edge lengths (sine of the angle).
float Turn(const Vec2& a, const Vec2& b, const Vec2& c) {
  const Vec2 e1 = b - a, e2 = c - b;
  const float l = glm::length(e1) * glm::length(e2);
  // An edge of zero length gives 0, so a repeated point counts as straight and nothing is divided
  // by zero.
  return l > 0.0f ? Cross(e1, e2) / l : 0.0f;
}

constexpr float kStraight = 1e-3f;  // sine of about 0.06 degrees

// Needs a, b, c counter-clockwise. Points on an edge count as inside, so a corner that touches a
// candidate ear blocks it.
bool PointInTriangle(const Vec2& p, const Vec2& a, const Vec2& b, const Vec2& c) {
  return Cross(b - a, p - a) >= 0.0f && Cross(c - b, p - b) >= 0.0f && Cross(a - c, p - c) >= 0.0f;
}

// True only when each segment's ends lie strictly on opposite sides of the other; touching or
// overlapping segments give a zero and do not count.
bool SegmentsCross(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d) {
  const float d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
  const float d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
  return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 &&
         d4 != 0;
}

bool SelfCrossing(std::span<const Vec2> p) {
  const size_t n = p.size();
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // neighbours across the end
      if (SegmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return true;
    }
  return false;
}

// Ear clipping of a clean counter-clockwise outline.
std::vector<std::vector<Vec2>> Triangulate(std::vector<Vec2> p) {
  std::vector<std::vector<Vec2>> out;
  size_t guard = p.size() * p.size() + 8;
  // Each pass clips one ear or stops: 5 points take two clips, and the last 3 form the third
  // triangle.
  while (p.size() > 3 && guard-- > 0) {
    const size_t n = p.size();
    bool clipped = false;
    for (size_t i = 0; i < n; ++i) {
      const Vec2& a = p[(i + n - 1) % n];
      const Vec2& b = p[i];
      const Vec2& c = p[(i + 1) % n];
      if (Cross(b - a, c - b) <= 0.0f) continue;  // reflex corner
      bool empty = true;
      for (size_t k = 0; k < n && empty; ++k) {
        if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
        if (PointInTriangle(p[k], a, b, c)) empty = false;
      }
      if (!empty) continue;
      // Copied before the erase, because a, b and c refer into p.
      out.push_back({a, b, c});
      p.erase(p.begin() + static_cast<long>(i));
      clipped = true;
      break;
    }
    if (!clipped) break;
  }
  if (p.size() == 3) out.push_back(p);
  return out;
}

}  // namespace

std::vector<Vec2> Clean(std::span<const Vec2> outline, float minEdge) {
  std::vector<Vec2> p;
  p.reserve(outline.size());
  for (const Vec2& v : outline)
    if (std::isfinite(v.x) && std::isfinite(v.y)) p.push_back(v);
  bool changed = true;
  // Removing a point gives its neighbours new edges, so passes repeat until one changes nothing.
  while (changed && p.size() >= 3) {
    changed = false;
    for (size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
      const size_t n = p.size();
      const Vec2& prev = p[(i + n - 1) % n];
      const Vec2& next = p[(i + 1) % n];
      if (glm::length(p[i] - prev) < minEdge || std::abs(Turn(prev, p[i], next)) < kStraight) {
        p.erase(p.begin() + static_cast<long>(i));
        changed = true;
        // Stay on this index, which now holds the next point. At 0 the unsigned value wraps and
        // the loop's ++i brings it back.
        --i;
      }
    }
  }
  if (p.size() < 3) return {};
  if (SignedArea(p) < 0.0f) std::reverse(p.begin(), p.end());
  return p;
}

// Looks at corners only: a five-pointed star drawn in one stroke passes, so crossings must be
// ruled out first, as Split does.
bool IsConvex(std::span<const Vec2> p) {
  const size_t n = p.size();
  if (n < 3) return false;
  for (size_t i = 0; i < n; ++i)
    if (Turn(p[(i + n - 1) % n], p[i], p[(i + 1) % n]) <= kStraight) return false;
  return true;
}

bool IsValidPiece(std::span<const Vec2> p, float minEdge) {
  if (p.size() < 3 || p.size() > static_cast<size_t>(kMaxVertices)) return false;
  for (size_t i = 0; i < p.size(); ++i)
    for (size_t j = i + 1; j < p.size(); ++j)
      if (glm::length(p[i] - p[j]) < minEdge) return false;
  return IsConvex(p) && SignedArea(p) > minEdge * minEdge;
}

std::vector<Vec2> ConvexHull(std::span<const Vec2> points) {
  std::vector<Vec2> pts(points.begin(), points.end());
  std::sort(pts.begin(), pts.end(),
            [](const Vec2& a, const Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (pts.size() < 3) return pts;
  std::vector<Vec2> h(2 * pts.size());
  size_t k = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && Cross(h[k - 1] - h[k - 2], pts[i] - h[k - 2]) <= 0.0f) --k;
    h[k++] = pts[i];
  }
  // The second pass runs right to left for the upper chain; t keeps it from popping the finished
  // lower one. It ends on the starting point again, hence the resize to k - 1.
  for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && Cross(h[k - 1] - h[k - 2], pts[i - 1] - h[k - 2]) <= 0.0f) --k;
    h[k++] = pts[i - 1];
  }
  h.resize(k - 1);
  return h;
}

std::vector<std::vector<Vec2>> Split(std::span<const Vec2> outline, float minEdge) {
  std::vector<Vec2> p = Clean(outline, minEdge);
  if (p.empty()) return {};
  std::vector<std::vector<Vec2>> pieces;
  if (SelfCrossing(p)) p = Clean(ConvexHull(p), minEdge);
  if (IsConvex(p)) {
    // Fans from the first point: {p0, pi .. pj}, at most 8 points each.
    for (size_t i = 1; i + 1 < p.size();) {
      // With 10 points the first piece is p0, p1..p7 and the second p0, p7..p9; they share the
      // edge p0-p7, so no gap opens.
      const size_t j = std::min(i + kMaxVertices - 2, p.size() - 1);
      std::vector<Vec2> piece{p[0]};
      piece.insert(piece.end(), p.begin() + static_cast<long>(i),
                   p.begin() + static_cast<long>(j) + 1);
      pieces.push_back(std::move(piece));
      i = j;
    }
  } else {
    pieces = Triangulate(p);
  }
  std::erase_if(pieces, [&](const std::vector<Vec2>& q) { return !IsValidPiece(q, minEdge); });
  return pieces;
}

}  // namespace af::polygon
