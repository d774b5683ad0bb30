// The reader: one pass over the records, references resolved at the end.
#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "engine/serialization/Nrbf.h"

namespace af::nrbf {

namespace {

// The ids 17 and 18 are refused here but accepted by PrimitiveTypeByte when it is not asked for a
// raw type.
bool IsRawPrimitive(uint8_t t) {
  return (t >= 1 && t <= 16 && t != 4);  // 4 is unused; Null and String have no raw form
}

// The fewest bytes one raw value of a primitive type can take.
size_t MinSize(PrimitiveType t) {
  // Char and Decimal fall to the default: a Char may be a single UTF-8 byte, and a Decimal is a
  // string whose length prefix alone takes one. ReadArray multiplies this by the element count to
  // refuse an impossible length before it allocates, so a result above the true minimum would
  // reject good arrays.
  switch (t) {
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
      return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
      return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
      return 8;
    default:
      return 1;
  }
}

// Decodes a stream by recursive descent. Run checks the header and loops over the top-level
// records; ReadObject decodes one object record, reserves its value slots and registers its id;
// ReadSlot fills those slots and calls ReadObject again for records met inline. References wait in
// refs_ until Finish, because a target may come later in the stream. Failures throw and leave the
// state as it was, and success moves the graph out, so a Reader serves a single Run.
class Reader {
 public:
  Reader(std::span<const uint8_t> in, const ReadLimits& limits)
      : in_(in),
        limits_(limits),
        // Every value but a null in a run takes at least a byte, and honest writers leave few
        // nulls in runs (the spare room of lists, at most what a list holds): twice the input
        // bounds honest streams, and a short run cannot make a small file claim gigabytes.
        slotBudget_(2 * in.size() + 65536),
        idTableSize_(in.size() / 4 + 16) {
    // Rough sizes of a typical stream, so the vectors seldom grow.
    graph_.objects.reserve(in.size() / 24);
    graph_.values.reserve(in.size() / 5);
    graph_.texts.reserve(in.size() / 64);
  }

