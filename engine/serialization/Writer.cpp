// The writer, laying a graph out in the order .NET's BinaryFormatter uses.
#include <algorithm>
#include <cstring>
#include <deque>
#include <memory>

#include "engine/serialization/Nrbf.h"

namespace af::nrbf {

namespace {

// Encodes a graph breadth first. Run gives the root id 1 and empties queue_; WriteObject emits one
// object's record, and Record decides for each value found there whether to write it in place or
// to write a reference and queue its object. Objects, libraries and value types draw their ids
// from the one counter next_, so the order of the calls fixes the ids and with them the bytes
// produced.
class Writer {
 public:
  Writer(const Graph& g, const Value& root)
      : g_(g),
        root_(root),
        ids_(g.objects.size(), 0),
        layoutMeta_(g.layouts.size(), 0),
        libIds_(g.libraries.size(), 0) {}

  std::vector<uint8_t> Run() {
    if (!root_.isObject() || root_.index >= g_.objects.size())
      throw EncodeError("the root is not an object of the graph");
    // A first guess at the output size; Room grows the buffer if it falls short.
    Grow(256 + g_.values.size() * 8);
    // The root gets its id before the loop, so a reference back to it finds one and does not queue
    // it again.
    ids_[root_.index] = next_++;
    U8(uint8_t(RecordType::SerializedStreamHeader));
    I32(1);  // root id
    I32(-1);
    I32(1);
    I32(0);
    queue_.push_back(root_.index);
    // WriteObject may append objects it meets for the first time. Each gets its id when queued, so
    // it enters the queue once and cycles come to an end.
    while (!queue_.empty()) {
      const uint32_t o = queue_.front();
      queue_.pop_front();
      WriteObject(o);
    }
    U8(uint8_t(RecordType::MessageEnd));
    return std::vector<uint8_t>(out_.get(), out_.get() + size_);
  }

 private:
  // A plain buffer, not a vector: one bounds check per value rather than a resize or a
  // push_back per byte, and no zero-filling of room that is written over anyway.
  uint8_t* Room(size_t n) {
    // Doubling keeps the copying small over many writes, and the max covers a single request
    // larger than that. The pointer returned holds only until the next growth, so callers fill it
    // at once.
    if (capacity_ - size_ < n) [[unlikely]]
      Grow(std::max(capacity_ * 2, size_ + n));
    uint8_t* p = out_.get() + size_;
    size_ += n;
    return p;
  }
  void Grow(size_t capacity) {
    std::unique_ptr<uint8_t[]> bigger(new uint8_t[capacity]);
    // The first call has no old buffer to copy from.
    if (size_) std::memcpy(bigger.get(), out_.get(), size_);
    out_ = std::move(bigger);
    capacity_ = capacity;
  }
  void Bytes(const void* p, size_t n) {
    if (n) std::memcpy(Room(n), p, n);
  }
  void U8(uint8_t v) { *Room(1) = v; }
  template <class T>
  void Fixed(T v) {
    std::memcpy(Room(sizeof(T)), &v, sizeof(T));
  }
  void I32(int32_t v) { Fixed(v); }
  void String(const std::string& s) {
    if (s.size() > 0x7FFFFFFF) throw EncodeError("a string longer than 2^31 bytes");
    uint32_t n = static_cast<uint32_t>(s.size());
    // Writes seven bits at a time, lowest first: 300 becomes AC 02. The do loop makes an empty
    // string still write its length byte 0.
    do {
      uint8_t b = n & 0x7F;
      n >>= 7;
      if (n) b |= 0x80;
      U8(b);
    } while (n);
    Bytes(s.data(), s.size());
  }

  const Object& Obj(uint32_t index) const {
    if (index >= g_.objects.size()) throw EncodeError("a value refers to a missing object");
    return g_.objects[index];
  }

  // Apart from Primitive, so that the common path stays small enough to inline.
  [[noreturn, gnu::noinline]] static void WrongPrimitive(const Value& v, PrimitiveType declared) {
    throw EncodeError(std::string("a value declared ") + Name(declared) + " holds " +
                      (v.kind == Value::Kind::Primitive ? Name(v.type)
                       : v.isNull()                     ? "null"
                                                        : "an object"));
  }

