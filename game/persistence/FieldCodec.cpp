#include "game/persistence/FieldCodec.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>

namespace DataManagement {

using af::nrbf::ArrayInfo;
using af::nrbf::ArrayShape;
using af::nrbf::BinaryType;
using af::nrbf::ClassLayout;
using af::nrbf::Graph;
using af::nrbf::Object;
using af::nrbf::PrimitiveType;
using af::nrbf::TypeRef;
using af::nrbf::Value;
using Kind = StoredType::Kind;
using Slot = StoredType::Slot;

const char* const kGameAssembly =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
const char* const kLibraryAssembly =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

namespace {
constexpr const char* kFieldDataName = "DataManagement.FieldData";
constexpr const char* kTypeHolder = "System.UnitySerializationHolder";
constexpr const char* kListPrefix = "System.Collections.Generic.List`1[[";
constexpr int kMaxDepth = 64;
}  // namespace

namespace detail {

StoredType Scalar(StoredType::Kind kind, const char* fullName) {
  StoredType t;
  t.kind = kind;
  t.fullName = fullName;
  return t;
}

StoredType ListOf(const StoredType& element) {
  StoredType t;
  t.kind = Kind::List;
  t.element = &element;
  t.fullName = std::string(kListPrefix) + element.fullName + ", " +
               (element.gameAssembly ? kGameAssembly : kLibraryAssembly) + "]]";
  return t;
}

}  // namespace detail

namespace {

class SlotCollector final : public FieldVisitor {
 public:
  SlotCollector(void* base, std::vector<Slot>& out) : base_(static_cast<char*>(base)), out_(out) {}
  void Field(const char* name, const StoredType& type, void* field, bool marked) override {
    out_.push_back({name, &type, static_cast<char*>(field) - base_, marked});
  }

 private:
  char* base_;
  std::vector<Slot>& out_;
};

void* At(void* base, const Slot& s) {
  return static_cast<char*>(base) + s.offset;
}

PrimitiveType PrimitiveOf(Kind k) {
  switch (k) {
    case Kind::Bool:
      return PrimitiveType::Boolean;
    case Kind::Int32:
      return PrimitiveType::Int32;
    case Kind::Int64:
      return PrimitiveType::Int64;
    case Kind::Float:
      return PrimitiveType::Single;
    case Kind::Double:
      return PrimitiveType::Double;
    default:
      return PrimitiveType::None;
  }
}

bool IsScalar(Kind k) {
  return PrimitiveOf(k) != PrimitiveType::None;
}

Value ScalarValue(Kind k, const void* p) {
  switch (k) {
    case Kind::Bool:
      return Value::Bool(*static_cast<const bool*>(p));
    case Kind::Int32:
      return Value::Int32(*static_cast<const int32_t*>(p));
    case Kind::Int64:
      return Value::Int64(*static_cast<const int64_t*>(p));
    case Kind::Float:
      return Value::Single(*static_cast<const float*>(p));
    case Kind::Double:
      return Value::Double(*static_cast<const double*>(p));
    default:
      return {};
  }
}

// Builds the graph BinaryFormatter would build for the .NET objects the record stands for.
class Collector {
 public:
  Collector() {
    // Room for a player record with long lists, so the vectors seldom grow.
    g_.objects.reserve(2048);
    g_.values.reserve(8192);
    g_.texts.reserve(512);
    lib_ = static_cast<int32_t>(g_.AddLibrary(kGameAssembly));
    holderLayout_ =
        g_.AddLayout({kTypeHolder,
                      -1,
                      true,
                      {"Data", "UnityType", "AssemblyName"},
                      {TypeRef::Make(BinaryType::String), TypeRef::Of(PrimitiveType::Int32),
                       TypeRef::Make(BinaryType::String)}});
    fieldLayout_ = g_.AddLayout({kFieldDataName,
                                 lib_,
                                 true,
                                 {"FieldName", "FieldType", "Value"},
                                 {TypeRef::Make(BinaryType::String), TypeRef::System(kTypeHolder),
                                  TypeRef::Make(BinaryType::Object)}});
  }

