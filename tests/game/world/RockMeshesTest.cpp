// The stones rocks are drawn with: varied, outlined, lit from above, and gold nuggets that fit
// their grid cell at the gold scale.
#include "game/world/RockMeshes.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/world/WorldShaders.h"

namespace {

float Luma(const af::Color& c) {
  return (c.r + c.g + c.b) / 3.0f;
}

float OuterRadius(const af::Mesh& m) {
  float r = 0.0f;
  for (const af::Vec2& p : m.vertices) r = std::max(r, glm::length(p));
  return r;
}

TEST(RockMeshes, StonesAreOutlinedLitFromAboveAndFitTheirCell) {
  struct Case {
    RockMeshType type;
    float scale;     // the level's scale for this kind (gold: 1.2)
    float maxReach;  // how far from the grid point it may draw
  } cases[] = {
      {RockMeshType::rock, 1.0f, RockMeshes::kRockRadius},
      {RockMeshType::rockGold, 1.2f, 0.25f},  // half the grid spacing: inside its cell
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    ASSERT_GT(RockMeshes::VariantCount(c.type), 1);
    for (int i = 0; i < RockMeshes::VariantCount(c.type); ++i) {
      const af::Mesh& m = *RockMeshes::Variant(c.type, i);
      ASSERT_EQ(m.colors.size(), m.vertices.size());
      ASSERT_FALSE(m.triangles.empty());
      EXPECT_LE(OuterRadius(m) * c.scale, c.maxReach + 1e-4f);
      // The outermost corners are the dark rim; the body is lighter, brightest towards the
      // top left and darkest towards the bottom right.
      float rim = 1.0f, top = 0.0f, bottom = 1.0f;
      const float reach = OuterRadius(m);
      for (size_t k = 0; k < m.vertices.size(); ++k) {
        const af::Vec2 p = m.vertices[k];
        const float luma = Luma(m.colors[k]);
        if (glm::length(p) > reach * 0.7f && luma < 0.5f) rim = std::min(rim, luma);
        if (luma < 0.5f) continue;
        if (p.y > 0 && p.x < 0) top = std::max(top, luma);
        if (p.y < 0 && p.x > 0) bottom = std::min(bottom, luma);
      }
      EXPECT_LT(rim, 0.3f);
      EXPECT_GT(top, bottom + 0.1f);
    }
  }
  // Shapes differ, not only their shade.
  EXPECT_NE(
      RockMeshes::Variant(RockMeshType::rock, 0)->vertices,
      RockMeshes::Variant(RockMeshType::rock, RockMeshes::VariantCount(RockMeshType::rock) - 1)
          ->vertices);
}

TEST(RockMeshes, TheGridIsDressedInManyVariantsTheSameWayEveryTime) {
  std::set<int> used;
  for (int col = 0; col < 13; ++col)
    for (int row = 0; row < 40; ++row) {
      const af::Vec2 at(-3.0f + 0.5f * col, -4.3f - 0.5f * row);
      const int v = RockMeshes::VariantAt(at, RockMeshType::rock);
      EXPECT_EQ(v, RockMeshes::VariantAt(at, RockMeshType::rock));
      used.insert(v);
    }
  EXPECT_EQ(static_cast<int>(used.size()), RockMeshes::VariantCount(RockMeshType::rock));

  af::MeshRenderer renderer;
  RockMeshes::Dress(renderer, RockMeshType::rockGold, {1.0f, -6.0f});
  EXPECT_EQ(renderer.mesh,
            RockMeshes::Variant(RockMeshType::rockGold,
                                RockMeshes::VariantAt({1.0f, -6.0f}, RockMeshType::rockGold)));
  EXPECT_GT(renderer.sortingOrder, RockMeshes::kRockSortingOrder) << "nuggets over the rocks";
}

// With "_TextureWorldSize" each rock shows a patch of the texture at its size on the world,
// "_tiling" times over that span, from a place that depends on where it lies, and always
// inside the texture (SDL draws uv in 0..1 only, and no rock needs cutting at seams).
TEST(RockMeshes, RocksShowTheirOwnPatchOfTheTextureAtWorldScale) {
  RegisterWorldShaders();
  const af::Shader* shader = af::Shader::Find("Rock");
  ASSERT_NE(shader, nullptr);
  af::Material material(shader);
  material.SetFloat("_TextureWorldSize", 4.0f);
  material.SetVector("_tiling", af::Vec4(2, 2, 0, 0));
  // A square rock of 0.6 units at x: its four corners, top-left first.
  auto shade = [&](float x, float y, float size) {
    std::vector<af::Vertex> v;
    for (af::Vec2 c : {af::Vec2(-1, 1), af::Vec2(1, 1), af::Vec2(1, -1), af::Vec2(-1, -1)})
      v.push_back({af::Vec2(x, y) + c * (size * 0.5f), af::Color{}, {0.5f, 0.5f}});
    shader->Apply(af::ShaderContext{&material, nullptr}, v);
    return v;
  };
  struct Case {
    af::Vec2 at;
    float size, patch;  // the rock's width and the share of the texture it shows
  } cases[] = {{{0.25f, -5.0f}, 0.6f, 0.3f},
               {{0.75f, -5.0f}, 0.6f, 0.3f},
               {{-2.75f, -40.5f}, 0.6f, 0.3f},
               {{0.0f, 0.0f}, 8.0f, 1.0f}};  // larger than the texture's span: squeezed in
  std::vector<af::Vec2> corners;
  for (const Case& c : cases) {
    const auto v = shade(c.at.x, c.at.y, c.size);
    for (const af::Vertex& x : v) {
      EXPECT_GE(x.uv.x, 0.0f);
      EXPECT_LE(x.uv.x, 1.0f);
      EXPECT_GE(x.uv.y, 0.0f);
      EXPECT_LE(x.uv.y, 1.0f);
    }
    EXPECT_NEAR(v[1].uv.x - v[0].uv.x, c.patch, 1e-4f);  // left to right
    EXPECT_NEAR(v[3].uv.y - v[0].uv.y, c.patch, 1e-4f);  // v runs down the world
    corners.push_back(v[0].uv);
  }
  EXPECT_NE(corners[0], corners[1]) << "neighbours show different parts";
  EXPECT_EQ(shade(0.25f, -5.0f, 0.6f)[0].uv, corners[0]) << "the same rock always the same";

  af::Material plank(shader);  // no world size: the mesh's own uv
  std::vector<af::Vertex> p = {{{3.0f, 1.0f}, af::Color{}, {0.3f, 0.7f}}};
  shader->Apply(af::ShaderContext{&plank, nullptr}, p);
  EXPECT_EQ(p[0].uv, af::Vec2(0.3f, 0.7f));
}

TEST(RockMeshes, WallsRepeatTheirTextureAndScrollIt) {
  RegisterWorldShaders();
  const af::Shader* shader = af::Shader::Find("Wall");
  ASSERT_NE(shader, nullptr);
  af::Material material(shader);
  auto stone = std::make_shared<af::Texture>(4, 4);
  material.SetTexture("_BaseMap", stone);
  material.SetColor("_BaseColor", af::Color{0.5f, 0.25f, 0.1f, 1.0f});
  material.SetVector("_BaseMap_ST", af::Vec4(1, 20, 0, 0));
  material.SetTextureOffset("_BaseMap", af::Vec2(0.0f, 2.5f));
  af::Vertex v[1] = {{{0, 0}, af::Color{}, {1.0f, 0.5f}}};
  EXPECT_EQ(shader->Apply(af::ShaderContext{&material, nullptr}, v), stone.get());
  EXPECT_EQ(v[0].uv, af::Vec2(1.0f, 12.5f));
  EXPECT_EQ(v[0].color, (af::Color{0.5f, 0.25f, 0.1f, 1.0f}));
}

}  // namespace
