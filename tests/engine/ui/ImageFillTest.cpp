// Filled images: how much of the rectangle each fill method covers, and where.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Graphic.h"

namespace af {
namespace {

// The summed triangle area and the box around the vertices. Area alone can't tell which side was
// filled, and the box alone can't tell how much of it is covered.
struct Coverage {
  float area = 0;
  // Starts inside out, so the first vertex sets both corners. Without vertices it stays that way,
  // so the tests for zero look only at the area.
  Vec2 lo{1e9f}, hi{-1e9f};
};

Coverage Fill(Image::FillMethod method, int origin, float amount, bool clockwise = true) {
  Image img;  // Populate needs no object
  img.type = Image::Type::Filled;
  img.fillMethod = method;
  img.fillOrigin = origin;
  img.fillAmount = amount;
  img.fillClockwise = clockwise;
  GeometryBuilder b;
  // A 100 x 100 square centred on the origin: the full area is 10000, and radial fills turn around
  // (0, 0).
  img.Populate(b, {-50, -50, 100, 100});
  Coverage c;
  // Adding 2 to the index, instead of subtracting it from the unsigned size, keeps an empty list
  // from wrapping round.
  for (size_t i = 0; i + 2 < b.indices.size(); i += 3) {
    const Vec2 p = b.vertices[b.indices[i]].position, q = b.vertices[b.indices[i + 1]].position,
               r = b.vertices[b.indices[i + 2]].position;
    // Half the cross product of two edges. The absolute value makes winding irrelevant, and
    // overlapping triangles would show up as too much area.
    c.area += 0.5f * std::abs((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x));
  }
  for (const Vertex& v : b.vertices) {
    c.lo = glm::min(c.lo, v.position);
    c.hi = glm::max(c.hi, v.position);
  }
  return c;
}

struct FillCase {
  const char* name;
  Image::FillMethod method;
  int origin;
  float amount;
  bool clockwise;
  float area;  // of 10000
  Vec2 lo, hi;
};

TEST(ImageFill, CoversTheRightPart) {
  using M = Image::FillMethod;
  // The y axis points up: a tenth from the top is the strip from 40 to 50, area 1000. An eighth
  // clockwise from the right is the triangle (0, 0), (50, 0), (50, -50), area 1250.
  const FillCase cases[] = {
      {"horizontal from the left",
       M::Horizontal,
       Image::OriginLeft,
       0.25f,
       true,
       2500,
       {-50, -50},
       {-25, 50}},
      {"horizontal from the right",
       M::Horizontal,
       Image::OriginRight,
       0.25f,
       true,
       2500,
       {25, -50},
       {50, 50}},
      {"vertical from the bottom",
       M::Vertical,
       Image::OriginBottom,
       0.5f,
       true,
       5000,
       {-50, -50},
       {50, 0}},
      {"vertical from the top",
       M::Vertical,
       Image::OriginTop,
       0.1f,
       true,
       1000,
       {-50, 40},
       {50, 50}},
      // Radial, clockwise from the top: a quarter is the top-right quadrant.
      {"radial quarter from the top",
       M::Radial360,
       Image::RadialTop,
       0.25f,
       true,
       2500,
       {0, 0},
       {50, 50}},
      {"radial quarter anticlockwise",
       M::Radial360,
       Image::RadialTop,
       0.25f,
       false,
       2500,
       {-50, 0},
       {0, 50}},
      // Clockwise from the bottom, half goes round through the left.
      {"radial half from the bottom",
       M::Radial360,
       Image::RadialBottom,
       0.5f,
       true,
       5000,
       {-50, -50},
       {0, 50}},
      {"radial eighth from the right",
       M::Radial360,
       Image::RadialRight,
       0.125f,
       true,
       1250,
       {0, -50},
       {50, 0}},
      {"radial three quarters",
       M::Radial360,
       Image::RadialTop,
       0.75f,
       true,
       7500,
       {-50, -50},
       {50, 50}},
      {"full", M::Radial360, Image::RadialTop, 1.0f, true, 10000, {-50, -50}, {50, 50}},
  };
  for (const auto& c : cases) {
    const Coverage got = Fill(c.method, c.origin, c.amount, c.clockwise);
    EXPECT_NEAR(got.area, c.area, 1.0f) << c.name;
    EXPECT_NEAR(got.lo.x, c.lo.x, 1e-3f) << c.name;
    EXPECT_NEAR(got.lo.y, c.lo.y, 1e-3f) << c.name;
    EXPECT_NEAR(got.hi.x, c.hi.x, 1e-3f) << c.name;
    EXPECT_NEAR(got.hi.y, c.hi.y, 1e-3f) << c.name;
  }
}

TEST(ImageFill, NothingAtZeroAndClampedAboveOne) {
  for (auto m :
       {Image::FillMethod::Horizontal, Image::FillMethod::Vertical, Image::FillMethod::Radial360}) {
    EXPECT_EQ(Fill(m, 0, 0.0f).area, 0.0f);
    // A negative amount counts as zero and one above 1 as full, whatever the method.
    EXPECT_EQ(Fill(m, 0, -1.0f).area, 0.0f);
    EXPECT_NEAR(Fill(m, 0, 3.0f).area, 10000.0f, 1.0f);
  }
}

TEST(ImageFill, UvFollowsTheFilledPart) {
  auto tex = std::make_shared<Texture>(100, 50);
  const Rect half{50, 0, 50, 50};  // the right half of the texture
  Image img;
  img.sprite = Sprite::Create(tex, &half);
  img.type = Image::Type::Filled;
  img.fillAmount = 0.5f;
  GeometryBuilder b;
  img.Populate(b, {0, 0, 10, 10});
  // Starts inverted, so that the first vertex replaces both.
  float uMax = 0, uMin = 1;
  for (const Vertex& v : b.vertices) {
    uMin = std::min(uMin, v.uv.x);
    uMax = std::max(uMax, v.uv.x);
  }
  EXPECT_FLOAT_EQ(uMin, 0.5f);
  // The sprite covers u from 0.5 to 1, so a fill of one half ends at 0.5 + 0.5 * 0.5.
  EXPECT_FLOAT_EQ(uMax, 0.75f);  // half of the sprite's part of the texture
  EXPECT_EQ(b.mainTexture, tex.get());
}

}  // namespace
}  // namespace af
