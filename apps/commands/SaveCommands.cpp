// `anchorfall save dump FILE [--graph | --record]`: any [MS-NRBF] file as readable JSON.
//   records (default): the records in file order with their members and values
//   --graph: the object graph from the root, lists, enums and type values shown as .NET has them
//   --record: the player record of a save, as `save encode` reads it
#include <CLI/CLI.hpp>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>

#include "apps/CommandRegistry.h"
#include "apps/commands/PlayerSave.h"
#include "engine/serialization/Nrbf.h"

namespace {

using af::nrbf::BinaryType;
using af::nrbf::Graph;
using af::nrbf::Object;
using af::nrbf::PrimitiveType;
using af::nrbf::Value;
using nlohmann::ordered_json;

// Describes a declared type as one line of text. Only the Class case needs the graph, because the
// type holds just the number of its library and the library's name is looked up there. Array types
// get the element name followed by [].
std::string TypeText(const Graph& g, const af::nrbf::TypeRef& t) {
  switch (t.kind) {
    case BinaryType::Primitive:
      return af::nrbf::Name(t.primitive);
    case BinaryType::String:
      return "String";
    case BinaryType::Object:
      return "Object";
    case BinaryType::SystemClass:
      return "SystemClass " + t.className;
    case BinaryType::Class:
      return "Class " + t.className + " @ " + g.libraries.at(t.library).name;
    case BinaryType::ObjectArray:
      return "Object[]";
    case BinaryType::StringArray:
      return "String[]";
    case BinaryType::PrimitiveArray:
      return std::string(af::nrbf::Name(t.primitive)) + "[]";
  }
  // The switch has no default, so a compiler can warn when an enumerator is missing. This line is
  // reached only by a kind outside the cases.
  return "?";
}

// The value's type decides how its raw bits are read. Unsigned types pass through as they are, so
// a large UInt64 does not turn negative; types without a case of their own are read as signed
// integers.
ordered_json Primitive(const Graph& g, const Value& v) {
  switch (v.type) {
    case PrimitiveType::Boolean:
      return v.bits != 0;
    case PrimitiveType::Byte:
    case PrimitiveType::UInt16:
    case PrimitiveType::UInt32:
    case PrimitiveType::UInt64:
      return v.bits;
    case PrimitiveType::Single:
      return v.asSingle();
    case PrimitiveType::Double:
      return v.asDouble();
    case PrimitiveType::Char:
      return af::nrbf::Utf8(static_cast<uint32_t>(v.bits));
    case PrimitiveType::Decimal:
      // Kept as text, so the digits do not pass through a double.
      return g.decimalText(v);
    case PrimitiveType::TimeSpan:
      return {{"ticks", v.asInt()}};
    case PrimitiveType::DateTime: {
      static const char* kinds[] = {"Unspecified", "Utc", "Local", "Local"};
      // The low 62 bits are the ticks and the top two the kind: 0x4000000000000064 gives ticks 100
      // and index 1, Utc. Two bits cannot go past the four names, and both 2 and 3 mean Local.
      return {{"ticks", v.bits & 0x3FFFFFFFFFFFFFFFull}, {"kind", kinds[v.bits >> 62]}};
    }
    default:
      return v.asInt();
  }
}

// The records as they stand in the file.
class Records {
 public:
  explicit Records(const Graph& g) : g_(g) {}

  ordered_json Run() {
    ordered_json out;
    out["root"] = g_.object(g_.root).id;
    out["libraries"] = ordered_json::array();
    for (const auto& l : g_.libraries) out["libraries"].push_back(l.name);
    ordered_json records = ordered_json::array();
    // Nested objects are left out of this list because Val prints them inside the record that
    // holds them.
    for (uint32_t i = 0; i < g_.objects.size(); ++i)
      if (!g_.objects[i].nested) records.push_back(Record(i));
    out["records"] = std::move(records);
    return out;
  }

