#pragma once
// Save files of the test record in which one stored value has another type than its field:
// what an earlier version that declared the field otherwise would have written. Shared by the
// store's test and the comparison with Mono, which decides as .NET's field assignment does.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/serialization/Nrbf.h"
#include "tests/game/persistence/TestRecords.h"

namespace DataManagement {

struct CraftedValue {
  const char* name;
  const char* field;
  // The stored value, made in the graph of Filled() (whose other entries it may borrow).
  std::function<af::nrbf::Value(af::nrbf::Graph&)> value;
  // How the record must read it; empty when the value must be refused.
  std::function<bool(const TestRecord&)> fits;
};

namespace crafted {

using af::nrbf::Graph;
using af::nrbf::PrimitiveType;
using af::nrbf::Value;

// The slot of the Value member of the entry for `field`.
inline Value& EntryValue(Graph& g, const std::string& field) {
  const auto& root = g.object(g.root);
  const auto& fields = g.object(*g.Member(root, "Fields"));
  for (const Value& e : g.members(fields)) {
    const auto& entry = g.object(e);
    if (g.text(g.object(*g.Member(entry, "FieldName"))) == field)
      return g.values[entry.first + g.layoutOf(entry).Find("Value")];
  }
  ADD_FAILURE() << "no entry " << field;
  return g.root;
}

inline std::function<Value(Graph&)> Primitive(PrimitiveType t, int64_t v) {
  return [=](Graph&) { return Value::Integer(t, v); };
}
inline std::function<Value(Graph&)> Borrowed(const char* field) {
  return [=](Graph& g) { return EntryValue(g, field); };
}
// A boxed Gear, as an enum-typed earlier version of a field would hold it (of the layout
// that the Gear values of Filled() brought into the graph).
inline Value GearObject(Graph& g, int32_t v) {
  uint32_t layout = 0;
  while (layout < g.layouts.size() && g.layouts[layout].name != "Gear") ++layout;
  if (layout == g.layouts.size()) {
    ADD_FAILURE() << "no Gear layout";
    return Value::Null();
  }
  const uint32_t o = g.AddClass(layout);
  g.values[g.objects[o].first] = Value::Int32(v);
  return Value::Ref(o);
}

}  // namespace crafted

inline std::vector<CraftedValue> CraftedValues() {
  using af::nrbf::Graph;
  using af::nrbf::PrimitiveType;
  using af::nrbf::Value;
  using crafted::Primitive;
  using R = const TestRecord&;
  return {
      // Widened, as .NET widens a boxed value on field assignment.
      {"Int16 to Int32", "coins", Primitive(PrimitiveType::Int16, -5),
       [](R r) { return r.coins == -5; }},
      {"Byte to Int32", "coins", Primitive(PrimitiveType::Byte, 200),
       [](R r) { return r.coins == 200; }},
      {"UInt16 to Int32", "coins", Primitive(PrimitiveType::UInt16, 65535),
       [](R r) { return r.coins == 65535; }},
      {"Char to Int32", "coins", Primitive(PrimitiveType::Char, 'c'),
       [](R r) { return r.coins == 99; }},
      {"enum to Int32", "coins", [](Graph& g) { return crafted::GearObject(g, 3); },
       [](R r) { return r.coins == 3; }},
      {"UInt32 to Int64", "played", Primitive(PrimitiveType::UInt32, 4000000000),
       [](R r) { return r.played == 4000000000; }},
      {"Int32 to Single", "hp", Primitive(PrimitiveType::Int32, 3),
       [](R r) { return r.hp == 3.0f; }},
      {"Int64 to Single", "hp", Primitive(PrimitiveType::Int64, int64_t{1} << 40),
       [](R r) { return r.hp == 1099511627776.0f; }},
      {"Single to Double", "depth", [](Graph&) { return Value::Single(0.5f); },
       [](R r) { return r.depth == 0.5; }},
      {"Int32 to Double", "depth", Primitive(PrimitiveType::Int32, -7),
       [](R r) { return r.depth == -7.0; }},
      {"Int32 to enum", "chosen", Primitive(PrimitiveType::Int32, 115),
       [](R r) { return r.chosen == Gear::saw; }},
      {"Int16 to enum", "chosen", Primitive(PrimitiveType::Int16, 3),
       [](R r) { return r.chosen == Gear::drill; }},
      // Narrowed or of another kind: refused.
      {"Int64 to Int32", "coins", Primitive(PrimitiveType::Int64, 5), {}},
      {"UInt32 to Int32", "coins", Primitive(PrimitiveType::UInt32, 5), {}},
      {"Single to Int32", "coins", [](Graph&) { return Value::Single(1.5f); }, {}},
      {"Double to Single", "hp", [](Graph&) { return Value::Double(0.5); }, {}},
      {"Int32 to Boolean", "music", Primitive(PrimitiveType::Int32, 1), {}},
      {"Int64 to enum", "chosen", Primitive(PrimitiveType::Int64, 3), {}},
      {"empty list of Int32 to a list of Single", "planks", crafted::Borrowed("randoms"), {}},
      {"list of Int64 to a list of Single", "planks", crafted::Borrowed("stamps"), {}},
      {"list of enums to a list of Int32", "randoms", crafted::Borrowed("gears"), {}},
  };
}

// The bytes of Filled()'s save with the value of `c` in place.
inline std::vector<uint8_t> CraftedFile(const CraftedValue& c) {
  af::nrbf::Graph g = DataManager<TestRecord>::GetFieldsData(Filled()).graph();
  const af::nrbf::Value v = c.value(g);
  crafted::EntryValue(g, c.field) = v;
  return af::nrbf::Write(g);
}

}  // namespace DataManagement