  Graph Run() {
    if (in_.empty()) Fail("the stream is empty");
    if (in_[0] != 0) Fail("not a serialization stream: it does not start with a header record");
    ++pos_;
    const int32_t rootId = I32();
    I32();  // header id: nothing refers to it
    const int32_t major = I32();
    const int32_t minor = I32();
    // Both version numbers are already consumed, so the error points eight bytes back, at the
    // major one.
    if (major != 1 || minor != 0)
      Fail(pos_ - 8,
           "unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
    for (;;) {
      if (pos_ >= in_.size()) Fail("the stream ends before its MessageEnd record");
      const size_t start = pos_;
      const uint8_t rt = U8();
      switch (rt) {
        case uint8_t(RecordType::MessageEnd):
          // Parsing stops here: bytes after MessageEnd are not looked at.
          return Finish(rootId);
        case uint8_t(RecordType::BinaryLibrary):
          ReadLibrary(start);
          break;
        case 21:
        case 22:
          Fail(start, "remoting method call records do not hold an object graph");
        default:
          if (!IsObjectRecord(rt))
            Fail(start, "unexpected " + RecordName(rt) + " record at the top level");
          ReadObject(rt, start, false);
      }
    }
  }

 private:
  // A reference still to be resolved: the value slot to patch, the id it names, and where its
  // record starts, for the error if that id never turns up.
  struct PendingRef {
    uint32_t slot;
    int32_t id;
    size_t offset;
  };

  // These are the records that create an object. ReadObject's switch needs a case for each type
  // accepted here, or it fails on them as unexpected.
  static bool IsObjectRecord(uint8_t rt) {
    return (rt >= 1 && rt <= 7) || rt == 15 || rt == 16 || rt == 17;
  }
  static std::string RecordName(uint8_t rt) {
    if (rt <= 17) return Name(static_cast<RecordType>(rt));
    return "unknown record type " + std::to_string(rt);
  }

  [[noreturn, gnu::cold]] void Fail(const std::string& what) const {
    throw FormatError(pos_, what);
  }
  [[noreturn, gnu::cold]] void Fail(size_t at, const std::string& what) const {
    throw FormatError(at, what);
  }

  [[gnu::always_inline]] void Need(size_t n) const {
    // pos_ never passes in_.size(), so this subtraction cannot wrap. Comparing pos_ + n with the
    // size instead could overflow for a huge n.
    if (in_.size() - pos_ < n) [[unlikely]]
      FailNeed(n);
  }
  // Apart from Need, so that the check itself inlines.
  [[noreturn, gnu::cold, gnu::noinline]] void FailNeed(size_t n) const {
    Fail("needs " + std::to_string(n) + " bytes, only " + std::to_string(in_.size() - pos_) +
         " left");
  }
  size_t Left() const { return in_.size() - pos_; }
  uint8_t U8() {
    Need(1);
    return in_[pos_++];
  }
  template <class T>
  T Fixed() {
    Need(sizeof(T));
    T v;
    // Copying through memcpy also allows for pos_ falling at any alignment.
    std::memcpy(&v, in_.data() + pos_, sizeof(T));  // the format is little-endian, as are we
    pos_ += sizeof(T);
    return v;
  }
  int32_t I32() { return Fixed<int32_t>(); }

  int32_t Count(const char* what) {
    // The position is kept so that a failure points at the count itself rather than past it.
    const size_t at = pos_;
    const int32_t n = I32();
    if (n < 0) Fail(at, std::string("negative ") + what + " " + std::to_string(n));
    return n;
  }

  std::string String() {
    const size_t at = pos_;
    uint32_t len = 0;
    // The length comes in groups of seven bits, lowest first, with the high bit set on all but the
    // last byte. The bytes AC 02 give 0x2C + (2 << 7) = 300.
    for (int i = 0;; ++i) {
      const uint8_t b = U8();
      // The fifth byte is shifted by 28, so only its low three bits fit in 31. The mask also
      // covers the continuation bit, which ends the loop after five bytes at the latest.
      if (i == 4 && (b & 0xF8)) Fail(at, "string length does not fit 31 bits");
      len |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
      if (!(b & 0x80)) break;
    }
    // Checked before the string is built, so a false length cannot cause a large allocation.
    if (len > Left())
      Fail(at,
           "string of " + std::to_string(len) + " bytes, only " + std::to_string(Left()) + " left");
    std::string s(reinterpret_cast<const char*>(in_.data() + pos_), len);
    pos_ += len;
    return s;
  }

  // Inlined into the loops over members and elements: most values of a stream are these.
  [[gnu::always_inline]] Value Primitive(PrimitiveType t) {
    Value v;
    v.kind = Value::Kind::Primitive;
    v.type = t;
    switch (t) {
      case PrimitiveType::Boolean: {
        const uint8_t b = U8();
        if (b > 1) [[unlikely]]
          FailBoolean(b);
        v.bits = b;
        break;
      }
      case PrimitiveType::Byte:
        v.bits = U8();
        break;
      case PrimitiveType::SByte:
        // Signed types are sign-extended to 64 bits, so an SByte of -1 is held as all ones.
        // Unsigned types and the bit pattern of a Single are zero-extended. Writer casts back to
        // the declared width, which restores the original bytes.
        v.bits = static_cast<uint64_t>(int64_t(Fixed<int8_t>()));
        break;
      case PrimitiveType::Int16:
        v.bits = static_cast<uint64_t>(int64_t(Fixed<int16_t>()));
        break;
      case PrimitiveType::UInt16:
        v.bits = Fixed<uint16_t>();
        break;
      case PrimitiveType::Int32:
        v.bits = static_cast<uint64_t>(int64_t(Fixed<int32_t>()));
        break;
      case PrimitiveType::UInt32:
        v.bits = Fixed<uint32_t>();
        break;
      case PrimitiveType::Single:
        v.bits = Fixed<uint32_t>();
        break;
      case PrimitiveType::Int64:
      case PrimitiveType::UInt64:
      case PrimitiveType::Double:
      case PrimitiveType::TimeSpan:
      case PrimitiveType::DateTime:
        v.bits = Fixed<uint64_t>();
        break;
      default:
        return Unusual(t);
    }
    return v;
  }
  [[noreturn, gnu::cold, gnu::noinline]] void FailBoolean(uint8_t b) const {
    // U8 has already stepped over the byte, hence the step back.
    Fail(pos_ - 1, "boolean byte " + std::to_string(b));
  }
  [[gnu::noinline]] Value Unusual(PrimitiveType t) {
    Value v;
    v.kind = Value::Kind::Primitive;
    v.type = t;
    switch (t) {
      case PrimitiveType::Char:
        v.bits = Char();
        break;
      case PrimitiveType::Decimal:
        // A Decimal travels as text. The whole Value is replaced by what the graph builds from it,
        // not just the bits.
        v = graph_.Decimal(String());
        break;
      default:
        Fail(std::string("no raw value for primitive type ") + Name(t));
    }
    return v;
  }

  uint32_t Char() {
    const size_t at = pos_;
    const uint8_t b = U8();
    int extra;
    uint32_t cp;
    if (b < 0x80) return b;
    // The lead byte tells how many continuation bytes follow and supplies the top bits of the code
    // point.
    if ((b & 0xE0) == 0xC0)
      extra = 1, cp = b & 0x1F;
    else if ((b & 0xF0) == 0xE0)
      extra = 2, cp = b & 0x0F;
    else if ((b & 0xF8) == 0xF0)
      extra = 3, cp = b & 0x07;
    else
      Fail(at, "invalid UTF-8 in a Char");
    // Each continuation byte must look like 10xxxxxx and adds six bits. For C3 A9, cp starts as 3
    // and becomes (3 << 6) | 0x29 = 0xE9.
    for (int i = 0; i < extra; ++i) {
      const uint8_t c = U8();
      if ((c & 0xC0) != 0x80) Fail(at, "invalid UTF-8 in a Char");
      cp = (cp << 6) | (c & 0x3F);
    }
    return cp;
  }

  PrimitiveType PrimitiveTypeByte(bool raw) {
    const size_t at = pos_;
    const uint8_t t = U8();
    // With raw set, only types whose values can stand in the stream without a record of their own
    // pass. Without it, 17 and 18 pass too.
    if (raw ? !IsRawPrimitive(t) : (t < 1 || t > 18 || t == 4))
      Fail(at, "invalid primitive type " + std::to_string(t));
    return static_cast<PrimitiveType>(t);
  }

  uint32_t LibraryIndex(size_t at, int32_t id) {
    // Turns a library id of the stream into an index into graph_.libraries. The library record
    // must therefore come before the first class or type that names it.
    auto it = libById_.find(id);
    if (it == libById_.end()) Fail(at, "library " + std::to_string(id) + " is not defined");
    return it->second;
  }

  TypeRef AdditionalInfo(BinaryType kind) {
    TypeRef t = TypeRef::Make(kind);
    switch (kind) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        t.primitive = PrimitiveTypeByte(true);
        break;
      case BinaryType::SystemClass:
        t.className = String();
        break;
      case BinaryType::Class: {
        t.className = String();
        // The offset is saved in its own statement because the order in which call arguments are
        // evaluated is not fixed; reading pos_ beside I32() could give the position after the id.
        const size_t at = pos_;
        t.library = static_cast<int32_t>(LibraryIndex(at, I32()));
        break;
      }
      default:
        break;
    }
    return t;
  }

