/*
 * Stores an object graph in flat tables that refer to each other by index. The Add calls append to
 * a table and return the new index; an object's members or elements are one contiguous run in the
 * shared values table. Lookups go from a value to its object, then to the layout, then to a slot
 * in that run. Indexes stay good as the tables grow, but pointers, spans and views into a table
 * may not, so finish adding before holding on to them. The names for types and records, the format
 * error's message and the UTF-8 encoder are here too.
 */
#include <bit>
#include <cstring>

#include "engine/serialization/Nrbf.h"

namespace af::nrbf {

// None and numbers outside the enum end at "?", so the result can always be printed. Without a
// default label, compilers can warn when an enumerator has no case.
const char* Name(PrimitiveType t) {
  switch (t) {
    case PrimitiveType::Boolean:
      return "Boolean";
    case PrimitiveType::Byte:
      return "Byte";
    case PrimitiveType::Char:
      return "Char";
    case PrimitiveType::Decimal:
      return "Decimal";
    case PrimitiveType::Double:
      return "Double";
    case PrimitiveType::Int16:
      return "Int16";
    case PrimitiveType::Int32:
      return "Int32";
    case PrimitiveType::Int64:
      return "Int64";
    case PrimitiveType::SByte:
      return "SByte";
    case PrimitiveType::Single:
      return "Single";
    case PrimitiveType::TimeSpan:
      return "TimeSpan";
    case PrimitiveType::DateTime:
      return "DateTime";
    case PrimitiveType::UInt16:
      return "UInt16";
    case PrimitiveType::UInt32:
      return "UInt32";
    case PrimitiveType::UInt64:
      return "UInt64";
    case PrimitiveType::Null:
      return "Null";
    case PrimitiveType::String:
      return "String";
    case PrimitiveType::None:
      break;
  }
  return "?";
}

// Null and None name no type of their own and fall back to "System.Object", as do numbers outside
// the enum.
const char* DotNetName(PrimitiveType t) {
  switch (t) {
    case PrimitiveType::Boolean:
      return "System.Boolean";
    case PrimitiveType::Byte:
      return "System.Byte";
    case PrimitiveType::Char:
      return "System.Char";
    case PrimitiveType::Decimal:
      return "System.Decimal";
    case PrimitiveType::Double:
      return "System.Double";
    case PrimitiveType::Int16:
      return "System.Int16";
    case PrimitiveType::Int32:
      return "System.Int32";
    case PrimitiveType::Int64:
      return "System.Int64";
    case PrimitiveType::SByte:
      return "System.SByte";
    case PrimitiveType::Single:
      return "System.Single";
    case PrimitiveType::TimeSpan:
      return "System.TimeSpan";
    case PrimitiveType::DateTime:
      return "System.DateTime";
    case PrimitiveType::UInt16:
      return "System.UInt16";
    case PrimitiveType::UInt32:
      return "System.UInt32";
    case PrimitiveType::UInt64:
      return "System.UInt64";
    case PrimitiveType::String:
      return "System.String";
    case PrimitiveType::Null:
    case PrimitiveType::None:
      break;
  }
  return "System.Object";
}

// A number that matches no enumerator gives "?".
const char* Name(RecordType t) {
  switch (t) {
    case RecordType::SerializedStreamHeader:
      return "SerializedStreamHeader";
    case RecordType::ClassWithId:
      return "ClassWithId";
    case RecordType::SystemClassWithMembers:
      return "SystemClassWithMembers";
    case RecordType::ClassWithMembers:
      return "ClassWithMembers";
    case RecordType::SystemClassWithMembersAndTypes:
      return "SystemClassWithMembersAndTypes";
    case RecordType::ClassWithMembersAndTypes:
      return "ClassWithMembersAndTypes";
    case RecordType::BinaryObjectString:
      return "BinaryObjectString";
    case RecordType::BinaryArray:
      return "BinaryArray";
    case RecordType::MemberPrimitiveTyped:
      return "MemberPrimitiveTyped";
    case RecordType::MemberReference:
      return "MemberReference";
    case RecordType::ObjectNull:
      return "ObjectNull";
    case RecordType::MessageEnd:
      return "MessageEnd";
    case RecordType::BinaryLibrary:
      return "BinaryLibrary";
    case RecordType::ObjectNullMultiple256:
      return "ObjectNullMultiple256";
    case RecordType::ObjectNullMultiple:
      return "ObjectNullMultiple";
    case RecordType::ArraySinglePrimitive:
      return "ArraySinglePrimitive";
    case RecordType::ArraySingleObject:
      return "ArraySingleObject";
    case RecordType::ArraySingleString:
      return "ArraySingleString";
  }
  return "?";
}

// Linear search; the first of two equal names wins. The index is also the member's distance from
// the object's first value, which Member relies on.
int ClassLayout::Find(std::string_view member) const {
  for (size_t i = 0; i < memberNames.size(); ++i)
    if (memberNames[i] == member) return static_cast<int>(i);
  return -1;
}

// Doesn't look for an equal name, so adding one twice makes two entries. Keep the returned index
// to share a library.
uint32_t Graph::AddLibrary(std::string name) {
  libraries.push_back({std::move(name)});
  return static_cast<uint32_t>(libraries.size() - 1);
}

// Objects of one class share a layout by this index. Fill in the member names first, since
// AddClass takes its slot count from them.
uint32_t Graph::AddLayout(ClassLayout layout) {
  layouts.push_back(std::move(layout));
  return static_cast<uint32_t>(layouts.size() - 1);
}

// Makes a new object on each call, even for equal text. To have several values refer to the same
// string, reuse the returned index.
uint32_t Graph::AddString(std::string s) {
  texts.push_back(std::move(s));
  Object o;
  o.kind = Object::Kind::String;
  o.text = static_cast<uint32_t>(texts.size() - 1);
  o.record = RecordType::BinaryObjectString;
  objects.push_back(o);
  return static_cast<uint32_t>(objects.size() - 1);
}

// Reserves one slot per member at the end of values. With 10 values present and a layout of 3
// members, first is 10, count is 3 and values grows to 13.
uint32_t Graph::AddClass(uint32_t layout, bool inlineValue) {
  Object o;
  o.kind = Object::Kind::Class;
  o.inlineValue = inlineValue;
  o.layout = layout;
  o.first = static_cast<uint32_t>(values.size());
  // An unknown layout throws std::out_of_range here, before any table has changed.
  o.count = static_cast<uint32_t>(layouts.at(layout).memberNames.size());
  // Growing may move the storage, so spans taken earlier from members() must be fetched again.
  values.resize(values.size() + o.count);
  objects.push_back(o);
  return static_cast<uint32_t>(objects.size() - 1);
}

// Elements lie in one flat run whatever the shape, so a 2 by 3 rectangular array needs an
// elementCount of 6.
uint32_t Graph::AddArray(ArrayInfo info, uint32_t elementCount) {
  arrays.push_back(std::move(info));
  Object o;
  o.kind = Object::Kind::Array;
  // For arrays this field indexes the arrays table, not layouts; kind tells which one applies.
  o.layout = static_cast<uint32_t>(arrays.size() - 1);
  o.first = static_cast<uint32_t>(values.size());
  o.count = elementCount;
  o.record = RecordType::BinaryArray;
  values.resize(values.size() + elementCount);
  objects.push_back(o);
  return static_cast<uint32_t>(objects.size() - 1);
}

// The digits stay as text, and the value's index points into texts rather than objects. Comparing
// two such values compares indexes, so equal decimals added separately are not equal.
Value Graph::Decimal(std::string text) {
  texts.push_back(std::move(text));
  return {Value::Kind::Primitive, PrimitiveType::Decimal, static_cast<uint32_t>(texts.size() - 1),
          0};
}

// Strings have a count of 0 and give an empty span. An index past the end throws.
std::span<Value> Graph::members(uint32_t object) {
  const Object& o = objects.at(object);
  return std::span<Value>(values).subspan(o.first, o.count);
}

std::span<const Value> Graph::members(const Object& o) const {
  return std::span<const Value>(values).subspan(o.first, o.count);
}

// An index out of range gives null here, where object() would throw. Strings and arrays give null
// too.
const Object* Graph::ClassObject(const Value& v) const {
  if (!v.isObject() || v.index >= objects.size()) return nullptr;
  const Object& o = objects[v.index];
  return o.kind == Object::Kind::Class ? &o : nullptr;
}

// A null pointer means there is no such member; a member that is set to null still gives a
// pointer, to a null Value.
const Value* Graph::Member(const Object& o, std::string_view name) const {
  if (o.kind != Object::Kind::Class) return nullptr;
  const int i = layouts.at(o.layout).Find(name);
  // With first at 10, the member at index 2 is values[12].
  return i < 0 ? nullptr : &values.at(o.first + static_cast<uint32_t>(i));
}

// The view points into the layout's own string, so copy it before adding layouts.
std::string_view Graph::ClassName(const Value& v) const {
  const Object* o = ClassObject(v);
  return o ? std::string_view(layouts.at(o->layout).name) : std::string_view();
}

// The offset goes into the message for people and is kept as a number for callers.
FormatError::FormatError(size_t offset, const std::string& what)
    : std::runtime_error("offset " + std::to_string(offset) + ": " + what), offset_(offset) {}

// Picks the shortest form, one to four bytes, by the size of the code point: the lead byte carries
// the top bits and each following byte six more. 0x20AC takes three bytes: E2 82 AC. Expects a
// value no higher than 0x10FFFF.
std::string Utf8(uint32_t cp) {
  std::string s;
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (cp >> 18));
    s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return s;
}

}  // namespace af::nrbf