  [[gnu::always_inline]] void Primitive(const Value& v, PrimitiveType declared) {
    // The stream carries no type beside a raw value, so one that differs from the declaration
    // would be read back wrongly.
    if (v.kind != Value::Kind::Primitive || v.type != declared) [[unlikely]]
      WrongPrimitive(v, declared);
    switch (declared) {
      case PrimitiveType::Boolean:
      case PrimitiveType::Byte:
      case PrimitiveType::SByte:
        U8(static_cast<uint8_t>(v.bits));
        break;
      case PrimitiveType::Int16:
      case PrimitiveType::UInt16:
        // The cast drops the sign extension held in `bits`: an Int16 of -2 is written as FE FF.
        Fixed(static_cast<uint16_t>(v.bits));
        break;
      case PrimitiveType::Int32:
      case PrimitiveType::UInt32:
      case PrimitiveType::Single:
        Fixed(static_cast<uint32_t>(v.bits));
        break;
      case PrimitiveType::Int64:
      case PrimitiveType::UInt64:
      case PrimitiveType::Double:
      case PrimitiveType::TimeSpan:
      case PrimitiveType::DateTime:
        Fixed(v.bits);
        break;
      default:
        Unusual(v, declared);
    }
  }
  [[gnu::noinline]] void Unusual(const Value& v, PrimitiveType declared) {
    switch (declared) {
      case PrimitiveType::Char: {
        const std::string s = Utf8(static_cast<uint32_t>(v.bits));
        Bytes(s.data(), s.size());
        break;
      }
      case PrimitiveType::Decimal:
        // For a Decimal, `index` points into the texts of the graph, and its text is what gets
        // written.
        if (v.index >= g_.texts.size()) throw EncodeError("a Decimal without its text");
        String(g_.texts[v.index]);
        break;
      default:
        throw EncodeError(std::string("no raw form for ") + Name(declared));
    }
  }

  void EnsureLibrary(int32_t library) {
    // A negative index means the class has no library to name.
    if (library < 0) return;
    if (static_cast<size_t>(library) >= g_.libraries.size())
      throw EncodeError("a class names a missing library");
    // Zero means not written yet, which works because ids start at 1. Each library is thus defined
    // once, before its first use.
    if (libIds_[library] != 0) return;
    libIds_[library] = next_++;
    // This is a whole record of its own, so callers must come here before they begin the record
    // that names the library; otherwise it would land in the middle of it.
    U8(uint8_t(RecordType::BinaryLibrary));
    I32(libIds_[library]);
    String(g_.libraries[library].name);
  }

  void TypeInfo(const TypeRef& t) {
    switch (t.kind) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        U8(uint8_t(t.primitive));
        break;
      case BinaryType::SystemClass:
        String(t.className);
        break;
      case BinaryType::Class:
        String(t.className);
        // Relies on EnsureLibrary having given the library its id before the enclosing record
        // began.
        I32(libIds_.at(t.library));
        break;
      default:
        break;
    }
  }

  void WriteObject(uint32_t index) {
    const Object& o = Obj(index);
    // Strings own no slots and are exempt. The bound is tested by subtraction because first +
    // count could wrap in 32 bits.
    if (o.kind != Object::Kind::String &&
        (o.first > g_.values.size() || o.count > g_.values.size() - o.first))
      throw EncodeError("an object whose values lie outside the graph");
    const int32_t id = ids_[index];
    switch (o.kind) {
      case Object::Kind::String:
        U8(uint8_t(RecordType::BinaryObjectString));
        I32(id);
        String(g_.texts.at(o.text));
        return;
      case Object::Kind::Class:
        WriteClass(o, id);
        return;
      case Object::Kind::Array:
        WriteArray(o, id);
        return;
    }
  }

