// The JSON reader and writer over records that list their fields, and reference resolution.
#include <gtest/gtest.h>

#include "engine/content/JsonRead.h"
#include "engine/content/JsonWrite.h"
#include "engine/content/Resolve.h"

namespace {

using namespace af::content;

// The gap before gold keeps a member's value apart from its position in kKinds: gold is 7 but sits
// at index 2, so code that took one for the other would fail on it.
enum class Kind : int { none = 0, rock = 1, gold = 7 };
constexpr EnumEntry<Kind> kKinds[] = {
    {"none", Kind::none}, {"rock", Kind::rock}, {"gold", Kind::gold}};
// The unnamed parameter carries no value; its type alone picks this overload. The order of the
// table shows in error text too: the unknown member case expects "none, rock, gold".
constexpr std::span<const EnumEntry<Kind>> EnumEntries(Kind) {
  return kKinds;
}

struct Target {
  // Names the folder in the message for a dangling reference; the Resolve test expects "in
  // targets/".
  static constexpr const char* kContentFolder = "targets";
  int hp = 0;
  // One listing serves every visitor that is passed in, so reading, writing and resolving share
  // the same names and order.
  template <class V>
  void Fields(V& v) {
    v("hp", hp);
  }
};

struct Inner {
  // A default other than zero lets a test tell a field that kept its default from one that was
  // zeroed.
  float value = 1.5f;
  Kind kind = Kind::none;
  bool operator==(const Inner&) const = default;
  template <class V>
  void Fields(V& v) {
    v("value", value);
    // Without this key the record is reported at its own path, as "$.inners[0]", not at the path
    // of the absent field.
    v("kind", kind, kRequired);
  }
};

struct Sample {
  // Not zero, so the tests can see that a failed read leaves it alone.
  int count = 3;
  int64_t big = 0;
  double precise = 0;
  bool flag = false;
  std::string name;
  af::Color color;
  af::Vec3 position{0.0f};
  std::vector<Inner> inners;
  std::vector<bool> flags;
  std::vector<Kind> kinds;
  // Reading replaces these dimensions with those of the JSON rows, while the writer test relies on
  // the 2 by 2 start.
  BoolGrid shape{2, 2};
  AssetPath icon;
  af::TemplateRef prefab;
  ContentRef<Target> target;
  std::vector<ContentRef<Target>> targets;
  // The order of these calls is the order of keys in written JSON, so count has to stay first for
  // the writer test to hold.
  template <class V>
  void Fields(V& v) {
    v("count", count);
    v("big", big);
    v("precise", precise);
    v("flag", flag);
    v("name", name, kRequired);
    v("color", color);
    v("position", position);
    v("inners", inners);
    v("flags", flags);
    v("kinds", kinds);
    v("shape", shape);
    v("icon", icon);
    v("prefab", prefab);
    v("target", target);
    v("targets", targets);
  }
};

// Parsing and reading add to the same problem list. When parsing yields no value the reader is
// skipped, so out stays as the caller made it and the list holds only what the parser reported.
Problems Read(const std::string& text, Sample& out) {
  Problems p;
  auto j = ParseJson(text, "samples/a.json", p);
  if (j) JsonReader("samples/a.json", p).Read(*j, out);
  return p;
}

TEST(JsonRead, ReadsEveryKindOfField) {
  Sample s;
  // The value of big does not fit in 32 bits, the second inner leaves out its optional value, and
  // the last target is an empty key, which has to be read without a problem.
  const Problems p = Read(R"({
    "count": 12, "big": 5000000000, "precise": 0.25, "flag": true, "name": "n",
    "color": "#ff8000", "position": [1, -2.5, 0],
    "inners": [{"value": 2, "kind": "gold"}, {"kind": "rock"}],
    "flags": [true, false, true], "kinds": ["rock", "none"],
    "shape": ["#..", ".##"], "icon": "art/a.svg", "prefab": "Rock", "target": "t1",
    "targets": ["t1", ""]})",
                          s);
  // The streamed text is evaluated only when the assertion fails, so list()[0] is not touched
  // while the list is empty.
  ASSERT_TRUE(p.empty()) << p.list()[0].ToString();
  EXPECT_EQ(s.count, 12);
  EXPECT_EQ(s.big, 5000000000LL);
  EXPECT_TRUE(s.flag);
  // Hex 80 is 128, hence green is 128/255. The string has no alpha digits, and alpha comes out as
  // 1.
  EXPECT_EQ(s.color, (af::Color{1.0f, 128.0f / 255.0f, 0.0f, 1.0f}));
  EXPECT_EQ(s.position, af::Vec3(1.0f, -2.5f, 0.0f));
  ASSERT_EQ(s.inners.size(), 2u);
  EXPECT_EQ(s.inners[0], (Inner{2.0f, Kind::gold}));
  EXPECT_EQ(s.inners[1].value, 1.5f) << "a missing optional field keeps its default";
  EXPECT_EQ(s.flags, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(s.kinds, (std::vector<Kind>{Kind::rock, Kind::none}));
  // Each string is a row and each character a column, with '#' for a set cell. Cells are addressed
  // as (column, row): shape(2, 1) is the third character of ".##".
  ASSERT_EQ(s.shape.columns(), 3);
  ASSERT_EQ(s.shape.rows(), 2);
  EXPECT_TRUE(s.shape(0, 0));
  EXPECT_FALSE(s.shape(1, 0));
  EXPECT_TRUE(s.shape(2, 1));
  EXPECT_EQ(s.prefab.name, "Rock");
  EXPECT_EQ(s.target.key, "t1");
}