  BinaryType BinaryTypeByte() {
    const size_t at = pos_;
    const uint8_t b = U8();
    if (b > 7) Fail(at, "invalid member type " + std::to_string(b));
    return static_cast<BinaryType>(b);
  }

  void ReadLibrary(size_t start) {
    const int32_t id = I32();
    std::string name = String();
    // The index is taken from the size before the push_back below, so the first library gets 0. A
    // failed emplace means that the id is already taken.
    if (!libById_.emplace(id, static_cast<uint32_t>(graph_.libraries.size())).second)
      Fail(start, "library " + std::to_string(id) + " is defined twice");
    graph_.libraries.push_back({std::move(name)});
  }

  // Reserves `count` value slots, all null.
  uint32_t Slots(size_t at, uint64_t count) {
    // The budget is shared by all objects of the stream and shrinks with each reservation, so many
    // modest arrays are held to the same bound as one large one. An input of 100 bytes allows
    // 65736 slots in total.
    if (count > slotBudget_)
      Fail(at, std::to_string(count) + " values are more than a stream of " +
                   std::to_string(in_.size()) + " bytes can hold");
    slotBudget_ -= count;
    const uint32_t first = static_cast<uint32_t>(graph_.values.size());
    // Slots of one object are contiguous. Growing may move the vector, so callers keep slot
    // indices and not pointers or references.
    graph_.values.resize(graph_.values.size() + count);
    return first;
  }

