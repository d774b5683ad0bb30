#pragma once
// Outlines made safe for the solver, which aborts on a polygon of more than 8 points, with
// points on one line, or with points closer than its weld distance. Pure geometry.
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace af::polygon {

constexpr int kMaxVertices = 8;

// Counter-clockwise, without repeated points (closer than minEdge, also across the end) and
// without points on the line of their neighbours. Fewer than 3 points left: empty.
std::vector<Vec2> Clean(std::span<const Vec2> outline, float minEdge);
// A clean counter-clockwise outline whose every corner turns left.
bool IsConvex(std::span<const Vec2> ccw);
// What the solver accepts: 3..8 points, counter-clockwise, strictly convex, every edge at
// least minEdge long and an area above minEdge squared.
bool IsValidPiece(std::span<const Vec2> piece, float minEdge);
// Convex pieces of at most 8 points that cover the outline: a convex outline is cut into
// fans; a concave one into triangles. Pieces that would be invalid are left out. A crossing
// outline falls back to its convex hull.
std::vector<std::vector<Vec2>> Split(std::span<const Vec2> outline, float minEdge);
std::vector<Vec2> ConvexHull(std::span<const Vec2> points);

}  // namespace af::polygon