  Graph Repository(const RecordView& r, bool markedOnly) {
    const uint32_t repo = g_.AddLayout(
        {FieldDataRepository::kTypeName,
         lib_,
         true,
         {"ObjectType", "Fields"},
         {TypeRef::System(kTypeHolder), TypeRef::Class(std::string(kFieldDataName) + "[]", lib_)}});
    const uint32_t root = g_.AddClass(repo);
    g_.root = Value::Ref(root);
    g_.values[g_.objects[root].first] = TypeObject(r.typeName, true);
    uint32_t n = 0;
    for (const Slot& s : *r.slots) n += (!markedOnly || s.marked);
    const uint32_t fields = g_.AddArray(
        {ArrayShape::Single, {int32_t(n)}, {}, TypeRef::Class(kFieldDataName, lib_)}, n);
    g_.values[g_.objects[root].first + 1] = Value::Ref(fields);
    uint32_t i = 0;
    for (const Slot& s : *r.slots) {
      if (markedOnly && !s.marked) continue;
      const Value entry = Entry(s, r.base, true);
      g_.values[g_.objects[fields].first + i++] = entry;
    }
    return std::move(g_);
  }

  Graph One(const Slot& s, void* base) {
    g_.root = Entry(s, base, false);
    return std::move(g_);
  }

 private:
  Value Entry(const Slot& s, void* base, bool inlineValue) {
    const uint32_t e = g_.AddClass(fieldLayout_, inlineValue);
    const Value name = String(s.name);
    const Value type = TypeObject(s.type->fullName, s.type->gameAssembly);
    const Value value = Boxed(*s.type, At(base, s));
    const uint32_t first = g_.objects[e].first;
    g_.values[first] = name;
    g_.values[first + 1] = type;
    g_.values[first + 2] = value;
    return Value::Ref(e);
  }

  // .NET has one empty string object; equal non-empty strings are objects of their own.
  Value String(std::string_view s) {
    if (!s.empty()) return Value::Ref(g_.AddString(std::string(s)));
    if (emptyString_ == UINT32_MAX) emptyString_ = g_.AddString({});
    return Value::Ref(emptyString_);
  }

  // A System.Type value: one holder object per type, shared like .NET's type objects.
  Value TypeObject(std::string_view fullName, bool game) {
    for (const auto& [name, obj] : types_)
      if (name == fullName) return Value::Ref(obj);
    const uint32_t t = g_.AddClass(holderLayout_);
    types_.emplace_back(fullName, t);
    const Value data = String(fullName);
    const Value assembly = String(game ? kGameAssembly : kLibraryAssembly);
    const uint32_t first = g_.objects[t].first;
    g_.values[first] = data;
    g_.values[first + 1] = Value::Int32(4);  // a plain type, not a generic parameter or array
    g_.values[first + 2] = assembly;
    return Value::Ref(t);
  }

  // The value as an `object` field holds it: primitives boxed, enums as boxed class objects.
  Value Boxed(const StoredType& t, void* p) {
    if (t.kind == Kind::Enum) return EnumObject(t, t.getEnum(p), false);
    return Member(t, p);
  }

  // The value as a typed field holds it.
  Value Member(const StoredType& t, void* p) {
    switch (t.kind) {
      case Kind::String:
        return String(*static_cast<const std::string*>(p));
      case Kind::Enum:
        return EnumObject(t, t.getEnum(p), true);
      case Kind::List:
        return ListObject(t, p);
      case Kind::Record:
        return RecordObject(t, p);
      default:
        return ScalarValue(t.kind, p);
    }
  }

  uint32_t& EmptyArrayFor(const StoredType& element) {
    for (auto& [type, array] : emptyArrays_)
      if (type == &element) return array;
    emptyArrays_.emplace_back(&element, UINT32_MAX);
    return emptyArrays_.back().second;
  }

