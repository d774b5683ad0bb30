#pragma once
// The [MS-NRBF] binary object-graph format: a generic graph of objects, a reader and a writer.
//
//   af::nrbf::Graph g = af::nrbf::Read(bytes);        // throws af::nrbf::FormatError
//   std::vector<uint8_t> out = af::nrbf::Write(g);    // throws af::nrbf::EncodeError
//
// The graph keeps what the format carries: class objects with their shared layouts (name,
// library, member names and member types), strings, arrays of any shape, primitives and
// references. Values refer to objects by index into Graph::objects, never by the ids of a file.
//
// The writer lays the graph out the way .NET's BinaryFormatter does, so that a file it writes
// for a given set of objects is the file BinaryFormatter writes for them: the root first, then
// referenced objects in the order they were first met, value-type objects inline with negative
// ids, strings inline where first met, a layout's metadata once and ClassWithId after that,
// libraries just before the first record that needs them, runs of nulls in arrays.
//
// The reader is safe on any input: it checks every length against the bytes left, allocates
// nothing the input cannot justify, limits nesting, and reports the offset of what was wrong.
#include <bit>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace af::nrbf {

enum class PrimitiveType : uint8_t {
  None = 0,
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  Null = 17,
  String = 18,
};

enum class BinaryType : uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class ArrayShape : uint8_t {
  Single = 0,
  Jagged = 1,
  Rectangular = 2,
  SingleOffset = 3,
  JaggedOffset = 4,
  RectangularOffset = 5,
};

// The record kinds of a stream (the values are the format's record type numbers).
enum class RecordType : uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

const char* Name(PrimitiveType t);
const char* Name(RecordType t);
// "System.Int32" for Int32 and so on.
const char* DotNetName(PrimitiveType t);

// A member's or an array element's declared type.
struct TypeRef {
  BinaryType kind = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::None;  // Primitive, PrimitiveArray
  std::string className;                          // SystemClass, Class
  int32_t library = -1;                           // Class: index into Graph::libraries

  static TypeRef Of(PrimitiveType p) { return {BinaryType::Primitive, p, {}, -1}; }
  static TypeRef ArrayOf(PrimitiveType p) { return {BinaryType::PrimitiveArray, p, {}, -1}; }
  static TypeRef Make(BinaryType k) { return {k, PrimitiveType::None, {}, -1}; }
  static TypeRef System(std::string name) {
    return {BinaryType::SystemClass, PrimitiveType::None, std::move(name), -1};
  }
  static TypeRef Class(std::string name, int32_t library) {
    return {BinaryType::Class, PrimitiveType::None, std::move(name), library};
  }
  bool operator==(const TypeRef&) const = default;
};

// The metadata shared by all objects of one class: what a full class record carries.
struct ClassLayout {
  std::string name;
  int32_t library = -1;  // index into Graph::libraries; -1 for a system class
  bool typed = true;     // member types are known (the ...AndTypes records)
  std::vector<std::string> memberNames;
  std::vector<TypeRef> memberTypes;  // empty when !typed

  bool system() const { return library < 0; }
  // Index of the member with that name, or -1.
  int Find(std::string_view member) const;
};

struct Library {
  std::string name;
};

// A member value, an array element or the root: null, a primitive, or an object of the graph.
struct Value {
  enum class Kind : uint8_t { Null, Primitive, Object };
  Kind kind = Kind::Null;
  PrimitiveType type = PrimitiveType::None;
  // Object: index into Graph::objects. Decimal: index into Graph::texts.
  uint32_t index = 0;
  // Integers (sign- or zero-extended), booleans as 0/1, chars as code points,
  // Single and Double as their IEEE bits, TimeSpan ticks, DateTime's raw 64 bits.
  uint64_t bits = 0;

