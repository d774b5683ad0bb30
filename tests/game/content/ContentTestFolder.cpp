/*
 * Gives a test its own copy of the content and scene files and deletes it with the object. Edit
 * parses a copied file, lets the caller change the JSON and saves it through WriteText, so the
 * shipped files stay unchanged.
 */
#include "tests/game/content/ContentTestFolder.h"

#include <unistd.h>
#include <atomic>
#include <fstream>
#include <sstream>

#include "engine/core/Paths.h"

namespace af::test {

namespace fs = std::filesystem;

ContentTestFolder::ContentTestFolder() {
  // The process id keeps parallel test programs apart, the counter the folders within one.
  static std::atomic<int> counter{0};
  dir_ = fs::temp_directory_path() /
         ("af_content_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  fs::remove_all(dir_);
  fs::create_directories(dir_);
  const fs::path assets = af::Paths::AssetsPath();
  fs::copy(assets / "content", dir_ / "content", fs::copy_options::recursive);
  fs::copy(assets / "scenes", dir_ / "scenes", fs::copy_options::recursive);
  // Linked, not copied: writing below art/ would reach the shipped files.
  if (fs::exists(assets / "art")) fs::create_directory_symlink(assets / "art", dir_ / "art");
}

ContentTestFolder::~ContentTestFolder() {
  // Failures land here instead of being thrown from a destructor.
  std::error_code ec;
  fs::remove_all(dir_, ec);
}

void ContentTestFolder::Edit(const std::string& file,
                             const std::function<void(content::Json&)>& change) {
  std::ifstream in(dir_ / "content" / file);
  std::stringstream ss;
  ss << in.rdbuf();
  content::Json j = content::Json::parse(ss.str());
  change(j);
  WriteText(file, j.dump(2));
}

void ContentTestFolder::WriteText(const std::string& file, const std::string& text) {
  std::ofstream(dir_ / "content" / file, std::ios::trunc) << text;
}

void ContentTestFolder::Remove(const std::string& file) {
  fs::remove(dir_ / "content" / file);
}

}  // namespace af::test