  uint32_t& LayoutFor(const StoredType& t) {
    for (auto& [type, layout] : layouts_)
      if (type == &t) return layout;
    layouts_.emplace_back(&t, UINT32_MAX);
    return layouts_.back().second;
  }

  TypeRef MemberType(const StoredType& t) {
    switch (t.kind) {
      case Kind::String:
        return TypeRef::Make(BinaryType::String);
      case Kind::Enum:
      case Kind::Record:
        return TypeRef::Class(t.fullName, lib_);
      case Kind::List:
        return TypeRef::System(t.fullName);
      default:
        return TypeRef::Of(PrimitiveOf(t.kind));
    }
  }

  Value EnumObject(const StoredType& t, int32_t v, bool inlineValue) {
    uint32_t& layout = LayoutFor(t);
    if (layout == UINT32_MAX)
      layout =
          g_.AddLayout({t.fullName, lib_, true, {"value__"}, {TypeRef::Of(PrimitiveType::Int32)}});
    const uint32_t o = g_.AddClass(layout, inlineValue);
    g_.values[g_.objects[o].first] = Value::Int32(v);
    return Value::Ref(o);
  }

  Value RecordObject(const StoredType& t, void* p) {
    const auto& slots = t.Slots(p);
    uint32_t& layout = LayoutFor(t);
    if (layout == UINT32_MAX) {
      ClassLayout L{t.fullName, lib_, true, {}, {}};
      for (const Slot& s : slots) {
        L.memberNames.emplace_back(s.name);
        L.memberTypes.push_back(MemberType(*s.type));
      }
      layout = g_.AddLayout(std::move(L));
    }
    const uint32_t o = g_.AddClass(layout);
    const uint32_t first = g_.objects[o].first;
    for (size_t i = 0; i < slots.size(); ++i) {
      const Value v = Member(*slots[i].type, At(p, slots[i]));
      g_.values[first + i] = v;
    }
    return Value::Ref(o);
  }

  // A List<T> as .NET keeps it: an items array grown by doubling from 4, its size and the
  // number of changes (one Add per element).
  Value ListObject(const StoredType& t, void* p) {
    const StoredType& e = *t.element;
    const size_t n = t.size(p);
    if (n > 0x3FFFFFFF) throw af::nrbf::EncodeError("a list of more than 2^30 elements");
    const uint32_t capacity = n == 0 ? 0 : std::max<uint32_t>(4, std::bit_ceil(uint32_t(n)));
    uint32_t& layout = LayoutFor(t);
    TypeRef items;
    TypeRef element;
    if (IsScalar(e.kind)) {
      items = TypeRef::ArrayOf(PrimitiveOf(e.kind));
      element = TypeRef::Of(PrimitiveOf(e.kind));
    } else if (e.kind == Kind::String) {
      items = TypeRef::Make(BinaryType::StringArray);
      element = TypeRef::Make(BinaryType::String);
    } else {
      items = TypeRef::Class(e.fullName + "[]", lib_);
      element = TypeRef::Class(e.fullName, lib_);
    }
    if (layout == UINT32_MAX)
      layout = g_.AddLayout(
          {t.fullName,
           -1,
           true,
           {"_items", "_size", "_version"},
           {items, TypeRef::Of(PrimitiveType::Int32), TypeRef::Of(PrimitiveType::Int32)}});
    const uint32_t list = g_.AddClass(layout);
    // New lists share one empty items array per element type, as .NET's do.
    uint32_t array;
    if (n == 0) {
      uint32_t& empty = EmptyArrayFor(e);
      if (empty == UINT32_MAX) empty = g_.AddArray({ArrayShape::Single, {0}, {}, element}, 0);
      array = empty;
    } else {
      array = g_.AddArray({ArrayShape::Single, {int32_t(capacity)}, {}, element}, capacity);
    }
    {
      const uint32_t first = g_.objects[list].first;
      g_.values[first] = Value::Ref(array);
      g_.values[first + 1] = Value::Int32(int32_t(n));
      g_.values[first + 2] = Value::Int32(int32_t(n));
    }
    const uint32_t first = g_.objects[array].first;
    for (uint32_t i = 0; i < capacity; ++i) {
      Value v;
      if (i < n) {
        if (e.kind == Kind::Bool)
          v = Value::Bool(t.getBit(p, i));
        else
          v = Member(e, t.at(p, i));
      } else if (IsScalar(e.kind)) {
        v = Value::Integer(PrimitiveOf(e.kind), 0);  // the zeros of unused capacity
      } else if (e.kind == Kind::Enum) {
        v = EnumObject(e, 0, true);
      }
      g_.values[first + i] = v;
    }
    return Value::Ref(list);
  }

