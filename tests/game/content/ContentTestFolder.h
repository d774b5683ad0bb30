#pragma once
// A copy of the shipped content in a temporary folder, for tests that break or trim it.
#include <filesystem>
#include <functional>
#include <string>

#include "engine/content/JsonRead.h"

namespace af::test {

class ContentTestFolder {
 public:
  ContentTestFolder();
  ~ContentTestFolder();
  ContentTestFolder(const ContentTestFolder&) = delete;
  ContentTestFolder& operator=(const ContentTestFolder&) = delete;

  // The content folder (its parent plays the assets folder, with the scene files copied and
  // art linked in). Files are named from here: "../scenes/level.json" for a scene file.
  std::string root() const { return (dir_ / "content").string(); }
  // Rewrites one file through its JSON.
  void Edit(const std::string& file, const std::function<void(content::Json&)>& change);
  void WriteText(const std::string& file, const std::string& text);
  void Remove(const std::string& file);

 private:
  std::filesystem::path dir_;
};

}  // namespace af::test
