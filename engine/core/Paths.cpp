#include "engine/core/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace af {

namespace fs = std::filesystem;

namespace {
std::string& Data() {
  static std::string p = ".";
  return p;
}
std::string& Assets() {
  static std::string p;
  return p;
}
// Where an install puts the assets, and a build tree links them.
fs::path BesideProgram() {
  return fs::path(Paths::ExecutableFolder()) / ".." / "share" / "games" / "anchorfall";
}
// Every assets folder has the catalog; a folder without it is not one, whatever else it holds.
bool HoldsContent(const fs::path& dir) {
  std::error_code ec;
  return fs::is_regular_file(dir / "content" / "catalog.json", ec);
}
}  // namespace

const std::string& Paths::PersistentDataPath() {
  return Data();
}
void Paths::SetPersistentDataPath(std::string path) {
  Data() = std::move(path);
}
const std::string& Paths::AssetsPath() {
  if (Assets().empty()) {
    std::string why;
    Assets() = FindAssets("", why);
    // Callers then fail on the first file they open, naming it.
    if (Assets().empty()) Assets() = BesideProgram().lexically_normal().string();
  }
  return Assets();
}
void Paths::SetAssetsPath(std::string path) {
  Assets() = std::move(path);
}

std::string Paths::ExecutableFolder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(".") : exe.parent_path().string();
}

std::string Paths::FindAssets(const std::string& given, std::string& why) {
  fs::path dir;
  std::string source;
  if (!given.empty()) {
    dir = given;
    source = "--assets";
  } else if (const char* env = std::getenv(kAssetsVariable); env && *env) {
    dir = env;
    source = kAssetsVariable;
  } else {
    dir = BesideProgram();
    source = "the folder beside the program";
  }
  std::error_code ec;
  fs::path full = fs::weakly_canonical(fs::absolute(dir, ec), ec);
  if (ec) full = dir.lexically_normal();
  if (!fs::is_directory(full, ec)) {
    why = "no assets folder at " + full.string() + " (" + source + ")";
    return {};
  }
  if (!HoldsContent(full)) {
    why =
        "not an assets folder: " + full.string() + " (" + source + ") has no content/catalog.json";
    return {};
  }
  return full.string();
}

}  // namespace af
