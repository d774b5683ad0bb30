#pragma once
// Visits every leaf field of a record (recursing into nested records and lists) with its JSON
// path, for checks that look at all fields of one kind: references, file paths, templates.
//
//   af::content::WalkLeaves(record, [&](const std::string& path, auto& leaf) { ... });
#include <string>
#include <type_traits>
#include <vector>

#include "engine/content/Fields.h"

namespace af::content {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class F>
class LeafWalker {
 public:
  explicit LeafWalker(F& fn) : fn_(fn) {}

  template <class T>
  void Walk(T& value, const std::string& path) {
    if constexpr (IsVector<std::remove_const_t<T>>::value &&
                  !std::is_same_v<T, std::vector<bool>>) {
      for (size_t i = 0; i < value.size(); ++i)
        Walk(value[i], path + "[" + std::to_string(i) + "]");
    } else if constexpr (Record<T, LeafWalker>) {
      const std::string saved = path_;
      path_ = path;
      VisitFields(*this, value);
      path_ = saved;
    } else {
      fn_(path, value);
    }
  }

  template <class T>
  void operator()(const char* name, T& field, unsigned = kOptional) {
    Walk(field, path_ + "." + name);
  }

 private:
  F& fn_;
  std::string path_ = "$";
};

template <class T, class F>
void WalkLeaves(T& record, F&& fn) {
  LeafWalker<std::remove_reference_t<F>> w(fn);
  w.Walk(record, "$");
}

}  // namespace af::content
