// Colour tags and the cache of rendered labels.
#include <gtest/gtest.h>

#include "engine/render/TextCache.h"

namespace af {
namespace {

// Checks how colour tags are split into runs, and how labels are rendered, cached and laid out.
// Parser cases compare whole lists of runs; cache cases compare texture pointers to tell a reused
// label from a new one, and read pixels back for colour and alignment. The cache cases are skipped
// where no font is found.
const Color kBase{1, 1, 1, 1};
// The bytes of #FFDF75 over 255: 0xDF is 223, so green is about 0.875.
const Color kGold{1.0f, 0xDF / 255.0f, 0x75 / 255.0f, 1};

// The runs are expected in text order, and their flag is true where a tag set the colour. Closing
// a nested tag returns to the colour around it, hence red, green, red.
struct TagCase {
  const char* text;
  std::vector<TextRun> runs;
};

TEST(RichText, ParsesColourTags) {
  const TagCase cases[] = {
      {"plain", {{"plain", kBase, false}}},
      {"a <color=#FFDF75>gold</color> b",
       {{"a ", kBase, false}, {"gold", kGold, true}, {" b", kBase, false}}},
      {"<color=red>r<color=#00FF00>g</color>r</color>",
       {{"r", {1, 0, 0, 1}, true}, {"g", {0, 1, 0, 1}, true}, {"r", {1, 0, 0, 1}, true}}},
      {"<color=#FF000080>half</color>", {{"half", {1, 0, 0, 128 / 255.0f}, true}}},
      {"<color=\"#FFDF75\">q</color>", {{"q", kGold, true}}},
      // Unclosed: to the end.
      {"x<color=#FFDF75>y", {{"x", kBase, false}, {"y", kGold, true}}},
      // Not tags: kept as text.
      {"<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", kBase, false}}},
      {"a < b > c</color>", {{"a < b > c</color>", kBase, false}}},
      {"<b>bold</b>", {{"<b>bold</b>", kBase, false}}},
      {"", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseRichText(c.text, kBase), c.runs) << c.text;
  }
  EXPECT_EQ(StripRichText("You got <color=#FFDF75>25</color> coins"), "You got 25 coins");
}

class TextCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (TextCache::fontPath().empty()) GTEST_SKIP() << "no font installed";
  }
};

TEST_F(TextCacheTest, RendersOnceAndReusesTheLabel) {
  const TextImage* a = TextCache::Render("123", 32, kBase);
  ASSERT_NE(a, nullptr);
  EXPECT_GT(a->width, 10);
  const TextImage* again = TextCache::Render("123", 32, kBase);
  EXPECT_EQ(again, a);
  EXPECT_EQ(again->texture, a->texture);
  // Another size or base colour is another label.
  EXPECT_NE(TextCache::Render("123", 40, kBase)->texture, a->texture);
  // The base colour is baked into the pixels, so red needs its own texture.
  EXPECT_NE(TextCache::Render("123", 32, {1, 0, 0, 1})->texture, a->texture);
  // Only alpha differs: the same label, the vertices carry the alpha.
  EXPECT_EQ(TextCache::Render("123", 32, {1, 1, 1, 0.3f})->texture, a->texture);
  EXPECT_EQ(TextCache::Render("", 32, kBase), nullptr);
}

TEST_F(TextCacheTest, BakesTagColoursIntoThePixels) {
  const TextImage* img = TextCache::Render("<color=#FF0000>MM</color>MM", 48, {0, 0, 1, 1});
  ASSERT_NE(img, nullptr);
  // The strongest pixel of each half carries its run's colour.
  auto strongest = [&](int x0, int x1) {
    Color best{0, 0, 0, 0};
    // Glyph edges are partly transparent, so the most opaque pixel shows the run's colour best. A
    // blank half returns alpha 0 and fails the checks below.
    for (int y = 0; y < img->height; ++y)
      for (int x = x0; x < x1; ++x)
        if (Color c = img->texture->GetPixel(x, y); c.a > best.a) best = c;
    return best;
  };
  // Both runs hold the same letters, so they meet near the middle; 4 pixels on either side are
  // left out.
  const Color left = strongest(0, img->width / 2 - 4),
              right = strongest(img->width / 2 + 4, img->width);
  EXPECT_GT(left.a, 0.9f);
  EXPECT_GT(left.r, 0.9f);
  EXPECT_LT(left.b, 0.1f);
  EXPECT_GT(right.b, 0.9f);
  EXPECT_LT(right.r, 0.1f);
}

TEST_F(TextCacheTest, LinesStackAndAlign) {
  int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
  ASSERT_TRUE(TextCache::Measure("wide line", 30, false, w1, h1));
  ASSERT_TRUE(TextCache::Measure("wide line\nx", 30, false, w2, h2));
  // The block is as wide as its widest line, so the short second line adds only height.
  EXPECT_EQ(w2, w1);
  EXPECT_EQ(h2, 2 * h1);
  // Right-aligned: the short second line's ink sits at the right edge.
  const TextImage* img =
      TextCache::Render("wide line\nx", 30, kBase, true, false, TextAlignment::Right);
  ASSERT_NE(img, nullptr);
  int minX = img->width;
  // Both lines are equally high, so the second fills the lower half.
  for (int y = img->height / 2; y < img->height; ++y)
    for (int x = 0; x < img->width; ++x)
      if (img->texture->GetPixel(x, y).a > 0.5f) minX = std::min(minX, x);
  // A centred x would begin left of the middle, so this tells right alignment from centred as well
  // as left.
  EXPECT_GT(minX, img->width / 2);
}

}  // namespace
}  // namespace af