  void WriteClass(const Object& o, int32_t id) {
    if (o.layout >= g_.layouts.size()) throw EncodeError("a class object without its layout");
    const ClassLayout& L = g_.layouts[o.layout];
    // The loops below index the layout and the values with the same counter, so their sizes must
    // agree.
    if (o.count != L.memberNames.size() || (L.typed && L.memberTypes.size() != o.count))
      throw EncodeError("class " + L.name + " has a member count that does not match its layout");
    // Only the first object of a layout carries its names and types; later ones name that object's
    // id. If object 1 brought the layout, object 3 is written as ClassWithId 3, 1.
    if (layoutMeta_[o.layout] != 0) {
      U8(uint8_t(RecordType::ClassWithId));
      I32(id);
      I32(layoutMeta_[o.layout]);
    } else {
      // Libraries of the class and of its member types must all be out before the class record
      // starts.
      EnsureLibrary(L.library);
      if (L.typed)
        for (const TypeRef& t : L.memberTypes)
          if (t.kind == BinaryType::Class) EnsureLibrary(t.library);
      // Set before the members are written, so a value of the same layout nested in them already
      // refers to this record.
      layoutMeta_[o.layout] = id;
      const bool system = L.system();
      U8(uint8_t(
          L.typed ? (system ? RecordType::SystemClassWithMembersAndTypes
                            : RecordType::ClassWithMembersAndTypes)
                  : (system ? RecordType::SystemClassWithMembers : RecordType::ClassWithMembers)));
      I32(id);
      String(L.name);
      I32(static_cast<int32_t>(L.memberNames.size()));
      for (const auto& n : L.memberNames) String(n);
      if (L.typed) {
        // Kinds of all members come first and their extra information second, the order in which
        // Reader takes them.
        for (const TypeRef& t : L.memberTypes) U8(uint8_t(t.kind));
        for (const TypeRef& t : L.memberTypes) TypeInfo(t);
      }
      if (!system) I32(libIds_[L.library]);
    }
    // Members are written one by one, so each null gets its own ObjectNull; runs are used only for
    // arrays.
    for (uint32_t i = 0; i < o.count; ++i) {
      const Value& v = g_.values[o.first + i];
      if (L.typed && L.memberTypes[i].kind == BinaryType::Primitive)
        Primitive(v, L.memberTypes[i].primitive);
      else
        Record(v);
    }
  }

  void WriteArray(const Object& o, int32_t id) {
    if (o.layout >= g_.arrays.size()) throw EncodeError("an array object without its shape");
    const ArrayInfo& a = g_.arrays[o.layout];
    uint64_t count = 1;
    // A zero length gives a product of 0, which matches an array without values.
    for (int32_t n : a.lengths) {
      if (n < 0) throw EncodeError("an array with a negative length");
      count *= static_cast<uint64_t>(n);
    }
    if (a.lengths.empty() || count != o.count)
      throw EncodeError("an array whose lengths do not match its element count");
    const bool offsets = a.shape == ArrayShape::SingleOffset ||
                         a.shape == ArrayShape::JaggedOffset ||
                         a.shape == ArrayShape::RectangularOffset;
    // Shapes with offsets need one lower bound per dimension, and other shapes must have none,
    // since the shape byte alone tells a reader whether bounds follow.
    if (offsets != !a.lowerBounds.empty() || (offsets && a.lowerBounds.size() != a.lengths.size()))
      throw EncodeError("an array whose lower bounds do not match its shape");
    const BinaryType k = a.element.kind;
    // The short array records have no room for a shape, rank or bounds, so they suit only plain
    // arrays of one dimension. Even these take the general BinaryArray form when their elements
    // are neither primitive, object nor string.
    const bool single = a.shape == ArrayShape::Single && a.lengths.size() == 1;
    if (single && k == BinaryType::Primitive) {
      U8(uint8_t(RecordType::ArraySinglePrimitive));
      I32(id);
      I32(a.lengths[0]);
      U8(uint8_t(a.element.primitive));
    } else if (single && (k == BinaryType::Object || k == BinaryType::String)) {
      U8(uint8_t(k == BinaryType::Object ? RecordType::ArraySingleObject
                                         : RecordType::ArraySingleString));
      I32(id);
      I32(a.lengths[0]);
    } else {
      if (k == BinaryType::Class) EnsureLibrary(a.element.library);
      U8(uint8_t(RecordType::BinaryArray));
      I32(id);
      U8(uint8_t(a.shape));
      I32(static_cast<int32_t>(a.lengths.size()));
      for (int32_t n : a.lengths) I32(n);
      for (int32_t b : a.lowerBounds) I32(b);
      U8(uint8_t(k));
      TypeInfo(a.element);
    }
    if (k == BinaryType::Primitive) {
      for (uint32_t i = 0; i < o.count; ++i) Primitive(g_.values[o.first + i], a.element.primitive);
      return;
    }
    for (uint32_t i = 0; i < o.count;) {
      // Counts the nulls from here on, stopping at the end of the array.
      uint32_t nulls = 0;
      while (i + nulls < o.count && g_.values[o.first + i + nulls].isNull()) ++nulls;
      if (nulls == 0) {
        Record(g_.values[o.first + i]);
        ++i;
        continue;
      }
      // One null takes a single byte, 2 to 255 take a type byte and a count byte, and longer runs
      // take a 32-bit count: 300 nulls cost five bytes.
      if (nulls == 1) {
        U8(uint8_t(RecordType::ObjectNull));
      } else if (nulls < 256) {
        U8(uint8_t(RecordType::ObjectNullMultiple256));
        U8(static_cast<uint8_t>(nulls));
      } else {
        U8(uint8_t(RecordType::ObjectNullMultiple));
        I32(static_cast<int32_t>(nulls));
      }
      i += nulls;
    }
  }