  // Writers count ids up from 1 (negated for value types), so most ids index a table; others
  // (and all of a hostile stream) go to a hash map.
  uint32_t* Dense(int32_t id) {
    // Zig-zag mapping: 0, -1, 1, -2 become 0, 1, 2, 3. Widening to 64 bits first keeps the
    // negation of the lowest int32 and the doubling from overflowing.
    const int64_t k = id >= 0 ? int64_t(id) * 2 : -int64_t(id) * 2 - 1;
    // A null result sends the caller to byId_. The limit is fixed for the whole parse, so an id is
    // looked up in the same table it was stored in.
    if (k >= static_cast<int64_t>(idTableSize_)) return nullptr;
    // Grows to about twice the index needed, but never past the limit, so ascending ids cause few
    // resizes. The new entries are kNone, which marks an id as not yet defined.
    if (static_cast<size_t>(k) >= dense_.size())
      dense_.resize(std::min<size_t>(idTableSize_, k * 2 + 64), kNone);
    return &dense_[k];
  }
  const uint32_t* FindId(int32_t id) {
    if (uint32_t* d = Dense(id)) return *d == kNone ? nullptr : d;
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : &it->second;
  }

  uint32_t Register(size_t at, int32_t id, const Object& o) {
    // The index is the object's position in graph_.objects, so it must be taken before the
    // push_back. The object is stored as a copy: whatever a caller changes in its own `o`
    // afterwards does not reach the graph.
    const uint32_t index = static_cast<uint32_t>(graph_.objects.size());
    bool fresh;
    if (uint32_t* d = Dense(id)) {
      fresh = *d == kNone;
      if (fresh) *d = index;
    } else {
      fresh = byId_.emplace(id, index).second;
    }
    if (!fresh) Fail(at, "object id " + std::to_string(id) + " is used twice");
    graph_.objects.push_back(o);
    return index;
  }

  // One object record (the record type byte already read).
  uint32_t ReadObject(uint8_t rt, size_t start, bool nested) {
    // A top-level record has depth 1. The limit keeps a deeply nested stream from exhausting the
    // call stack, since each level recurses through ReadSlot.
    if (++depth_ > limits_.maxDepth)
      Fail(start, "records nested deeper than " + std::to_string(limits_.maxDepth));
    Object o;
    o.record = static_cast<RecordType>(rt);
    o.offset = static_cast<uint32_t>(start);
    // A class or array record met inside another object's slot counts as an inline value, which
    // Writer writes back in place. The string case clears this flag again but leaves `nested` set.
    o.inlineValue = nested;
    o.nested = nested;
    uint32_t index = 0;
    switch (static_cast<RecordType>(rt)) {
      case RecordType::BinaryObjectString: {
        o.kind = Object::Kind::String;
        o.id = I32();
        graph_.texts.push_back(String());
        o.text = static_cast<uint32_t>(graph_.texts.size() - 1);
        o.inlineValue = false;
        index = Register(start, o.id, o);
        break;
      }
      case RecordType::ClassWithId: {
        o.id = I32();
        const size_t metaAt = pos_;
        const int32_t metaId = I32();
        const uint32_t* meta = FindId(metaId);
        // The kind is tested because `layout` means something else for the other kinds: for an
        // array it indexes graph_.arrays. The id may name an object still being read, since
        // objects are registered before their members.
        if (!meta || graph_.objects[*meta].kind != Object::Kind::Class)
          Fail(metaAt, "ClassWithId refers to metadata " + std::to_string(metaId) +
                           " that no earlier class record defines");
        o.layout = graph_.objects[*meta].layout;
        index = ReadMembers(start, o);
        break;
      }
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes: {
        const bool typed = rt == 4 || rt == 5;
        const bool system = rt == 2 || rt == 4;
        ClassLayout layout;
        o.id = I32();
        layout.name = String();
        const size_t countAt = pos_;
        const int32_t n = Count("member count");
        // Every member name takes at least its length byte, so a count above the bytes left cannot
        // be true. Testing it here keeps the reserve below small.
        if (static_cast<size_t>(n) > Left())
          Fail(countAt, std::to_string(n) + " members do not fit in the bytes left");
        layout.memberNames.reserve(n);
        for (int32_t i = 0; i < n; ++i) layout.memberNames.push_back(String());
        layout.typed = typed;
        if (typed) {
          // The stream holds the kind bytes of all members first and the extra information of all
          // members after them, so two passes are needed.
          std::vector<BinaryType> kinds(n);
          for (auto& k : kinds) k = BinaryTypeByte();
          layout.memberTypes.reserve(n);
          for (auto k : kinds) layout.memberTypes.push_back(AdditionalInfo(k));
        }
        if (!system) {
          const size_t at = pos_;
          layout.library = static_cast<int32_t>(LibraryIndex(at, I32()));
        }
        o.layout = graph_.AddLayout(std::move(layout));
        index = ReadMembers(start, o);
        break;
      }
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString: {
        ArrayInfo info;
        o.id = I32();
        const size_t lenAt = pos_;
        const int32_t len = Count("array length");
        info.lengths = {len};
        if (rt == uint8_t(RecordType::ArraySinglePrimitive))
          info.element = TypeRef::Of(PrimitiveTypeByte(true));
        else
          info.element =
              TypeRef::Make(rt == uint8_t(RecordType::ArraySingleObject) ? BinaryType::Object
                                                                         : BinaryType::String);
        index = ReadArray(start, lenAt, o, std::move(info), static_cast<uint64_t>(len));
        break;
      }
      case RecordType::BinaryArray: {
        ArrayInfo info;
        o.id = I32();
        const size_t shapeAt = pos_;
        const uint8_t shape = U8();
        if (shape > 5) Fail(shapeAt, "invalid array shape " + std::to_string(shape));
        info.shape = static_cast<ArrayShape>(shape);
        const size_t rankAt = pos_;
        const int32_t rank = I32();
        if (rank < 1 || rank > 32) Fail(rankAt, "array rank " + std::to_string(rank));
        // Lengths 3 and 4 give 12 slots. A product past the budget is held at one above it, which
        // is enough for it to be refused later, while a zero length further on still brings it
        // back to 0.
        uint64_t count = 1;
        for (int32_t i = 0; i < rank; ++i) {
          const int32_t len = Count("array length");
          info.lengths.push_back(len);
          count *= static_cast<uint64_t>(len);
          if (count > slotBudget_) count = slotBudget_ + 1;  // keeps the product from overflowing
        }
        // Shapes from 3 up carry a lower bound for each dimension, stored after all the lengths.
        if (shape >= 3)
          for (int32_t i = 0; i < rank; ++i) info.lowerBounds.push_back(I32());
        info.element = AdditionalInfo(BinaryTypeByte());
        index = ReadArray(start, rankAt, o, std::move(info), count);
        break;
      }
      default:
        Fail(start, "unexpected " + RecordName(rt) + " record");
    }
    --depth_;
    return index;
  }

