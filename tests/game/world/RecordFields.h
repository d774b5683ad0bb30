#pragma once
// Sets a private field of a content record by its authored name, through the record's own
// field list, so tests can build small records without the loader.
#include <gtest/gtest.h>

#include <cstring>
#include <type_traits>
#include <utility>

namespace af::test {

template <class V>
struct RecordFieldSetter {
  const char* name;
  V value;
  bool hit = false;
  template <class T>
  void operator()(const char* field, T& target, unsigned = 0) {
    if constexpr (std::is_assignable_v<T&, const V&>) {
      if (std::strcmp(field, name) == 0) {
        target = value;
        hit = true;
      }
    }
  }
};

template <class R, class V>
void SetRecordField(R& record, const char* name, V value) {
  RecordFieldSetter<V> setter{name, std::move(value)};
  record.Fields(setter);
  ASSERT_TRUE(setter.hit) << "no field " << name;
}

}  // namespace af::test
