#pragma once
// What is wrong with the content, each problem tied to its file and JSON path.
#include <string>
#include <vector>

namespace af::content {

struct Problem {
  std::string file;  // relative to the content folder, "items/glock.json"
  std::string path;  // JSON path inside the file, "$.perks[2]._value"
  std::string message;
  std::string ToString() const;  // "items/glock.json: $.perks[2]._value: wrong type ..."
};

class Problems {
 public:
  void Add(std::string file, std::string path, std::string message);
  void Append(const Problems& other);
  bool empty() const { return list_.empty(); }
  size_t size() const { return list_.size(); }
  const std::vector<Problem>& list() const { return list_; }
  // True when some problem's text contains every one of the given parts.
  bool Contains(const std::string& file, const std::string& path,
                const std::string& messagePart) const;

 private:
  std::vector<Problem> list_;
};

}  // namespace af::content