  uint32_t ReadMembers(size_t start, Object& o) {
    const ClassLayout& layout = graph_.layouts[o.layout];
    o.kind = Object::Kind::Class;
    // Kind, count and first slot must be set before Register, which copies the object.
    o.count = static_cast<uint32_t>(layout.memberNames.size());
    if (o.count > Left()) Fail(start, std::to_string(o.count) + " members do not fit");
    o.first = Slots(start, o.count);
    // Registered before its members are read, so a nested record can use this object's class
    // metadata, and the parent's index is lower than those of the objects nested in it.
    const uint32_t index = Register(start, o.id, o);
    const bool typed = graph_.layouts[o.layout].typed;
    for (uint32_t i = 0; i < o.count;) {
      // Nested records may add layouts (and move this one): look the type up each time.
      const PrimitiveType raw =
          typed ? RawType(graph_.layouts[o.layout].memberTypes[i]) : PrimitiveType::None;
      // ReadSlot returns how many slots it covered, at least one, so a run of nulls advances
      // several members at once.
      i += ReadSlot(o.first + i, raw, o.count - i);
    }
    return index;
  }

  uint32_t ReadArray(size_t start, size_t lenAt, Object& o, ArrayInfo info, uint64_t count) {
    o.kind = Object::Kind::Array;
    // Only Primitive elements are stored raw. Elements of a PrimitiveArray array are records of
    // their own and may sit in runs of nulls, so the size check below does not apply to them.
    const bool raw = info.element.kind == BinaryType::Primitive;
    if (raw && count * MinSize(info.element.primitive) > Left())
      Fail(lenAt, "an array of " + std::to_string(count) + " " + Name(info.element.primitive) +
                      " values does not fit in the bytes left");
    o.count = static_cast<uint32_t>(count);
    o.first = Slots(lenAt, count);
    // Taken before `info` is moved from on the next line.
    const PrimitiveType element = RawType(info.element);
    graph_.arrays.push_back(std::move(info));
    // For an array, `layout` is an index into graph_.arrays, not graph_.layouts.
    o.layout = static_cast<uint32_t>(graph_.arrays.size() - 1);
    const uint32_t index = Register(start, o.id, o);
    for (uint32_t i = 0; i < o.count;) i += ReadSlot(o.first + i, element, o.count - i);
    return index;
  }