  static Value Null() { return {}; }
  static Value Ref(uint32_t object) { return {Kind::Object, PrimitiveType::None, object, 0}; }
  static Value Bool(bool b) { return {Kind::Primitive, PrimitiveType::Boolean, 0, b ? 1u : 0u}; }
  static Value Int32(int32_t v) { return Integer(PrimitiveType::Int32, v); }
  static Value Int64(int64_t v) { return Integer(PrimitiveType::Int64, v); }
  static Value Single(float v) {
    return {Kind::Primitive, PrimitiveType::Single, 0, std::bit_cast<uint32_t>(v)};
  }
  static Value Double(double v) {
    return {Kind::Primitive, PrimitiveType::Double, 0, std::bit_cast<uint64_t>(v)};
  }
  static Value Integer(PrimitiveType t, int64_t v) {
    return {Kind::Primitive, t, 0, static_cast<uint64_t>(v)};
  }

  bool isNull() const { return kind == Kind::Null; }
  bool isObject() const { return kind == Kind::Object; }
  bool is(PrimitiveType t) const { return kind == Kind::Primitive && type == t; }
  int64_t asInt() const { return static_cast<int64_t>(bits); }
  float asSingle() const { return std::bit_cast<float>(static_cast<uint32_t>(bits)); }
  double asDouble() const { return std::bit_cast<double>(bits); }
  bool operator==(const Value&) const = default;
};

struct Object {
  enum class Kind : uint8_t { Class, String, Array };
  Kind kind = Kind::Class;
  // Written inside the record that refers to it (a value type), not as a record of its own.
  bool inlineValue = false;
  bool nested = false;  // as read: the record stood inside another record
  int32_t id = 0;       // the id it had in the file read (0 for built objects)
  uint32_t layout = 0;  // Class: index into Graph::layouts; Array: index into Graph::arrays
  uint32_t text = 0;    // String: index into Graph::texts
  uint32_t first = 0;   // Class members or array elements: span of Graph::values
  uint32_t count = 0;
  RecordType record = RecordType::ClassWithMembersAndTypes;  // as read
  uint32_t offset = 0;                                       // as read
};

struct ArrayInfo {
  ArrayShape shape = ArrayShape::Single;
  std::vector<int32_t> lengths;
  std::vector<int32_t> lowerBounds;  // empty unless an offset shape
  TypeRef element;
};

class Graph {
 public:
  Value root;
  std::vector<Library> libraries;
  std::vector<ClassLayout> layouts;
  std::vector<ArrayInfo> arrays;
  std::vector<Object> objects;
  std::vector<Value> values;
  std::vector<std::string> texts;

  // Building. Members and elements start as nulls; fill them through members()/elements().
  uint32_t AddLibrary(std::string name);
  uint32_t AddLayout(ClassLayout layout);
  uint32_t AddString(std::string text);
  uint32_t AddClass(uint32_t layout, bool inlineValue = false);
  uint32_t AddArray(ArrayInfo info, uint32_t elementCount);
  Value Decimal(std::string text);

  const Object& object(const Value& v) const { return objects.at(v.index); }
  const ClassLayout& layoutOf(const Object& o) const { return layouts.at(o.layout); }
  const ArrayInfo& arrayOf(const Object& o) const { return arrays.at(o.layout); }
  std::span<Value> members(uint32_t object);
  std::span<const Value> members(const Object& o) const;
  const std::string& text(const Object& o) const { return texts.at(o.text); }
  const std::string& decimalText(const Value& v) const { return texts.at(v.index); }

  // The class object a value refers to, or null when it is not one.
  const Object* ClassObject(const Value& v) const;
  // A member of a class object by name, or null when there is none.
  const Value* Member(const Object& o, std::string_view name) const;
  // The class name of a value's object ("" for anything else).
  std::string_view ClassName(const Value& v) const;
};

// A malformed stream: where and what.
class FormatError : public std::runtime_error {
 public:
  FormatError(size_t offset, const std::string& what);
  size_t offset() const { return offset_; }

 private:
  size_t offset_;
};

// A graph that cannot be written (a primitive member holding an object, say).
class EncodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ReadLimits {
  int maxDepth = 64;  // records nested inside records
};

// Reads one stream up to its MessageEnd record; bytes behind it are ignored.
Graph Read(std::span<const uint8_t> bytes, const ReadLimits& limits = {});
std::vector<uint8_t> Write(const Graph& graph);
// Writes what is reachable from another root of the same graph.
std::vector<uint8_t> Write(const Graph& graph, const Value& root);

// UTF-8 of one code point (for Char values).
std::string Utf8(uint32_t codePoint);

}  // namespace af::nrbf