  Graph g_;
  int32_t lib_;
  uint32_t holderLayout_;
  uint32_t fieldLayout_;
  std::vector<std::pair<std::string_view, uint32_t>> types_;
  std::vector<std::pair<const StoredType*, uint32_t>> layouts_;
  std::vector<std::pair<const StoredType*, uint32_t>> emptyArrays_;
  uint32_t emptyString_ = UINT32_MAX;
};

std::string_view Describe(const Graph& g, const Value& v, std::string& scratch) {
  if (v.isNull()) return "null";
  if (v.kind == Value::Kind::Primitive) return af::nrbf::DotNetName(v.type);
  const Object& o = g.object(v);
  if (o.kind == Object::Kind::String) return "System.String";
  if (o.kind == Object::Kind::Array) return "an array";
  scratch = g.layoutOf(o).name;
  return scratch;
}

[[noreturn, gnu::cold, gnu::noinline]] void Mismatch(const char* name, const StoredType& t,
                                                     const Graph& g, const Value& v) {
  std::string scratch;
  throw FieldMismatch(
      fmt::format("field {} holds {}, not {}", name, Describe(g, v, scratch), t.fullName));
}

void Reset(const StoredType& t, void* p) {
  switch (t.kind) {
    case Kind::Bool:
      *static_cast<bool*>(p) = false;
      break;
    case Kind::Int32:
      *static_cast<int32_t*>(p) = 0;
      break;
    case Kind::Int64:
      *static_cast<int64_t*>(p) = 0;
      break;
    case Kind::Float:
      *static_cast<float*>(p) = 0;
      break;
    case Kind::Double:
      *static_cast<double*>(p) = 0;
      break;
    case Kind::String:
      static_cast<std::string*>(p)->clear();
      break;
    case Kind::Enum:
      t.setEnum(p, 0);
      break;
    case Kind::List:
      t.resize(p, 0);
      break;
    case Kind::Record:
      t.reset(p);
      break;
  }
}

// Finds a slot by name, trying the one after the last match first (files keep field order).
const Slot* FindSlot(const std::vector<Slot>& slots, std::string_view name, size_t& cursor) {
  for (size_t k = 0; k < slots.size(); ++k) {
    const size_t i = (cursor + k) % slots.size();
    if (name == slots[i].name) {
      cursor = i + 1;
      return &slots[i];
    }
  }
  return nullptr;
}

// Whether a field of kind `to` takes a boxed `from`, as .NET (Mono) widens on field
// assignment: an integer to any integer that holds all its values or to a float, a Single to
// a Double; an enum field takes what an Int32 field takes.
bool Widens(PrimitiveType from, Kind to) {
  using P = PrimitiveType;
  switch (from) {
    case P::Byte:
    case P::SByte:
    case P::Int16:
    case P::UInt16:
    case P::Char:
    case P::Int32:
      return to == Kind::Int32 || to == Kind::Enum || to == Kind::Int64 || to == Kind::Float ||
             to == Kind::Double;
    case P::UInt32:
    case P::Int64:
      return to == Kind::Int64 || to == Kind::Float || to == Kind::Double;
    case P::UInt64:
    case P::Single:
      return to == Kind::Float || to == Kind::Double;
    case P::Double:
      return to == Kind::Double;
    default:
      return false;
  }
}

bool IsUnsigned(PrimitiveType t) {
  return t == PrimitiveType::Byte || t == PrimitiveType::UInt16 || t == PrimitiveType::UInt32 ||
         t == PrimitiveType::UInt64 || t == PrimitiveType::Char;
}

// A primitive that Widens() allowed for the field, as the field's value.
double AsDouble(const Value& v) {
  if (v.type == PrimitiveType::Single) return v.asSingle();
  if (v.type == PrimitiveType::Double) return v.asDouble();
  if (IsUnsigned(v.type)) return static_cast<double>(v.bits);
  return static_cast<double>(v.asInt());
}
float AsSingle(const Value& v) {
  if (v.type == PrimitiveType::Single) return v.asSingle();
  if (IsUnsigned(v.type)) return static_cast<float>(v.bits);
  return static_cast<float>(v.asInt());
}

// The element type's full name of a stored List`1[[name, assembly]] class ("" if it is not one).
// The assembly is left out: another version of the library names the same type.
std::string_view ListElementName(std::string_view listClass) {
  if (!listClass.starts_with(kListPrefix)) return {};
  listClass.remove_prefix(std::string_view(kListPrefix).size());
  int depth = 0;
  for (size_t i = 0; i < listClass.size(); ++i) {
    const char c = listClass[i];
    if (c == '[') ++depth;
    if (c == ']' && --depth < 0) return listClass.substr(0, i);
    if (c == ',' && depth == 0) return listClass.substr(0, i);
  }
  return {};
}

// Applies values of one graph. What a class layout was checked to hold for a stored type (its
// name, the member of each slot) is worked out once per layout, not once per object.
class Applier {
 public:
  explicit Applier(const Graph& g) : g_(g), layouts_(g.layouts.size()) {}

