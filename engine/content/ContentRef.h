#pragma once
// References between content records and from content to files.
#include <memory>
#include <string>

namespace af::content {

// A record of type T named by its file name (without folder and extension). The loader
// resolves `key` to the loaded record; an empty key is no reference (null).
template <class T>
struct ContentRef {
  std::string key;
  const T* ptr = nullptr;

  const T* get() const { return ptr; }
  const T* operator->() const { return ptr; }
  const T& operator*() const { return *ptr; }
  explicit operator bool() const { return ptr != nullptr; }
  bool empty() const { return key.empty(); }
};

// A file of the assets folder, relative to it ("art/items/glock.svg"); empty for none.
struct AssetPath {
  std::string path;
  bool empty() const { return path.empty(); }
  bool operator==(const AssetPath&) const = default;
};

// One loaded record and where it came from.
template <class T>
struct Loaded {
  std::string key;   // the file's stem: what other records refer to it by
  std::string file;  // relative to the content folder, "items/glock.json"
  std::unique_ptr<T> record;
};

}  // namespace af::content
