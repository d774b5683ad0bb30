// SVG art rasterised into textures.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/Art.h"

namespace af {
namespace {

// Follows an SVG from inline markup or an art file to a texture, and checks textures whose pixels
// are made late. Single pixels are probed for colour and alpha, late pixels are compared with
// eager ones, and a counter shows how often a fill runs. Art's cache and its first-use switch
// outlive a call, so the test that changes them also puts them back.
constexpr const char* kHalfRed = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">
  <rect x="0" y="0" width="10" height="10" fill="#FF0000"/></svg>)";

TEST(Svg, RasterisesAtTheRequestedScale) {
  for (float scale : {1.0f, 2.0f}) {
    TexturePtr t = Art::RasterizeSvg(kHalfRed, scale);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width(), static_cast<int>(20 * scale));
    EXPECT_EQ(t->height(), static_cast<int>(10 * scale));
    // Probes are SVG units times the scale: x 3 lies in the red half, x 15 in the empty one. At
    // scale 2 they are pixels (6, 10) and (30, 10) of 40x20.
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

TEST(Svg, ArtRasterisedOnFirstUseHasTheSamePixelsOnlyLater) {
  const std::string path = Paths::AssetsPath() + "/art/demo/star.svg";
  Art::ClearCache();
  const TexturePtr now = Art::LoadSvg(path, 2.0f);
  ASSERT_NE(now, nullptr);
  const std::vector<uint8_t> expected = now->pixels();
  // Without this second clear the next load could return the texture already made above.
  Art::ClearCache();
  Art::RasterizeOnFirstUse(true);
  const TexturePtr later = Art::LoadSvg(path, 2.0f);
  // Reset before the first ASSERT on the new texture, since a failed ASSERT leaves the test and
  // later tests would inherit the switch.
  Art::RasterizeOnFirstUse(false);
  Art::ClearCache();
  ASSERT_NE(later, nullptr);
  EXPECT_FALSE(later->hasPixels());  // loading made no pixels
  EXPECT_EQ(later->width(), now->width());
  EXPECT_EQ(later->height(), now->height());
  EXPECT_TRUE(later->mipmaps);
  // Any way of reading them makes them, and makes the same picture.
  EXPECT_EQ(later->GetPixel(100, 110), now->GetPixel(100, 110));
  EXPECT_TRUE(later->hasPixels());
  EXPECT_EQ(later->pixels(), expected);
}

TEST(Texture, DeferredPixelsAreFilledOnceWhicheverAccessComesFirst) {
  using Read = std::function<void(Texture&)>;
  const std::pair<const char*, Read> reads[] = {
      {"pixels", [](Texture& t) { (void)t.pixels(); }},
      {"const pixels", [](Texture& t) { (void)std::as_const(t).pixels(); }},
      {"GetPixel", [](Texture& t) { (void)t.GetPixel(0, 0); }},
      {"Sample", [](Texture& t) { (void)t.Sample(0.5f, 0.5f); }},
      {"SetPixel",
       [](Texture& t) {
         // Writes away from (0, 0), so the red expected there below must come from the fill.
         t.SetPixel(3, 1, {0, 0, 1, 1});
       }},
      {"Mip", [](Texture& t) { (void)t.Mip(1); }},
  };
  for (const auto& [name, read] : reads) {
    int fills = 0;
    auto t = Texture::Deferred(4, 2, [&](std::vector<uint8_t>& px) {
      ++fills;
      // The buffer arrives sized, 4 x 2 pixels of 4 bytes, 32 in all. The fill sets only red and
      // alpha.
      ASSERT_EQ(px.size(), 4u * 2 * 4);
      for (size_t i = 0; i < px.size(); i += 4) px[i] = px[i + 3] = 255;  // opaque red
    });
    // Without mipmaps there is one level, and Mip would return the texture itself.
    t->mipmaps = true;
    EXPECT_EQ(fills, 0) << name;
    EXPECT_EQ(t->width(), 4) << name;
    read(*t);
    (void)t->pixels();
    // One fill after two reads rules out both a skipped and a repeated fill.
    EXPECT_EQ(fills, 1) << name;
    EXPECT_EQ(t->GetPixel(0, 0), (Color{1, 0, 0, 1})) << name;
    EXPECT_EQ(t->pixels().size(), 4u * 2 * 4) << name;
  }
}

TEST(Svg, MissingOrBrokenFilesGiveNullAndSaySo) {
  log::Capture cap;
  EXPECT_EQ(Art::LoadSprite("demo/no-such-file.svg"), nullptr);
  EXPECT_TRUE(cap.Contains("no-such-file.svg"));
  EXPECT_EQ(Art::RasterizeSvg("<svg"), nullptr);
}

}  // namespace
}  // namespace af