  // Small, for the numbers and flags that most members are; objects go to ApplyObject. A
  // boxed number of another type is taken where .NET's field assignment widens it.
  void Apply(const StoredType& t, void* p, const Value& v, const char* name, int depth) {
    if (depth > kMaxDepth) [[unlikely]]
      TooDeep(name);
    if (v.isNull()) return Reset(t, p);
    if (v.kind == Value::Kind::Primitive) return ApplyPrimitive(t, p, v, name);
    return ApplyObject(t, p, v, name, depth);
  }

 private:
  void ApplyPrimitive(const StoredType& t, void* p, const Value& v, const char* name) {
    if (t.kind == Kind::Bool) {
      if (!v.is(PrimitiveType::Boolean)) Mismatch(name, t, g_, v);
      *static_cast<bool*>(p) = v.bits != 0;
      return;
    }
    if (!Widens(v.type, t.kind)) Mismatch(name, t, g_, v);
    switch (t.kind) {
      case Kind::Int32:
        *static_cast<int32_t*>(p) = static_cast<int32_t>(v.asInt());
        return;
      case Kind::Enum:
        t.setEnum(p, static_cast<int32_t>(v.asInt()));
        return;
      case Kind::Int64:
        *static_cast<int64_t*>(p) = v.asInt();  // UInt32 is zero-extended already
        return;
      case Kind::Float:
        *static_cast<float*>(p) = AsSingle(v);
        return;
      case Kind::Double:
        *static_cast<double*>(p) = AsDouble(v);
        return;
      default:
        Mismatch(name, t, g_, v);
    }
  }

  // The value__ of a boxed enum object (of any enumeration), or null.
  const Value* EnumValue(const Object& o) const {
    const ClassLayout& L = g_.layouts[o.layout];
    if (L.memberNames.size() != 1 || L.memberNames[0] != "value__") return nullptr;
    const Value& n = g_.values.at(o.first);
    return n.kind == Value::Kind::Primitive ? &n : nullptr;
  }

  [[noreturn, gnu::cold, gnu::noinline]] static void TooDeep(const char* name) {
    throw FieldMismatch(fmt::format("field {} nests records deeper than {}", name, kMaxDepth));
  }