// The path starts at "$" for the root and adds ".name" for a field and "[i]", counted from 0, for
// a list element. The message may be just a fragment of the reported text, so several cases give
// only its telling words.
struct BrokenCase {
  const char* label;
  const char* json;
  const char* path;
  const char* message;
};

// A failing case is shown by its label.
void PrintTo(const BrokenCase& c, std::ostream* os) {
  *os << c.label;
}

class JsonReadBroken : public ::testing::TestWithParam<BrokenCase> {};

// The expected problem has to be among those reported, not the only one. The check for an empty
// list must come first and stop the test, because the failure text below reads the first entry.
TEST_P(JsonReadBroken, ReportsFileAndPath) {
  const BrokenCase& c = GetParam();
  Sample s;
  const Problems p = Read(c.json, s);
  ASSERT_FALSE(p.empty()) << c.label;
  EXPECT_TRUE(p.Contains("samples/a.json", c.path, c.message))
      << c.label << ": got " << p.list()[0].ToString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JsonReadBroken,
    ::testing::Values(
        BrokenCase{"unknown field", R"({"name": "n", "cuont": 1})", "$", "unknown field 'cuont'"},
        BrokenCase{"missing required", R"({"count": 1})", "$", "missing required field 'name'"},
        BrokenCase{"nested missing required", R"({"name": "n", "inners": [{}, {"value": 1}]})",
                   "$.inners[0]", "missing required field 'kind'"},
        BrokenCase{"string for int", R"({"name": "n", "count": "3"})", "$.count",
                   "wrong type: expected a whole number, found string"},
        BrokenCase{"fraction for int", R"({"name": "n", "count": 2.5})", "$.count",
                   "expected a whole number"},
        BrokenCase{"int out of range", R"({"name": "n", "count": 3000000000})", "$.count",
                   "out of range"},
        BrokenCase{"number for bool", R"({"name": "n", "flag": 1})", "$.flag", "true or false"},
        BrokenCase{"unknown enum member", R"({"name": "n", "inners": [{"kind": "Gold"}]})",
                   "$.inners[0].kind",
                   "unknown enum member 'Gold' (expected one of: none, rock, gold)"},
        BrokenCase{"enum as number", R"({"name": "n", "kinds": ["rock", 7]})", "$.kinds[1]",
                   "member name"},
        BrokenCase{"object for list", R"({"name": "n", "inners": {"kind": "rock"}})", "$.inners",
                   "expected a list"},
        BrokenCase{"list for record", R"({"name": "n", "inners": [[1]]})", "$.inners[0]",
                   "expected an object"},
        BrokenCase{"bad hex colour", R"({"name": "n", "color": "#12345"})", "$.color",
                   "bad colour '#12345'"},
        BrokenCase{"short vector", R"({"name": "n", "position": [1, 2]})", "$.position",
                   "a list of 3 numbers"},
        BrokenCase{"ragged shape", R"({"name": "n", "shape": ["##", "#"]})", "$.shape[1]",
                   "row has 1 cells"},
        BrokenCase{"bad shape cell", R"({"name": "n", "shape": ["#x"]})", "$.shape[0]",
                   "bad cell 'x'"},
        BrokenCase{"not an object", R"([1, 2])", "$", "expected an object"},
        BrokenCase{"syntax error", "{\n  \"name\": \"n\",\n  \"count\": ,\n}", "",
                   "not valid JSON at line 3"},
        // A double cannot hold it: the parser stops, and the value is named by its path.
        BrokenCase{"number too large for a double", R"({"name": "n", "precise": 1e400})",
                   "$.precise", "number '1e400' is too large at line 1"},
        BrokenCase{
            "number too large deep inside",
            R"({"name": "n", "inners": [{"kind": "rock"}, {"kind": "rock", "value": -1e999}]})",
            "$.inners[1].value", "is too large"},
        BrokenCase{"number too large in a list", R"({"name": "n", "position": [0, 1e400, 0]})",
                   "$.position[1]", "is too large"},
        BrokenCase{"number too large after a nested list",
                   R"({"name": "n", "flags": [true], "kinds": [], "count": 1e400})", "$.count",
                   "is too large"},
        BrokenCase{"number too large alone", "1e400", "$", "is too large"},
        // A double holds these, a float does not.
        BrokenCase{"float out of range",
                   R"({"name": "n", "inners": [{"kind": "rock", "value": 1e300}]})",
                   "$.inners[0].value", "out of range: at most 3.4e+38"},
        BrokenCase{"vector out of range", R"({"name": "n", "position": [0, 0, -1e39]})",
                   "$.position[2]", "out of range"},
        BrokenCase{"colour out of range", R"({"name": "n", "color": [1e39, 0, 0]})", "$.color[0]",
                   "out of range"},
        BrokenCase{"absolute asset path", R"({"name": "n", "icon": "/etc/hostname"})", "$.icon",
                   "absolute path '/etc/hostname'"},
        BrokenCase{"asset path climbing out", R"({"name": "n", "icon": "../../../etc/hostname"})",
                   "$.icon", "path '../../../etc/hostname' leaves the assets folder"},
        BrokenCase{"asset path climbing out midway",
                   R"({"name": "n", "icon": "art/./../../x.svg"})", "$.icon",
                   "leaves the assets folder"},
        BrokenCase{"asset path naming the folder", R"({"name": "n", "icon": "art/.."})", "$.icon",
                   "names the assets folder"},
        BrokenCase{"key given twice", R"({"name": "n", "count": 1, "count": 2})", "$.count",
                   "key 'count' given twice"},
        BrokenCase{
            "key given twice deep inside",
            R"({"name": "n", "inners": [{"kind": "rock"}, {"kind": "rock", "kind": "gold"}]})",
            "$.inners[1].kind", "given twice"}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in parameterised names, so "bad
      // hex colour" becomes "bad_hex_colour". Labels must still differ after this replacement,
      // since duplicate names are rejected.
      std::string n = info.param.label;
      // The cast matters because isalnum is undefined for negative values, which a plain char can
      // hold.
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(JsonRead, AssetPathsThatStayInsideTheFolderAreKept) {
  // "art/x/../a.svg" climbs but stays inside, and "a..b" has two dots within a name, which is not
  // a step to the parent.
  for (const char* path : {"art/a.svg", "./art/a.svg", "art/x/../a.svg", "art//a.svg", "a..b"}) {
    Sample s;
    const Problems p = Read(std::string(R"({"name": "n", "icon": ")") + path + "\"}", s);
    EXPECT_TRUE(p.empty()) << path << ": " << p.list()[0].ToString();
    // The path is kept exactly as written; "./" and "//" are not tidied away.
    EXPECT_EQ(s.icon.path, path);
    EXPECT_EQ(s.icon.In("/game/assets"), std::string("/game/assets/") + path);
  }
}

TEST(JsonRead, ReportsEveryProblemNotJustTheFirst) {
  Sample s;
  // The reader carries on after each problem, and also reports name, which is absent from the
  // text.
  const Problems p = Read(R"({"count": "x", "flag": 2, "extra": 1})", s);
  EXPECT_EQ(p.size(), 4u);  // count, flag, missing name, unknown extra
  EXPECT_EQ(s.count, 3) << "a field that could not be read keeps its value";
}

TEST(JsonWrite, WritesWhatTheReaderReadsBack) {
  Sample s;
  s.count = -4;
  s.name = "w";
  s.precise = 0.1;
  s.color = {0.3f, 0.2f, 1.0f, 0.5f};
  s.inners = {{0.1f, Kind::gold}};
  s.flags = {false, true};
  s.shape.Set(1, 1, true);
  s.target.key = "t9";
  const auto j = JsonWriter::Write(s);
  EXPECT_EQ(j["inners"][0]["kind"], "gold") << "enums are written by member name";
  // Widened to a double, 0.1f would print as 0.10000000149011612, so this shows that the float's
  // own precision decides the digits.
  EXPECT_EQ(j["inners"][0]["value"].dump(), "0.1") << "floats in their shortest form";
  EXPECT_EQ(j["shape"], Json::parse(R"(["..", ".#"])"));
  EXPECT_EQ(j.begin().key(), "count") << "fields in declaration order";

  Sample back;
  Problems p;
  // Going through text and back tests the printed form as well as the tree in memory.
  JsonReader("x", p).Read(Json::parse(j.dump()), back);
  ASSERT_TRUE(p.empty()) << p.list()[0].ToString();
  // Sample has no equality operator, so the two records are compared by their written JSON.
  EXPECT_EQ(JsonWriter::Write(back), j);
}

TEST(Resolve, PointsReferencesAtTargetsAndReportsDanglingOnes) {
  Target t1;
  RefTable table;
  // The table hands out this very address, so t1 has to outlive every reference resolved through
  // it.
  table.Add<Target>("t1", &t1);
  Sample s;
  s.target.key = "t1";
  s.targets = {{"t1"}, {"missing"}, {""}};
  Problems p;
  // Resolving goes on past the unknown key: targets[1] stays null and is reported with its index,
  // and the empty targets[2] stays null without a report.
  ResolveRefs(s, table, "samples/a.json", p);
  EXPECT_EQ(s.target.get(), &t1);
  EXPECT_EQ(s.targets[0].get(), &t1);
  EXPECT_EQ(s.targets[1].get(), nullptr);
  EXPECT_EQ(s.targets[2].get(), nullptr);
  ASSERT_EQ(p.size(), 1u) << "an empty key is no reference, not a dangling one";
  EXPECT_TRUE(p.Contains("samples/a.json", "$.targets[1]", "no record 'missing' in targets/"));
}

}  // namespace
