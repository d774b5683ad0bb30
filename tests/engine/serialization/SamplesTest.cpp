// Every BinaryFormatter sample file reads to the object graph BinaryFormatter itself reads.
#include <gtest/gtest.h>

#include "engine/serialization/Nrbf.h"
#include "tests/engine/serialization/DotNetView.h"
#include "tests/engine/serialization/SampleFiles.h"

namespace {

// What the sample programs declared: their structs and their enum members.
const DotNetTypes& SampleTypes() {
  // Names must equal the class names in the stream exactly. The enum value 1099511627776 is 2 to
  // the 40th, so the enum keys need 64 bits.
  static const DotNetTypes t{{"NrbfSamples.Vec2", "NrbfSamples.Slot", "NrbfSamples.Wrapper",
                              "OtherLib.ForeignVec", "TestData.Tile"},
                             {{"NrbfSamples.Color", {{0, "Red"}, {1, "Green"}, {7, "Blue"}}},
                              {"NrbfSamples.Tiny", {{1, "A"}, {200, "B"}}},
                              {"NrbfSamples.Wide", {{1099511627776, "Y"}}}}};
  return t;
}

class SampleGraph : public testing::TestWithParam<std::string> {};

TEST_P(SampleGraph, ReadsTheGraphBinaryFormatterReads) {
  const auto bytes = Sample(GetParam());
  ASSERT_FALSE(bytes.empty()) << GetParam();
  const auto expectedBytes = ReadBytes("tests/data/nrbf/expected/" + GetParam() + ".objects.txt");
  const std::string expected(expectedBytes.begin(), expectedBytes.end());
  // A missing expected file also reads as empty, so it fails here instead of as a long text
  // difference.
  ASSERT_FALSE(expected.empty());
  const af::nrbf::Graph g = af::nrbf::Read(bytes);
  // Both sides are normalised because their numbers come from different formatters; names, object
  // numbering and indentation must still match exactly.
  EXPECT_EQ(CanonicalNumbers(DotNetView(g, SampleTypes())), CanonicalNumbers(expected));
}

INSTANTIATE_TEST_SUITE_P(Files, SampleGraph, testing::ValuesIn(SampleFiles()),
                         [](const auto& info) {
                           // googletest accepts only letters, digits and underscores in these
                           // names: mono_lists.bin becomes mono_lists_bin.
                           std::string n = info.param;
                           for (char& c : n)
                             if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

}  // namespace