  [[gnu::noinline]] void ApplyObject(const StoredType& t, void* p, const Value& v, const char* name,
                                     int depth) {
    switch (t.kind) {
      case Kind::String: {
        if (!v.isObject() || g_.object(v).kind != Object::Kind::String) Mismatch(name, t, g_, v);
        *static_cast<std::string*>(p) = g_.text(g_.object(v));
        return;
      }
      case Kind::Enum: {
        const Object* o = g_.ClassObject(v);
        const Checked* c = o ? Check(t, *o, p) : nullptr;
        const Value* n = c && c->value >= 0 ? &g_.values.at(o->first + c->value) : nullptr;
        if (!n || !n->is(PrimitiveType::Int32)) Mismatch(name, t, g_, v);
        t.setEnum(p, static_cast<int32_t>(n->asInt()));
        return;
      }
      case Kind::Int32:
      case Kind::Int64:
      case Kind::Float:
      case Kind::Double: {
        // A boxed enum assigned to a number field: its underlying value.
        const Object* o = g_.ClassObject(v);
        const Value* n = o ? EnumValue(*o) : nullptr;
        if (!n || !Widens(n->type, t.kind)) Mismatch(name, t, g_, v);
        return ApplyPrimitive(t, p, *n, name);
      }
      case Kind::Record: {
        const Object* o = g_.ClassObject(v);
        const Checked* c = o ? Check(t, *o, p) : nullptr;
        if (!c) Mismatch(name, t, g_, v);
        t.reset(p);
        const auto members = g_.members(*o);
        for (size_t i = 0; i < std::min(members.size(), c->slots.size()); ++i)
          if (const Slot* s = c->slots[i])
            Apply(*s->type, At(p, *s), members[i], s->name, depth + 1);
        return;
      }
      case Kind::List:
        return ApplyList(t, p, v, name, depth);
      default:
        Mismatch(name, t, g_, v);  // a Boolean field holding an object
    }
  }

  // A layout found to match a stored type: the slot of each member, where value__ is.
  struct Checked {
    const StoredType* type = nullptr;
    std::vector<const Slot*> slots;  // Record: by member index; null for members not stored
    int value = -1;                  // Enum: index of value__
  };

  // The checked layout of a class object for t, or null when its class is not t's.
  const Checked* Check(const StoredType& t, const Object& o, void* p) {
    Checked& c = layouts_.at(o.layout);
    if (c.type == &t) return &c;
    const ClassLayout& L = g_.layouts[o.layout];
    if (L.name != t.fullName) return nullptr;
    c.slots.clear();
    c.value = t.kind == Kind::Enum ? L.Find("value__") : -1;
    if (t.kind == Kind::Record) {
      const auto& slots = t.Slots(p);
      size_t cursor = 0;
      for (const std::string& member : L.memberNames)
        c.slots.push_back(FindSlot(slots, member, cursor));
    }
    c.type = &t;
    return &c;
  }

  void ApplyList(const StoredType& t, void* p, const Value& v, const char* name, int depth) {
    // A list of another element type is refused even when it is empty, as .NET refuses it.
    const StoredType& e = *t.element;
    const Object* o = g_.ClassObject(v);
    if (!o || ListElementName(g_.layoutOf(*o).name) != e.fullName) Mismatch(name, t, g_, v);
    const Value* items = g_.Member(*o, "_items");
    const Value* size = g_.Member(*o, "_size");
    if (!items || !size || !size->is(PrimitiveType::Int32)) Mismatch(name, t, g_, v);
    const int64_t n = size->asInt();
    const bool hasArray = items->isObject() && g_.object(*items).kind == Object::Kind::Array;
    const int64_t room = hasArray ? g_.object(*items).count : 0;
    if (n < 0 || n > room || (!hasArray && !items->isNull()))
      throw FieldMismatch(
          fmt::format("field {} is a list whose size {} does not fit its items", name, n));
    const auto elements = hasArray ? g_.members(g_.object(*items)).first(static_cast<size_t>(n))
                                   : std::span<const Value>();
    // Checked before the list grows, so that a refused list costs no memory. The items array
    // is typed: its numbers are of the element type exactly, never widened. No element of
    // ours can be null; refusing one also keeps a short run of nulls in the file from
    // becoming millions of records.
    const PrimitiveType exact = PrimitiveOf(e.kind);
    for (const Value& x : elements) {
      if (x.kind == Value::Kind::Primitive && !x.is(exact)) Mismatch(name, e, g_, x);
      if (x.isNull())
        throw FieldMismatch(fmt::format("field {} holds a list with a null element", name));
    }
    t.resize(p, static_cast<size_t>(n));
    for (int64_t i = 0; i < n; ++i) {
      const Value& x = elements[i];
      if (e.kind == Kind::Bool) {
        if (!x.is(PrimitiveType::Boolean)) Mismatch(name, e, g_, x);
        t.setBit(p, static_cast<size_t>(i), x.bits != 0);
      } else {
        Apply(e, t.at(p, static_cast<size_t>(i)), x, name, depth + 1);
      }
    }
  }

