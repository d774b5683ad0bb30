// Materials, property blocks and the shaders that read them.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "tests/support/RuntimeFixture.h"

namespace af {
namespace {

// Checks how materials store and resolve properties, how shaders are registered and applied, and
// how a renderer gets its own material. Shader code reads values through a context that looks in
// the property block first, then the material, then takes the caller's fallback. The last test
// covers the renderer side, where asking for a material to edit swaps the shared one for a private
// copy.
TEST(Material, BlockValuesWinOverTheMaterialAndFallbacksFillTheRest) {
  Material m;
  m.SetFloat("_DamageFloat", 0.25f);
  m.SetColor("_Color", {1, 0, 0, 1});
  MaterialPropertyBlock b;
  b.SetFloat("_DamageFloat", 1.0f);
  const ShaderContext ctx{&m, &b, nullptr, 0.0};
  EXPECT_FLOAT_EQ(ctx.GetFloat(PropertyToID("_DamageFloat")), 1.0f);     // block
  EXPECT_EQ(ctx.GetColor(PropertyToID("_Color")), (Color{1, 0, 0, 1}));  // material
  EXPECT_FLOAT_EQ(ctx.GetFloat(PropertyToID("_Opacity"), 0.5f), 0.5f);   // neither
  // A value set again changes in place, keeps its name, takes the new type.
  m.SetVector("_Color", Vec4(1, 2, 3, 4));
  EXPECT_EQ(m.properties().size(), 2u);
  EXPECT_EQ(m.Find(PropertyToID("_Color"))->type, PropertyType::Vector);
}

// Only the offset is set, so the scale half of the vector must come out as 1, 1 rather than zero.
TEST(Material, TextureOffsetsLiveInTheScaleOffsetVector) {
  Material m;
  m.SetTextureOffset("_BaseMap", {0.0f, 0.7f});
  EXPECT_EQ(m.GetVector("_BaseMap_ST"), Vec4(1, 1, 0, 0.7f));
  EXPECT_EQ(m.GetTextureOffset("_BaseMap"), Vec2(0, 0.7f));
}

TEST(Material, UnknownShaderFallsBackToTheDefaultWithAWarning) {
  // The capture must exist before the material is built, since the constructor logs the warning.
  log::Capture cap;
  Material m("No/Such/Shader");
  EXPECT_EQ(m.shader(), Shader::Default());
  EXPECT_TRUE(cap.Contains("No/Such/Shader"));
}

TEST(Shader, ReRegisteringKeepsThePointerMaterialsHold) {
  const Shader* a = Shader::Register("Test/Swap", [](const ShaderContext&, std::span<Vertex>) {
    return static_cast<const Texture*>(nullptr);
  });
  Texture t(1, 1);
  const Shader* b = Shader::Register("Test/Swap", [&t](const ShaderContext&, std::span<Vertex>) {
    return static_cast<const Texture*>(&t);
  });
  EXPECT_EQ(a, b);
  // The lookup must run the second function: the first returns null, this one the address of t.
  EXPECT_EQ(Shader::Find("Test/Swap")->Apply({}, {}), &t);
}

TEST(Shader, GradientPicksTheColourAtTheProgressAndFades) {
  const Shader* s = Shader::Find("Backdrop/Gradient");
  // Stops the test here, as s is dereferenced below.
  ASSERT_NE(s, nullptr);
  auto grad = std::make_shared<Texture>(2, 1);
  grad->SetPixel(0, 0, {1, 0, 0, 1});
  grad->SetPixel(1, 0, {0, 0, 1, 1});
  Material m("Backdrop/Gradient");
  m.SetTexture("_GradientTexture", grad);
  m.SetFloat("_GradientSpan", 0.0f);  // one colour over the whole mesh
  // Each call overwrites both floats on m and starts from a fresh white vertex, so no shade
  // carries into the next. Apply changes the vertex colours in place.
  auto shade = [&](float progress, float opacity) {
    m.SetFloat("_progress", progress);
    m.SetFloat("_opacity", opacity);
    std::vector<Vertex> v{{{0, 0}, {1, 1, 1, 1}, {0.5f, 0.25f}}};
    s->Apply({&m, nullptr, nullptr, 0.0}, v);
    return v[0].color;
  };
  const Color start = shade(0.0f, 1.0f), end = shade(1.0f, 1.0f), mid = shade(0.5f, 0.5f);
  EXPECT_GT(start.r, 0.85f);
  EXPECT_LT(start.b, 0.05f);
  EXPECT_GT(end.b, 0.85f);
  EXPECT_LT(end.r, 0.05f);
  // Comparing red to blue cancels any scaling common to both channels.
  EXPECT_NEAR(mid.r / mid.b, 1.0f, 0.05f);  // halfway between the two texels
  EXPECT_FLOAT_EQ(mid.a, 0.5f);
}

using MaterialInstances = test::RuntimeFixture;

TEST_F(MaterialInstances, MaterialCopiesOnlyForItsRenderer) {
  auto shared = std::make_shared<Material>();
  shared->SetColor(Color{1, 0, 0, 1});
  auto* a = Make("A")->AddComponent<MeshRenderer>();
  auto* b = Make("B")->AddComponent<MeshRenderer>();
  a->sharedMaterial = b->sharedMaterial = shared;
  // The first call replaces a's sharedMaterial with a copy, so the green reaches neither the
  // original nor b, which still points at it.
  a->material().SetColor(Color{0, 1, 0, 1});
  EXPECT_EQ(shared->color(), (Color{1, 0, 0, 1}));
  EXPECT_EQ(a->sharedMaterial->color(), (Color{0, 1, 0, 1}));
  EXPECT_EQ(&a->material(), a->sharedMaterial.get());  // made once
  // A new shared material given later is copied again, not written through.
  auto other = std::make_shared<Material>();
  // Assigning a new shared material ends the use of the earlier copy; the next material() call
  // must copy again, or _x would end up in other.
  a->sharedMaterial = other;
  a->material().SetFloat("_x", 1);
  EXPECT_FALSE(other->HasProperty("_x"));
}

}  // namespace
}  // namespace af
