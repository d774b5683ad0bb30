/*
 * Collects content problems in the order they were added and formats one as file, path and
 * message; an empty path is left out of the text.
 */
#include "engine/content/Problems.h"

namespace af::content {

std::string Problem::ToString() const {
  std::string s = file;
  if (!path.empty()) s += ": " + path;
  s += ": " + message;
  return s;
}

void Problems::Add(std::string file, std::string path, std::string message) {
  list_.push_back({std::move(file), std::move(path), std::move(message)});
}

void Problems::Append(const Problems& other) {
  list_.insert(list_.end(), other.list_.begin(), other.list_.end());
}

bool Problems::Contains(const std::string& file, const std::string& path,
                        const std::string& messagePart) const {
  // One problem must meet all three tests: exact file, exact path, and message by substring.
  for (const auto& p : list_)
    if (p.file == file && p.path == path && p.message.find(messagePart) != std::string::npos)
      return true;
  return false;
}

}  // namespace af::content