  const Graph& g_;
  std::vector<Checked> layouts_;  // by layout index
};

}  // namespace

const std::vector<StoredType::Slot>& StoredType::Slots(void* instance) const {
  if (!slotsKnown_) {
    SlotCollector c(instance, slots_);
    visit(instance, c);
    slotsKnown_ = true;
  }
  return slots_;
}

std::vector<Slot> CollectSlots(void* base, void (*visit)(void*, FieldVisitor&)) {
  std::vector<Slot> out;
  SlotCollector c(base, out);
  visit(base, c);
  return out;
}

FieldDataRepository CollectFields(const RecordView& record, bool markedOnly) {
  return FieldDataRepository(Collector().Repository(record, markedOnly));
}

Graph CollectOneField(const Slot& slot, void* base) {
  return Collector().One(slot, base);
}

void ApplyFields(const RecordView& record, const FieldDataRepository& repository) {
  // An empty repository is what a file that could not be decoded leaves.
  if (repository.empty()) throw FieldMismatch("nothing could be read from the file");
  if (!repository.HasFields()) throw FieldMismatch("the repository has no Fields");
  const Graph& g = repository.graph();
  const Object& root = g.object(g.root);
  const Object& fields = g.object(*g.Member(root, "Fields"));
  Applier applier(g);
  size_t cursor = 0;
  for (const Value& entry : g.members(fields)) {
    const Object* e = g.ClassObject(entry);
    const Value* name = e ? g.Member(*e, "FieldName") : nullptr;
    const Value* value = e ? g.Member(*e, "Value") : nullptr;
    if (!name || !value || !name->isObject() || g.object(*name).kind != Object::Kind::String)
      throw FieldMismatch("an entry of Fields is not a FieldData");
    if (const Slot* s = FindSlot(*record.slots, g.text(g.object(*name)), cursor))
      applier.Apply(*s->type, At(record.base, *s), *value, s->name, 0);
  }
}

void ApplyValue(const StoredType& type, void* field, const Graph& g, const Value& v,
                const char* name) {
  Applier(g).Apply(type, field, v, name, 0);
}

std::string ValueText(const StoredType& t, const void* p) {
  switch (t.kind) {
    case Kind::Bool:
      return *static_cast<const bool*>(p) ? "True" : "False";
    case Kind::Int32:
      return std::to_string(*static_cast<const int32_t*>(p));
    case Kind::Int64:
      return std::to_string(*static_cast<const int64_t*>(p));
    case Kind::Float:
      return fmt::format("{}", *static_cast<const float*>(p));
    case Kind::Double:
      return fmt::format("{}", *static_cast<const double*>(p));
    case Kind::String:
      return *static_cast<const std::string*>(p);
    case Kind::Enum:
      return std::to_string(t.getEnum(p));
    case Kind::List:
    case Kind::Record:
      return t.fullName;
  }
  return {};
}

}  // namespace DataManagement
