#pragma once
// Resolving the references between loaded records: every record is registered under its key
// (its file name), then every ContentRef of every record is pointed at its target.
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/content/ContentRef.h"
#include "engine/content/Problems.h"
#include "engine/content/Walk.h"

namespace af::content {

template <class T>
struct IsContentRef : std::false_type {};
template <class T>
struct IsContentRef<ContentRef<T>> : std::true_type {
  using Target = T;
};

class RefTable {
 public:
  template <class T>
  void Add(const std::string& key, const T* record) {
    tables_[std::type_index(typeid(T))][key] = record;
  }
  template <class T>
  const T* Find(std::string_view key) const {
    auto t = tables_.find(std::type_index(typeid(T)));
    if (t == tables_.end()) return nullptr;
    auto it = t->second.find(key);
    return it == t->second.end() ? nullptr : static_cast<const T*>(it->second);
  }

 private:
  std::unordered_map<std::type_index, std::map<std::string, const void*, std::less<>>> tables_;
};

// The folder a record type lives in, for messages ("items/"); T::kContentFolder if it has one.
template <class T>
std::string FolderOf() {
  if constexpr (requires { T::kContentFolder; })
    return std::string(T::kContentFolder) + "/";
  else
    return "content";
}

// Points every reference of `record` at its target; a key with no target is reported as a
// dangling reference of `file` and left null.
template <class T>
void ResolveRefs(T& record, const RefTable& table, const std::string& file, Problems& problems) {
  WalkLeaves(record, [&](const std::string& path, auto& leaf) {
    using L = std::remove_cvref_t<decltype(leaf)>;
    if constexpr (IsContentRef<L>::value) {
      using Target = typename IsContentRef<L>::Target;
      leaf.ptr = nullptr;
      if (leaf.key.empty()) return;
      leaf.ptr = table.Find<Target>(leaf.key);
      if (!leaf.ptr)
        problems.Add(file, path,
                     "dangling reference: no record '" + leaf.key + "' in " + FolderOf<Target>());
    }
  });
}

}  // namespace af::content