  // A raw primitive for members and elements declared primitive; None: a record follows.
  static PrimitiveType RawType(const TypeRef& t) {
    return t.kind == BinaryType::Primitive ? t.primitive : PrimitiveType::None;
  }

  // Fills one slot (or a run of null slots) from the stream; returns how many it filled.
  uint32_t ReadSlot(uint32_t slot, PrimitiveType raw, uint32_t room) {
    // A slot declared primitive has no record type byte in front of it: the value starts at once
    // and can be neither null nor a reference.
    if (raw != PrimitiveType::None) {
      graph_.values[slot] = Primitive(raw);
      return 1;
    }
    for (;;) {
      const size_t start = pos_;
      const uint8_t rt = U8();
      switch (rt) {
        case uint8_t(RecordType::BinaryLibrary):
          // A library record may stand in front of the value that needs it. It fills no slot, so
          // the loop goes on to the next record.
          ReadLibrary(start);
          continue;
        case uint8_t(RecordType::ObjectNull):
          // Nothing is stored for nulls, here or in the runs below, because Slots left the slots
          // null.
          return 1;
        case uint8_t(RecordType::ObjectNullMultiple256):
        case uint8_t(RecordType::ObjectNullMultiple): {
          const int64_t n = rt == uint8_t(RecordType::ObjectNullMultiple256) ? U8() : I32();
          // A run may not be empty, which would stall the caller's loop, nor reach past the
          // object's last slot into values of another.
          if (n < 1 || n > room)
            Fail(start, "a run of " + std::to_string(n) + " nulls where " + std::to_string(room) +
                            " values are left");
          return static_cast<uint32_t>(n);
        }
        case uint8_t(RecordType::MemberPrimitiveTyped): {
          const PrimitiveType t = PrimitiveTypeByte(true);
          graph_.values[slot] = Primitive(t);
          return 1;
        }
        case uint8_t(RecordType::MemberReference): {
          const int32_t id = I32();
          // Index 0 is a placeholder that Finish overwrites for each entry of refs_.
          graph_.values[slot] = Value::Ref(0);
          refs_.push_back({slot, id, start});
          return 1;
        }
        default:
          if (!IsObjectRecord(rt))
            Fail(start, "unexpected " + RecordName(rt) + " record where a value belongs");
          // The index goes to a local first: ReadObject may grow graph_.values, so the slot must
          // be located only after it returns.
          const uint32_t index = ReadObject(rt, start, true);
          graph_.values[slot] = Value::Ref(index);
          return 1;
      }
    }
  }

  Graph Finish(int32_t rootId) {
    // All records are registered by now, so references forward, backward and in cycles resolve
    // alike. The index is written into the Value that ReadSlot left in the slot.
    for (const PendingRef& r : refs_) {
      const uint32_t* index = FindId(r.id);
      if (!index)
        Fail(r.offset, "reference to object " + std::to_string(r.id) + " that is never defined");
      graph_.values[r.slot].index = *index;
    }
    const uint32_t* root = FindId(rootId);
    // Offset 1 is where the root id stands, right after the header's type byte.
    if (!root) Fail(1, "the root object " + std::to_string(rootId) + " is never defined");
    graph_.root = Value::Ref(*root);
    // A member is not moved from implicitly on return; without the move the whole graph would be
    // copied.
    return std::move(graph_);
  }

  std::span<const uint8_t> in_;
  ReadLimits limits_;
  size_t pos_ = 0;
  uint64_t slotBudget_;
  int depth_ = 0;
  Graph graph_;
  // Marks an unused entry of dense_, so no object may have this index.
  static constexpr uint32_t kNone = UINT32_MAX;
  size_t idTableSize_;  // ids are dense below this (zig-zag: 0, -1, 1, -2, ...)
  std::vector<uint32_t> dense_;
  // Holds the ids that Dense turns away; the two tables never share an id.
  std::unordered_map<int32_t, uint32_t> byId_;
  std::unordered_map<int32_t, uint32_t> libById_;
  std::vector<PendingRef> refs_;
};

}  // namespace

Graph Read(std::span<const uint8_t> bytes, const ReadLimits& limits) {
  return Reader(bytes, limits).Run();
}

}  // namespace af::nrbf
