#pragma once
// Stored records: how a record lists the fields the save store keeps.
//
// C++ has no reflection, so every stored record names its fields once, in declaration order,
// in a member template `Fields`. That list is the only place a field is named for storage:
//
//   namespace DataManagement {
//   struct ItemSaveData {
//     static constexpr const char* kStoredTypeName = "DataManagement.ItemSaveData";
//     ItemID id = ItemID::pistol;
//     int level = 0;
//     std::vector<float> values;
//     template <class V> void Fields(V& v) { v("id", id); v("level", level); v("values", values); }
//   };
//   }
//
// - kStoredTypeName is the record's full .NET class name; files carry it.
// - Field names are string literals, spelled as the fields are declared (files match by name).
// - Storable field types: bool, int (int32_t), int64_t, float, double, std::string, scoped enums
//   with an int underlying type, nested records (a type with kStoredTypeName and Fields),
//   and std::vector of any of these.
// - Every stored enum E has, in its own header, a free function found by argument-dependent
//   lookup: `constexpr const char* StoredTypeName(E) { return "ItemID"; }` (the .NET full name).
// - A persisted root record T derives from DataManagement::DataManager<T> (DataManager.h) and
//   also has kStoredTypeName; the record must be default-constructible and copyable.
// - Component fields for StoredDataBehavior are marked with a third argument:
//   `v("hp", hp, StoredDataAttribute{});`
//
// This header stays light (no JSON, no format code): the visiting works through StoredType
// descriptors, one per field type, so each record's Fields is instantiated once.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace DataManagement {

class FieldVisitor;

// What the store knows of one storable C++ type.
struct StoredType {
  enum class Kind : uint8_t { Bool, Int32, Int64, Float, Double, String, Enum, Record, List };
  // One stored field of a record: where it sits relative to the record's address.
  struct Slot {
    const char* name;
    const StoredType* type;
    std::ptrdiff_t offset;
    bool marked;  // carries StoredDataAttribute
  };

  Kind kind = Kind::Int32;
  std::string fullName;                 // .NET full name ("System.Int32", "DataManagement.PDM")
  bool gameAssembly = false;            // declared by the game rather than the class library
  const StoredType* element = nullptr;  // List

  int32_t (*getEnum)(const void*) = nullptr;
  void (*setEnum)(void*, int32_t) = nullptr;

  void (*visit)(void* record, FieldVisitor& v) = nullptr;
  void (*reset)(void* record) = nullptr;  // assigns a default-constructed record

  size_t (*size)(const void* list) = nullptr;
  void (*resize)(void* list, size_t n) = nullptr;
  void* (*at)(void* list, size_t i) = nullptr;               // not for std::vector<bool>
  bool (*getBit)(const void* list, size_t i) = nullptr;      // std::vector<bool>
  void (*setBit)(void* list, size_t i, bool bit) = nullptr;  // std::vector<bool>

  // A record's fields, found by visiting the first instance met (offsets are the same for all).
  const std::vector<Slot>& Slots(void* instance) const;

 private:
  mutable std::vector<Slot> slots_;
  mutable bool slotsKnown_ = false;
};

// Marks a field of a StoredDataBehavior component as stored.
struct StoredDataAttribute {
  const char* MethodToInvoke = "";  // nothing reads it
};

class FieldVisitor {
 public:
  virtual void Field(const char* name, const StoredType& type, void* field, bool marked) = 0;

 protected:
  ~FieldVisitor() = default;
};

template <class T>
concept StoredRecord = requires(T& t, FieldVisitor& v) {
  { T::kStoredTypeName } -> std::convertible_to<const char*>;
};

template <class E>
concept StoredEnum = std::is_enum_v<E> && requires(E e) {
  { StoredTypeName(e) } -> std::convertible_to<const char*>;
};

template <class T>
const StoredType& StoredTypeOf();

// Hands each field of a record to a FieldVisitor.
class FieldAdapter {
 public:
  explicit FieldAdapter(FieldVisitor& v) : v_(v) {}
  template <class F>
  void operator()(const char* name, F& field) {
    v_.Field(name, StoredTypeOf<F>(), &field, false);
  }
  template <class F>
  void operator()(const char* name, F& field, const StoredDataAttribute&) {
    v_.Field(name, StoredTypeOf<F>(), &field, true);
  }

 private:
  FieldVisitor& v_;
};

template <class T>
void VisitFields(T& record, FieldVisitor& v) {
  FieldAdapter a(v);
  record.Fields(a);
}

namespace detail {

StoredType Scalar(StoredType::Kind kind, const char* fullName);
StoredType ListOf(const StoredType& element);

template <class T>
StoredType Make() {
  using K = StoredType::Kind;
  if constexpr (std::is_same_v<T, bool>) {
    return Scalar(K::Bool, "System.Boolean");
  } else if constexpr (std::is_same_v<T, int32_t>) {
    return Scalar(K::Int32, "System.Int32");
  } else if constexpr (std::is_same_v<T, int64_t>) {
    return Scalar(K::Int64, "System.Int64");
  } else if constexpr (std::is_same_v<T, float>) {
    return Scalar(K::Float, "System.Single");
  } else if constexpr (std::is_same_v<T, double>) {
    return Scalar(K::Double, "System.Double");
  } else if constexpr (std::is_same_v<T, std::string>) {
    return Scalar(K::String, "System.String");
  } else if constexpr (StoredEnum<T>) {
    static_assert(std::is_same_v<std::underlying_type_t<T>, int32_t>,
                  "stored enums have an int underlying type");
    StoredType t = Scalar(K::Enum, StoredTypeName(T{}));
    t.gameAssembly = true;
    t.getEnum = [](const void* p) { return static_cast<int32_t>(*static_cast<const T*>(p)); };
    t.setEnum = [](void* p, int32_t v) { *static_cast<T*>(p) = static_cast<T>(v); };
    return t;
  } else if constexpr (StoredRecord<T>) {
    StoredType t = Scalar(K::Record, T::kStoredTypeName);
    t.gameAssembly = true;
    t.visit = [](void* p, FieldVisitor& v) { VisitFields(*static_cast<T*>(p), v); };
    t.reset = [](void* p) { *static_cast<T*>(p) = T(); };
    return t;
  } else {
    static_assert(sizeof(T) == 0, "not a storable field type (see StoredRecord.h)");
  }
}

template <class E>
struct ListMaker {
  static StoredType Make() {
    static_assert(
        !requires { typename E::value_type; } || std::is_same_v<E, std::string>,
        "lists of lists are not storable");
    StoredType t = ListOf(StoredTypeOf<E>());
    using V = std::vector<E>;
    t.size = [](const void* p) { return static_cast<const V*>(p)->size(); };
    t.resize = [](void* p, size_t n) { static_cast<V*>(p)->resize(n); };
    if constexpr (std::is_same_v<E, bool>) {
      t.getBit = [](const void* p, size_t i) { return bool((*static_cast<const V*>(p))[i]); };
      t.setBit = [](void* p, size_t i, bool b) { (*static_cast<V*>(p))[i] = b; };
    } else {
      t.at = [](void* p, size_t i) -> void* { return &(*static_cast<V*>(p))[i]; };
    }
    return t;
  }
};

template <class T>
struct TypeMaker {
  static StoredType Make() { return detail::Make<T>(); }
};
template <class E>
struct TypeMaker<std::vector<E>> : ListMaker<E> {};

}  // namespace detail

template <class T>
const StoredType& StoredTypeOf() {
  static const StoredType t = detail::TypeMaker<std::remove_cv_t<T>>::Make();
  return t;
}

}  // namespace DataManagement
