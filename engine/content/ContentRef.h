#pragma once
// References between content records and from content to files.
#include <memory>
#include <string>
#include <string_view>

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
  // The file under `assetsRoot`. The content reader refuses paths that would leave it, so the
  // content check and the game look at the same file.
  std::string In(const std::string& assetsRoot) const { return assetsRoot + "/" + path; }
  bool operator==(const AssetPath&) const = default;
};

// Why `path` cannot be an asset path (absolute, or climbing out of the assets folder with
// ".."), or empty when it can.
std::string AssetPathProblem(std::string_view path);

// One loaded record and where it came from.
template <class T>
struct Loaded {
  std::string key;   // the file's stem: what other records refer to it by
  std::string file;  // relative to the content folder, "items/glock.json"
  std::unique_ptr<T> record;
};

}  // namespace af::content
