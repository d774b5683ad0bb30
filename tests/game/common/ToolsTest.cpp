/*
 * Covers the helpers in Tools: shortened counts, easing curves, rounding, number display and
 * shuffling. The number helpers are held against fixed expected results. The shuffles are checked
 * by what must hold whatever order comes out: the same elements, the same order for the same seed,
 * and an even spread over many runs.
 */
#include "game/common/Tools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "tests/support/RuntimeFixture.h"

namespace {

struct FormatCase {
  float value;
  const char* text;
};

class ToolsFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(ToolsFormat, ShortensCounts) {
  EXPECT_EQ(Tools::Format(GetParam().value), GetParam().text) << GetParam().value;
}

// The cut works on the value the float really holds: 2e12f is stored as 1999999991808, just under
// two trillion, hence 1.9T. The last case is the largest finite float.
INSTANTIATE_TEST_SUITE_P(
    Values, ToolsFormat,
    ::testing::Values(FormatCase{0, "0"}, FormatCase{7.4f, "7"}, FormatCase{999, "999"},
                      // The under-1000 branch rounds, so 999.6 shows as "1000".
                      FormatCase{999.6f, "1000"}, FormatCase{1000, "1K"}, FormatCase{1250, "1.2K"},
                      FormatCase{15300, "15.3K"},
                      // Cut, not rounded.
                      FormatCase{1999999, "1.9M"}, FormatCase{2500000000.0f, "2.5B"},
                      FormatCase{999999, "999.9K"}, FormatCase{2e12f, "1.9T"},
                      FormatCase{3.4028235e38f, "340.2Ud"}));

TEST(ToolsEasing, SmoothLerpAndTheTwoHalves) {
  const af::Vec3 a(0, 0, 0), b(10, 20, 0);
  struct Case {
    float t, lerp, to, from;  // x of each result
  };
  // s(u) = 3u^2 - 2u^3; To uses the second half (fast start), From the first (slow start).
  for (const Case c : {Case{0, 0, 0, 0}, Case{0.5f, 5, 6.875f, 3.125f}, Case{1, 10, 10, 10},
                       Case{-1, 0, 0, 0}, Case{2, 10, 10, 10}}) {
    EXPECT_NEAR(Tools::Vector3SmoothLerp(a, b, c.t).x, c.lerp, 1e-4f) << c.t;
    // At t = 0.5, To reads the curve at u = 0.75: s = 0.84375, and (s - 0.5) * 2 = 0.6875 of the
    // way. From reads it at 0.25: s = 0.15625, doubled to 0.3125. A t outside 0..1 gives the
    // nearer end.
    EXPECT_NEAR(Tools::HalfSmoothTo(0.0f, 10.0f, c.t), c.to, 1e-4f) << c.t;
    EXPECT_NEAR(Tools::HalfSmoothFrom(0.0f, 10.0f, c.t), c.from, 1e-4f) << c.t;
  }
  // The vector form moves y by the same share: 20 * 0.6875 = 13.75.
  EXPECT_NEAR(Tools::HalfSmoothTo(a, b, 0.5f).y, 13.75f, 1e-4f);
  // Starts fast: the first tenth covers more than a tenth of the way, From less.
  EXPECT_GT(Tools::HalfSmoothTo(0.0f, 1.0f, 0.1f), 0.1f);
  EXPECT_LT(Tools::HalfSmoothFrom(0.0f, 1.0f, 0.1f), 0.1f);
}

TEST(ToolsNumbers, RoundingAndDisplay) {
  struct Case {
    float v;
    int rounded;
  };
  // Halves go to the even neighbour: 2.5 drops to 2, while 1.5 rises to 2.
  for (const Case c : {Case{0.5f, 0}, Case{1.5f, 2}, Case{2.5f, 2}, Case{3.5f, 4}, Case{-2.5f, -2},
                       Case{2.4f, 2}, Case{2.6f, 3}})
    EXPECT_EQ(Tools::RoundToInt(c.v), c.rounded) << c.v;
  EXPECT_EQ(Tools::FormatN0(0), "0");
  EXPECT_EQ(Tools::FormatN0(999), "999");
  EXPECT_EQ(Tools::FormatN0(1000), "1,000");
  EXPECT_EQ(Tools::FormatN0(1234567.4), "1,234,567");
  EXPECT_EQ(Tools::FormatN0(-45678), "-45,678");
  EXPECT_EQ(Tools::FormatF0(12.6), "13");
  // A negative that rounds to zero must lose its sign.
  EXPECT_EQ(Tools::FormatF0(-0.2), "0");
}

class ToolsShuffle : public af::test::RuntimeFixture {};

TEST_F(ToolsShuffle, EveryShuffleKeepsTheElements) {
  std::vector<int> ints{1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<float> floats{0.5f, 1.5f, 2.5f};
  std::vector<std::string> strings{"a", "b", "c", "d"};
  struct Item {
    int id;
  };
  std::vector<Item> items{{1}, {2}, {3}, {4}, {5}};
  std::vector<int> sortedInts = ints;
  EXPECT_EQ(&Tools::Shuffle(ints), &ints) << "shuffled in place and returned";
  Tools::Shuffle(floats);
  Tools::Shuffle(strings);
  Tools::Shuffle(items);
  std::sort(ints.begin(), ints.end());
  std::sort(strings.begin(), strings.end());
  EXPECT_EQ(ints, sortedInts);
  EXPECT_EQ(strings, (std::vector<std::string>{"a", "b", "c", "d"}));
  // Item has no comparison, so the ids stand in for the elements.
  std::vector<int> ids;
  for (auto& i : items) ids.push_back(i.id);
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5}));
  std::vector<int> empty;
  Tools::Shuffle(empty);
  EXPECT_TRUE(empty.empty());
}

TEST_F(ToolsShuffle, SeededShuffleRepeatsAndFisherYatesIsUniform) {
  struct Item {
    int id;
    bool operator==(const Item&) const = default;
  };
  std::vector<Item> a{{1}, {2}, {3}, {4}, {5}, {6}}, b = a;
  Tools::Shuffle(a, 42);
  Tools::Shuffle(b, 42);
  EXPECT_EQ(a, b);
  // All 6 orders of three elements appear about equally often.
  std::map<std::vector<int>, int> seen;
  // Each round starts from 0, 1, 2. Over 6 orders, 6000 rounds expect 1000 each with a standard
  // deviation near 29, so limits 150 away leave about five deviations.
  for (int i = 0; i < 6000; ++i) {
    struct E {
      int v;
    };
    std::vector<E> l{{0}, {1}, {2}};
    Tools::Shuffle(l);
    seen[{l[0].v, l[1].v, l[2].v}]++;
  }
  ASSERT_EQ(seen.size(), 6u);
  for (const auto& [order, n] : seen) {
    EXPECT_GT(n, 850);
    EXPECT_LT(n, 1150);
  }
}

}  // namespace