  // A value written as a record: null, a typed primitive, an inline object or a reference.
  void Record(const Value& v) {
    switch (v.kind) {
      case Value::Kind::Null:
        U8(uint8_t(RecordType::ObjectNull));
        return;
      case Value::Kind::Primitive:
        U8(uint8_t(RecordType::MemberPrimitiveTyped));
        U8(uint8_t(v.type));
        Primitive(v, v.type);
        return;
      case Value::Kind::Object:
        break;
    }
    const Object& o = Obj(v.index);
    // This reference survives the recursion below because ids_ has its full size from the
    // constructor and is never resized.
    int32_t& id = ids_[v.index];
    if (id == 0 && o.inlineValue && o.kind != Object::Kind::String) {
      // Value types are written where they are met and get negative ids; they are never the
      // previous object of a lookup.
      id = -(next_++);
      // Stops value types that contain themselves, or nest very deeply, before the call stack runs
      // out.
      if (++depth_ > 4096) throw EncodeError("value types nested deeper than 4096");
      WriteObject(v.index);
      --depth_;
      return;
    }
    if (id == 0) {
      id = next_++;
      last_ = v.index;
      // A string is written in full where it is first met, and only later uses become references.
      // Other objects get a reference now and their record when the queue reaches them.
      if (o.kind == Object::Kind::String) {
        WriteObject(v.index);
        return;
      }
      queue_.push_back(v.index);
    } else {
      // BinaryFormatter spends an id on every lookup of an object it has seen, unless it is the
      // object of the lookup just before.
      if (last_ != static_cast<int64_t>(v.index)) ++next_;
      last_ = v.index;
    }
    U8(uint8_t(RecordType::MemberReference));
    I32(id);
  }

  const Graph& g_;
  const Value root_;
  std::unique_ptr<uint8_t[]> out_;
  size_t size_ = 0;
  size_t capacity_ = 0;
  // Indexed like g_.objects: 0 for an object not met yet, positive once queued or written,
  // negative for value types written in place.
  std::vector<int32_t> ids_;
  std::vector<int32_t> layoutMeta_;  // id of the object whose record carried the layout
  std::vector<int32_t> libIds_;
  std::deque<uint32_t> queue_;
  int32_t next_ = 1;
  // The next free id. It may skip numbers, because Record also spends ids on repeated lookups.
  int64_t last_ = -1;
  int depth_ = 0;
};

}  // namespace

std::vector<uint8_t> Write(const Graph& graph) {
  // Starts from the root kept in the graph, while the overload below lets the caller choose
  // another object.
  return Writer(graph, graph.root).Run();
}

std::vector<uint8_t> Write(const Graph& graph, const Value& root) {
  return Writer(graph, root).Run();
}

}  // namespace af::nrbf