 private:
  ordered_json Record(uint32_t index) {
    const Object& o = g_.objects[index];
    ordered_json r;
    r["offset"] = o.offset;
    r["record"] = af::nrbf::Name(o.record);
    r["id"] = o.id;
    // Strings leave here, before the member values are fetched for arrays and classes.
    if (o.kind == Object::Kind::String) {
      r["value"] = g_.text(o);
      return r;
    }
    const auto values = g_.members(o);
    if (o.kind == Object::Kind::Array) {
      const auto& a = g_.arrayOf(o);
      r["element"] = TypeText(g_, a.element);
      r["lengths"] = a.lengths;
      if (!a.lowerBounds.empty()) r["lowerBounds"] = a.lowerBounds;
      ordered_json items = ordered_json::array();
      for (const Value& v : values) items.push_back(Val(v));
      r["items"] = std::move(items);
      return r;
    }
    const auto& L = g_.layoutOf(o);
    r["class"] = L.name;
    if (!L.system()) r["library"] = g_.libraries.at(L.library).name;
    ordered_json members = ordered_json::array();
    for (size_t i = 0; i < values.size(); ++i) {
      ordered_json m;
      m["name"] = L.memberNames[i];
      // memberTypes is read only for a typed layout; otherwise the name and value are shown alone.
      if (L.typed) m["type"] = TypeText(g_, L.memberTypes[i]);
      m["value"] = Val(values[i]);
      members.push_back(std::move(m));
    }
    r["members"] = std::move(members);
    return r;
  }

  // Gives null, a primitive with its type name (a JSON number alone would not tell a Byte from an
  // Int32), a whole nested record, or a reference. It calls Record, which calls it back for the
  // values inside.
  ordered_json Val(const Value& v) {
    if (v.isNull()) return nullptr;
    if (v.kind == Value::Kind::Primitive)
      return {{"primitive", af::nrbf::Name(v.type)}, {"value", Primitive(g_, v)}};
    const Object& o = g_.object(v);
    // A record that stood here is shown here, once; anything else by its id.
    if (o.nested && shown_.insert(v.index).second) return Record(v.index);
    return {{"ref", o.id}};
  }

  // Held by reference, so the graph must outlive this object.
  const Graph& g_;
  // Holds positions in g_.objects, not the ids printed in the output.
  std::set<uint32_t> shown_;
};

// The object graph from the root.
class ObjectGraph {
 public:
  explicit ObjectGraph(const Graph& g) : g_(g) {}
  ordered_json Run() { return Val(g_.root, 0); }

 private:
  // Arrays and ordinary objects found deeper than this appear as $ref, so a long linked list does
  // not nest ever further.
  static constexpr int kMaxDepth = 256;

  // Gives an empty string when the member is absent, null or not a string, so callers can pass the
  // result of Member unchecked.
  std::string Text(const Value* v) const {
    if (!v || !v->isObject() || g_.object(*v).kind != Object::Kind::String) return {};
    return g_.text(g_.object(*v));
  }

