// SVG art rasterised into textures.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/Art.h"

namespace af {
namespace {

constexpr const char* kHalfRed = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">
  <rect x="0" y="0" width="10" height="10" fill="#FF0000"/></svg>)";

TEST(Svg, RasterisesAtTheRequestedScale) {
  for (float scale : {1.0f, 2.0f}) {
    TexturePtr t = Art::RasterizeSvg(kHalfRed, scale);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width(), static_cast<int>(20 * scale));
    EXPECT_EQ(t->height(), static_cast<int>(10 * scale));
    const Color in = t->GetPixel(static_cast<int>(3 * scale), static_cast<int>(5 * scale));
    const Color out = t->GetPixel(static_cast<int>(15 * scale), static_cast<int>(5 * scale));
    EXPECT_EQ(in, (Color{1, 0, 0, 1})) << scale;  // straight alpha, not premultiplied
    EXPECT_EQ(out.a, 0.0f) << scale;
  }
}

TEST(Svg, SpriteFromTheArtFolder) {
  SpritePtr s = Art::LoadSprite("demo/star.svg", 100.0f, 2.0f);
  ASSERT_NE(s, nullptr);
  // 100 SVG pixels at 100 per unit: one unit, whatever the raster scale.
  EXPECT_FLOAT_EQ(s->worldSize().x, 1.0f);
  EXPECT_EQ(s->texture->width(), 200);
  const Color centre = s->texture->GetPixel(100, 110);
  EXPECT_EQ(centre.a, 1.0f);
  EXPECT_GT(centre.r, 0.9f);
  EXPECT_LT(centre.b, 0.4f);                      // the star's yellow
  EXPECT_EQ(s->texture->GetPixel(2, 2).a, 0.0f);  // outside the star
  // Loaded once: the same texture again.
  EXPECT_EQ(Art::LoadSprite("demo/star.svg", 50.0f, 2.0f)->texture, s->texture);
}

TEST(Svg, MissingOrBrokenFilesGiveNullAndSaySo) {
  log::Capture cap;
  EXPECT_EQ(Art::LoadSprite("demo/no-such-file.svg"), nullptr);
  EXPECT_TRUE(cap.Contains("no-such-file.svg"));
  EXPECT_EQ(Art::RasterizeSvg("<svg"), nullptr);
}

}  // namespace
}  // namespace af
