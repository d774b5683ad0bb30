// Texture coordinates SDL can draw: repeated textures cut at their seams, the rest clamped,
// and mip levels for art drawn far below its size.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/render/Batcher.h"
#include "engine/render/Geometry.h"
#include "engine/render/Texture.h"

namespace af {
namespace {

float Area(Vec2 p, Vec2 q, Vec2 r) {
  return 0.5f * ((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x));
}

// A quad of positions (0..w, 0..h) whose uv run from uv0 to uv1 linearly with position.
struct Quad {
  std::vector<Vertex> v;
  std::vector<int> i{0, 1, 2, 0, 2, 3};
  Vec2 size, uv0, uv1;
  Quad(Vec2 s, Vec2 a, Vec2 b) : size(s), uv0(a), uv1(b) {
    v = {{{0, 0}, {}, {a.x, a.y}},
         {{s.x, 0}, {}, {b.x, a.y}},
         {{s.x, s.y}, {}, {b.x, b.y}},
         {{0, s.y}, {}, {a.x, b.y}}};
  }
  Vec2 UvAt(Vec2 p) const { return uv0 + (uv1 - uv0) * (p / size); }
};

TEST(FitUvToTexture, LeavesGeometryInsideTheTextureAlone) {
  const Quad q({2, 1}, {0, 0}, {1, 1});
  std::vector<Vertex> v;
  std::vector<int> i;
  EXPECT_FALSE(FitUvToTexture(q.v, q.i, true, v, i));
  EXPECT_FALSE(FitUvToTexture(q.v, q.i, false, v, i));
  EXPECT_TRUE(v.empty());
  EXPECT_TRUE(i.empty());
}

TEST(FitUvToTexture, RepeatCutsAtEverySeamAndKeepsTheMapping) {
  struct Case {
    Vec2 uv0, uv1;
    int cells;  // whole texture repeats the quad covers
  } cases[] = {
      {{0, 0}, {3, 2}, 6},
      {{-1.5f, 0.25f}, {0.5f, 0.75f}, 3},  // negative uv, inside one row of cells
      {{2.25f, 5.0f}, {2.75f, 6.0f}, 1},   // one cell away from the origin: shifted only
      {{0.5f, 3.0f}, {0.5f, 1.0f}, 2},     // uv running against the positions
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "uv " << c.uv0.x << "," << c.uv0.y << " .. " << c.uv1.x << "," << c.uv1.y);
    const Quad q({4, 2}, c.uv0, c.uv1);
    std::vector<Vertex> v;
    std::vector<int> idx;
    ASSERT_TRUE(FitUvToTexture(q.v, q.i, true, v, idx));
    ASSERT_EQ(idx.size() % 3, 0u);
    float area = 0;
    std::set<std::pair<int, int>> cells;
    for (size_t t = 0; t < idx.size(); t += 3) {
      const Vertex &a = v[idx[t]], &b = v[idx[t + 1]], &d = v[idx[t + 2]];
      area += Area(a.position, b.position, d.position);
      // Every piece sits in one repeat: its uv are the original ones less a whole number.
      const Vec2 centre = (a.position + b.position + d.position) / 3.0f;
      const Vec2 cell = glm::floor(q.UvAt(centre));
      cells.insert({static_cast<int>(cell.x), static_cast<int>(cell.y)});
      for (const Vertex* x : {&a, &b, &d}) {
        EXPECT_GE(x->uv.x, 0.0f);
        EXPECT_LE(x->uv.x, 1.0f);
        EXPECT_GE(x->uv.y, 0.0f);
        EXPECT_LE(x->uv.y, 1.0f);
        const Vec2 want = q.UvAt(x->position) - cell;
        EXPECT_NEAR(x->uv.x, want.x, 1e-4f);
        EXPECT_NEAR(x->uv.y, want.y, 1e-4f);
      }
    }
    EXPECT_NEAR(area, 8.0f, 1e-3f) << "the pieces cover the quad once, with the same winding";
    EXPECT_EQ(static_cast<int>(cells.size()), c.cells);
  }
}

// A quad's two triangles are cut as one quad: every repeat comes out as a quad of two
// triangles (a b c) (a c d), which the software device can blit whole.
TEST(FitUvToTexture, AFlatQuadIsCutIntoQuads) {
  const Quad q({1, 3}, {0, 0}, {1, 3});
  std::vector<Vertex> v;
  std::vector<int> idx;
  ASSERT_TRUE(FitUvToTexture(q.v, q.i, true, v, idx));
  ASSERT_EQ(idx.size(), 18u);  // three repeats, two triangles each
  for (size_t k = 0; k < idx.size(); k += 6) {
    EXPECT_EQ(idx[k + 3], idx[k]);
    EXPECT_EQ(idx[k + 4], idx[k + 2]);
    float area = Area(v[idx[k]].position, v[idx[k + 1]].position, v[idx[k + 2]].position) +
                 Area(v[idx[k]].position, v[idx[k + 2]].position, v[idx[k + 5]].position);
    EXPECT_NEAR(area, 1.0f, 1e-4f);
  }
  // Colours that do not blend evenly over the quad keep it as two triangles.
  Quad skew({1, 3}, {0, 0}, {1, 3});
  skew.v[1].color = Color{1, 0, 0, 1};
  v.clear();
  idx.clear();
  ASSERT_TRUE(FitUvToTexture(skew.v, skew.i, true, v, idx));
  EXPECT_GT(idx.size(), 18u);
}

TEST(FitUvToTexture, ClampKeepsTheTrianglesAndClampsTheirUv) {
  const Quad q({1, 1}, {-0.5f, 0.2f}, {1.5f, 0.8f});
  std::vector<Vertex> v;
  std::vector<int> i;
  ASSERT_TRUE(FitUvToTexture(q.v, q.i, false, v, i));
  EXPECT_EQ(i, q.i);
  ASSERT_EQ(v.size(), 4u);
  EXPECT_EQ(v[0].uv, Vec2(0.0f, 0.2f));
  EXPECT_EQ(v[2].uv, Vec2(1.0f, 0.8f));
}

TEST(TextureMips, HalveWithAlphaWeightsDownToOnePixel) {
  Texture t(5, 2);
  t.mipmaps = true;
  // Left half opaque red, right half transparent black.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 5; ++x) t.SetPixel(x, y, x < 2 ? Color{1, 0, 0, 1} : Color{0, 0, 0, 0});
  EXPECT_EQ(t.mipCount(), 4);  // 5x2, 3x1, 2x1, 1x1
  const Texture* m1 = t.Mip(1);
  ASSERT_EQ(m1->width(), 3);
  ASSERT_EQ(m1->height(), 1);
  EXPECT_EQ(m1->GetPixel(0, 0), (Color{1, 0, 0, 1}));
  const Texture* m3 = t.Mip(9);  // past the end: the smallest
  ASSERT_EQ(m3->width(), 1);
  // Transparent texels lend no colour: the edge stays red, only its alpha drops.
  const Color edge = t.Mip(2)->GetPixel(0, 0);
  EXPECT_NEAR(edge.r, 1.0f, 0.01f);
  EXPECT_NEAR(edge.a, 0.5f, 0.01f);

  // New pixels make new levels.
  for (int x = 0; x < 5; ++x) t.SetPixel(x, 0, {0, 0, 1, 1}), t.SetPixel(x, 1, {0, 0, 1, 1});
  t.Apply();
  EXPECT_EQ(t.Mip(1)->GetPixel(0, 0), (Color{0, 0, 1, 1}));

  Texture plain(8, 8);
  EXPECT_EQ(plain.mipCount(), 1);
  EXPECT_EQ(plain.Mip(2), &plain);
}

TEST(TextureMips, LevelIsTheNearestToOneTexelAPixel) {
  struct Case {
    float texels, pixels;
    int level;
  } cases[] = {
      {100, 100, 0}, {100, 400, 0},   // drawn at or above its size
      {400, 100, 1}, {1600, 100, 2},  // half and a quarter along each side
      {250, 100, 1}, {150, 100, 0},   // rounded to the nearest level
      {1e9f, 1, 5},  {100, 0, 0},     // past the last level; nothing on screen
  };
  for (const Case& c : cases)
    EXPECT_EQ(Batcher::MipLevel(c.texels, c.pixels, 6), c.level) << c.texels << " on " << c.pixels;
}

}  // namespace
}  // namespace af
