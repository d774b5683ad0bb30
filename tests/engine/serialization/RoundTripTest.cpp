// The writer lays graphs out as BinaryFormatter does; what it writes reads back unchanged.
#include <gtest/gtest.h>

#include "engine/serialization/Nrbf.h"
#include "tests/engine/serialization/SampleFiles.h"

using namespace af::nrbf;

namespace {

class SampleRewrite : public testing::TestWithParam<std::string> {};

// BinaryFormatter's layout of each sample (ids, record kinds, metadata reuse, null runs, where
// libraries stand) is exactly what our writer produces for the graph read from it.
TEST_P(SampleRewrite, WritesTheSameBytesBinaryFormatterWrote) {
  const auto bytes = Sample(GetParam());
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(Write(Read(bytes)), bytes);
}

INSTANTIATE_TEST_SUITE_P(Files, SampleRewrite, testing::ValuesIn(SampleFiles()),
                         [](const auto& info) {
                           std::string n = info.param;
                           for (char& c : n)
                             if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

TEST(RoundTrip, BytesBehindTheEndRecordAreIgnored) {
  const auto bytes = Sample("mono_lists.bin");
  auto longer = bytes;
  // What a shorter save written over a longer one without truncating leaves behind.
  const auto tail = Sample("mono_arrays.bin");
  longer.insert(longer.end(), tail.begin() + 40, tail.end());
  EXPECT_EQ(Write(Read(longer)), bytes);
}

// A graph built by hand with the shapes the writer must handle: shared and cyclic references,
// value types inline, a string met twice, null runs of every length class, arrays of several
// shapes, two libraries.
Graph BuiltGraph() {
  Graph g;
  const int32_t lib = static_cast<int32_t>(g.AddLibrary("Game, Version=1.0.0.0"));
  const int32_t other = static_cast<int32_t>(g.AddLibrary("Other, Version=1.0.0.0"));
  const uint32_t pointL =
      g.AddLayout({"Other.Point",
                   other,
                   true,
                   {"x", "y"},
                   {TypeRef::Of(PrimitiveType::Single), TypeRef::Of(PrimitiveType::Single)}});
  const uint32_t nodeL =
      g.AddLayout({"Game.Node",
                   lib,
                   true,
                   {"name", "next", "at", "bag", "tag"},
                   {TypeRef::Make(BinaryType::String), TypeRef::Class("Game.Node", lib),
                    TypeRef::Class("Other.Point", other), TypeRef::Make(BinaryType::ObjectArray),
                    TypeRef::Make(BinaryType::Object)}});
  const uint32_t a = g.AddClass(nodeL);
  const uint32_t b = g.AddClass(nodeL);
  const uint32_t shared = g.AddString("shared");
  const uint32_t bag =
      g.AddArray({ArrayShape::Single, {563}, {}, TypeRef::Make(BinaryType::Object)}, 563);
  const uint32_t grid = g.AddArray(
      {ArrayShape::RectangularOffset, {2, 3}, {1, -1}, TypeRef::Of(PrimitiveType::Int16)}, 6);
  for (uint32_t node : {a, b}) {
    const uint32_t at = g.AddClass(pointL, true);
    g.members(at)[0] = Value::Single(node == a ? 1.5f : -0.0f);
    g.members(at)[1] = Value::Single(2);
    auto m = g.members(node);
    m[0] = Value::Ref(shared);
    m[1] = Value::Ref(node == a ? b : a);
    m[2] = Value::Ref(at);
  }
  g.members(a)[3] = Value::Ref(bag);
  g.members(b)[4] = Value::Ref(grid);
  auto e = g.members(bag);
  e[0] = Value::Ref(a);  // a cycle back to the root
  e[2] = Value::Int64(-7);
  e[5] = g.Decimal("-12.5");
  e[261] = Value::Ref(shared);
  e[562] = Value::Ref(b);
  for (int i = 0; i < 6; ++i) g.members(grid)[i] = Value::Integer(PrimitiveType::Int16, i - 3);
  g.root = Value::Ref(a);
  return g;
}

TEST(RoundTrip, EncodeDecodeEncodeGivesTheSameBytes) {
  const auto first = Write(BuiltGraph());
  const Graph back = Read(first);
  EXPECT_EQ(Write(back), first);

  // And the graph read back is the one built: check the parts the writer had to lay out.
  const Object& a = back.object(back.root);
  ASSERT_EQ(back.layoutOf(a).name, "Game.Node");
  const Object& b = back.object(*back.Member(a, "next"));
  EXPECT_EQ(back.Member(b, "next")->index, back.root.index);
  EXPECT_EQ(back.Member(a, "name")->index, back.Member(b, "name")->index);
  EXPECT_FLOAT_EQ(back.Member(back.object(*back.Member(a, "at")), "x")->asSingle(), 1.5f);
  EXPECT_TRUE(back.object(*back.Member(a, "at")).inlineValue);
  const auto bag = back.members(back.object(*back.Member(a, "bag")));
  ASSERT_EQ(bag.size(), 563u);
  EXPECT_EQ(bag[0].index, back.root.index);
  EXPECT_TRUE(bag[1].isNull());
  EXPECT_EQ(bag[2], Value::Int64(-7));
  EXPECT_TRUE(bag[3].isNull() && bag[4].isNull());
  EXPECT_EQ(back.decimalText(bag[5]), "-12.5");
  for (int i = 6; i < 261; ++i) ASSERT_TRUE(bag[i].isNull()) << i;
  EXPECT_EQ(bag[261].index, back.Member(a, "name")->index);
  for (int i = 262; i < 562; ++i) ASSERT_TRUE(bag[i].isNull()) << i;
  EXPECT_EQ(bag[562].index, back.Member(a, "next")->index);
  const Object& grid = back.object(*back.Member(b, "tag"));
  EXPECT_EQ(back.arrayOf(grid).shape, ArrayShape::RectangularOffset);
  EXPECT_EQ(back.arrayOf(grid).lowerBounds, (std::vector<int32_t>{1, -1}));
  EXPECT_EQ(back.members(grid)[0].asInt(), -3);
}

TEST(RoundTrip, NullRunsUseTheShortestRecord) {
  // BinaryFormatter: one null alone, up to 255 in a one-byte run, more in a four-byte run.
  struct Case {
    uint32_t nulls;
    std::vector<uint8_t> record;
  };
  const Case cases[] = {{1, {10}}, {2, {13, 2}}, {255, {13, 255}}, {256, {14, 0, 1, 0, 0}}};
  for (const Case& c : cases) {
    Graph g;
    g.root = Value::Ref(g.AddArray(
        {ArrayShape::Single, {int32_t(c.nulls)}, {}, TypeRef::Make(BinaryType::Object)}, c.nulls));
    const auto bytes = Write(g);
    // Header (17 bytes), ArraySingleObject (9 bytes), the nulls, MessageEnd.
    ASSERT_EQ(bytes.size(), 17 + 9 + c.record.size() + 1) << c.nulls;
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 26, bytes.end() - 1), c.record) << c.nulls;
    EXPECT_EQ(Read(bytes).values.size(), c.nulls);
  }
}

TEST(RoundTrip, GraphsThatCannotBeWrittenAreRefused) {
  Graph g;
  const uint32_t L = g.AddLayout({"C", -1, true, {"n"}, {TypeRef::Of(PrimitiveType::Int32)}});
  const uint32_t c = g.AddClass(L);
  g.root = Value::Ref(c);
  g.members(c)[0] = Value::Ref(c);  // an object where an Int32 must stand
  EXPECT_THROW(Write(g), EncodeError);
  g.members(c)[0] = Value::Single(1);
  EXPECT_THROW(Write(g), EncodeError);
  g.members(c)[0] = Value::Int32(1);
  EXPECT_NO_THROW(Write(g));
  g.root = Value::Int32(3);
  EXPECT_THROW(Write(g), EncodeError);
}

}  // namespace