  // Strings, type holders, enums and boxed values return before the seen check, so they are
  // written out at every use. Arrays and other objects get an $id once and a $ref after that.
  ordered_json Val(const Value& v, int depth) {
    if (v.isNull()) return nullptr;
    if (v.kind == Value::Kind::Primitive) return Primitive(g_, v);
    const Object& o = g_.object(v);
    if (o.kind == Object::Kind::String) return g_.text(o);
    const auto values = g_.members(o);
    if (o.kind == Object::Kind::Class) {
      const auto& L = g_.layoutOf(o);
      // .NET serializes a System.Type through this holder class, with the type's name in Data.
      if (L.name == "System.UnitySerializationHolder")
        return {{"$type", "System.Type"},
                {"name", Text(g_.Member(o, "Data"))},
                {"assembly", Text(g_.Member(o, "AssemblyName"))}};
      // A serialized enum is a class whose one field is value__.
      if (L.memberNames.size() == 1 && L.memberNames[0] == "value__")
        return {{"$enum", L.name}, {"value", Val(values[0], depth + 1)}};
      // A boxed primitive, shown as the bare value. The system() test keeps a program's own class
      // with a lone m_value as an object.
      if (L.system() && L.memberNames.size() == 1 && L.memberNames[0] == "m_value")
        return Val(values[0], depth + 1);
    }
    // Marked before its members are visited, so a cycle closes: an object with id 5 that holds
    // itself shows {"$ref": 5} inside.
    if (!seen_.insert(v.index).second || depth > kMaxDepth) return {{"$ref", o.id}};
    ordered_json r;
    if (o.kind == Object::Kind::Array) {
      const auto& a = g_.arrayOf(o);
      r["$array"] = TypeText(g_, a.element);
      r["$id"] = o.id;
      r["lengths"] = a.lengths;
      if (!a.lowerBounds.empty()) r["lowerBounds"] = a.lowerBounds;
      ordered_json items = ordered_json::array();
      for (const Value& e : values) items.push_back(Val(e, depth + 1));
      r["items"] = std::move(items);
      return r;
    }
    const auto& L = g_.layoutOf(o);
    r["$type"] = L.name;
    r["$id"] = o.id;
    const Value* items = g_.Member(o, "_items");
    const Value* size = g_.Member(o, "_size");
    // A list's array is usually longer than the list: with 8 slots and _size 5, only five items
    // are shown. The checks keep the index inside the array, and a list that fails one is printed
    // field by field below.
    if (L.name.starts_with("System.Collections.Generic.List`1[[") && items && size &&
        items->isObject() && g_.object(*items).kind == Object::Kind::Array &&
        size->is(PrimitiveType::Int32) && size->asInt() >= 0 &&
        size->asInt() <= g_.object(*items).count) {
      const auto elements = g_.members(g_.object(*items));
      ordered_json list = ordered_json::array();
      for (int64_t i = 0; i < size->asInt(); ++i) list.push_back(Val(elements[i], depth + 1));
      r["count"] = size->asInt();
      r["items"] = std::move(list);
      return r;
    }
    for (size_t i = 0; i < values.size(); ++i) r[L.memberNames[i]] = Val(values[i], depth + 1);
    return r;
  }

  const Graph& g_;
  std::set<uint32_t> seen_;
};

// 16 * 1,048,576 = 16,777,216 bytes.
constexpr size_t kMaxDumpInput = size_t{16} << 20;

struct DumpOptions {
  std::string file;
  bool graph = false;
  bool record = false;
};

// Returns the exit code: 0 once the JSON is printed, 1 when the input cannot be read or is
// malformed. With --record the other reader takes over before anything is read here.
int Dump(const DumpOptions& o) {
  if (o.record) return af::DumpPlayerRecord(o.file);
  // Larger than any save, and small enough that the dump's memory stays in hundreds of MB.
  const auto bytes = af::ReadDumpInput(o.file, kMaxDumpInput);
  if (!bytes) return 1;
  try {
    const Graph g = af::nrbf::Read(*bytes);
    const ordered_json j = o.graph ? ObjectGraph(g).Run() : Records(g).Run();
    // With the replace handler, bytes that are not valid UTF-8 become U+FFFD; the default handler
    // would throw.
    std::printf("%s\n", j.dump(2, ' ', false, ordered_json::error_handler_t::replace).c_str());
    return 0;
  } catch (const af::nrbf::FormatError& e) {
    std::fprintf(stderr, "%s: %s: %s\n", af::kDumpPrefix, o.file.c_str(), e.what());
    return 1;
  }
}

// The function runs when main goes through af::Commands(), before the arguments are parsed.
af::CommandRegistrar reg([](CLI::App& app) {
  // Other save tools may have made the group already.
  CLI::App* save = nullptr;
  // The empty filter asks for all registered subcommands; without an argument CLI11 returns only
  // those parsed.
  for (CLI::App* sub : app.get_subcommands({}))
    if (sub->get_name() == "save") save = sub;
  if (!save) save = app.add_subcommand("save", "Save file tools");
  auto* dump = save->add_subcommand("dump", "Print an [MS-NRBF] file (a save) as JSON");
  // The options write into these fields during parsing, after this function has returned. The
  // callback's copy of the pointer keeps them alive.
  auto o = std::make_shared<DumpOptions>();
  dump->add_option("FILE", o->file, "The file to read")->required();
  auto* graph =
      dump->add_flag("--graph", o->graph, "The object graph from the root instead of the records");
  dump->add_flag("--record", o->record, "The player record of a save, as `save encode` reads it")
      ->excludes(graph);
  // Runs within parse, so the result is left in CommandExit, which main returns when a subcommand
  // was given.
  dump->callback([o] { af::CommandExit() = Dump(*o); });
  save->require_subcommand(1);
});

}  // namespace
