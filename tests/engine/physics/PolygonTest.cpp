// Outlines made safe for the solver, and polygon colliders built from unsafe ones.
#include <cmath>

#include "engine/physics/Polygon.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace af::test {
namespace {

// Shoelace formula with a sign: counter-clockwise outlines give a positive area and clockwise ones
// a negative area. The modulo joins the last point to the first, so the outline must not repeat
// its start.
float Area(const std::vector<Vec2>& p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vec2 &u = p[i], &v = p[(i + 1) % p.size()];
    a += u.x * v.y - u.y * v.x;
  }
  return 0.5f * a;
}

// The points run counter-clockwise from (r, 0), and the first is not repeated at the end. For 16
// points and radius 1 the area is 8 x sin(22.5 degrees), about 3.06.
std::vector<Vec2> Circle(int n, float r) {
  std::vector<Vec2> p;
  for (int i = 0; i < n; ++i) {
    const float a = 6.2831853f * i / n;
    p.emplace_back(r * std::cos(a), r * std::sin(a));
  }
  return p;
}

// Cleaning drops repeats and points on straight edges, so the square goes from 6 points to 4,
// while the L shape keeps all 6 corners.
TEST(PolygonSplit, PiecesAreValidAndCoverTheOutline) {
  struct Case {
    const char* what;
    std::vector<Vec2> outline;
    float area;  // expected total, 0 for no pieces
    size_t cleanCount;
  } cases[] = {
      {"16-gon", Circle(16, 1), std::abs(Area(Circle(16, 1))), 16},
      {"square with points on its edges", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {1, 2}, {0, 2}}, 4, 4},
      {"clockwise with a repeated point", {{0, 0}, {0, 1}, {0, 1}, {1, 1}, {1, 0}}, 1, 4},
      {"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3, 6},
      {"all on one line", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, 0, 0},
      {"two points", {{0, 0}, {1, 1}}, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(polygon::Clean(c.outline, 0.01f).size(), c.cleanCount);
    const auto pieces = polygon::Split(c.outline, 0.01f);
    float total = 0;
    for (const auto& piece : pieces) {
      EXPECT_TRUE(polygon::IsValidPiece(piece, 0.01f));
      EXPECT_LE(piece.size(), 8u);
      total += Area(piece);
    }
    // The sum is signed, so a clockwise piece would lower it. The pieces must be counter-clockwise
    // even when the outline was not.
    EXPECT_NEAR(total, c.area, 1e-3f);
  }
}

// The two diagonals cross at (1, 1) and the signed area of this outline is 0. The hull is the full
// 2 x 2 square, hence one piece of area 4.
TEST(PolygonSplit, CrossingOutlineFallsBackToItsHull) {
  const std::vector<Vec2> bowtie{{0, 0}, {2, 2}, {2, 0}, {0, 2}};
  const auto pieces = polygon::Split(bowtie, 0.01f);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_NEAR(Area(pieces[0]), 4.0f, 1e-4f);
}

TEST_F(PhysicsFixture, PolygonColliderFromAnOutlineTheSolverWouldRejectHoldsABall) {
  GameObject* ground = Make("ground");
  auto* poly = ground->AddComponent<PolygonCollider>();
  std::vector<Vec2> outline = Circle(24, 1.0f);                  // 24 points
  outline.insert(outline.begin() + 3, outline[3]);               // a repeat
  outline.push_back((outline.back() + outline.front()) * 0.5f);  // a point on an edge
  poly->SetPoints(outline);
  GameObject* ball = Ball("ball", {0, 2}, 0.2f);
  Steps(100);
  // The circle has a corner at (0, 1), so the ball rests at 1 + 0.2 = 1.2.
  EXPECT_NEAR(ball->transform().position().y, 1.2f, 0.05f);

  // Capturing starts before the flat outline is set, so that the message about it is caught.
  log::Capture capture;
  poly->SetPoints({{0, 0}, {1, 0}, {2, 0}});  // no area at all
  Steps(100);
  EXPECT_TRUE(capture.Contains("has no area"));
  EXPECT_LT(ball->transform().position().y, 0.0f);  // nothing holds it now
}

}  // namespace
}  // namespace af::test
