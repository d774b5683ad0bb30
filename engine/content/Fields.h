#pragma once
// How records list their fields for the readers and writers (content JSON, save files):
//
//   struct WeaponInfo {
//     float _basicDamage = 0;
//     template <class V> void Fields(V& v) { v("_basicDamage", _basicDamage); }
//   };
//
// A visitor is called as v(name, field) or v(name, field, af::content::kRequired). A type that
// cannot carry a member function (a struct of another module) gets a free
// `template <class V> void Fields(V&, T&)` in its own namespace instead.
//
// Enumerations are read and written by member name: each stored enum has a free function
// `EnumEntries(E)` (found by argument-dependent lookup) returning its members.
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

namespace af::content {

enum FieldFlags : unsigned { kOptional = 0, kRequired = 1 };

template <class E>
struct EnumEntry {
  const char* name;
  E value;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  { EnumEntries(e) } -> std::convertible_to<std::span<const EnumEntry<E>>>;
};

template <NamedEnum E>
std::span<const EnumEntry<E>> Entries() {
  return EnumEntries(E{});
}

// The member's name, or null for a value that names no member.
template <NamedEnum E>
const char* EnumName(E value) {
  for (const auto& e : Entries<E>())
    if (e.value == value) return e.name;
  return nullptr;
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& e : Entries<E>())
    if (name == e.name) return e.value;
  return std::nullopt;
}

// Record detection for the visitors: a member Fields(v) or a free Fields(v, record).
template <class T, class V>
concept MemberFields = requires(T& t, V& v) {
  t.Fields(v);
};
template <class T, class V>
concept FreeFields = requires(T& t, V& v) {
  Fields(v, t);
};
template <class T, class V>
concept Record = MemberFields<T, V> || FreeFields<T, V>;

template <class V, class T>
void VisitFields(V& v, T& record) {
  if constexpr (MemberFields<T, V>)
    record.Fields(v);
  else
    Fields(v, record);
}

}  // namespace af::content
