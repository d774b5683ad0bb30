/*
 * Picks the persistent data folder from the override or the environment, creates it, and only then
 * publishes it through Paths.
 */
#include "engine/app/DataFolder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace af {

std::string ResolveDataFolder(const std::string& overrideDir, const char* xdg, const char* home) {
  if (!overrideDir.empty()) return overrideDir;
  // A relative path is skipped, so the choice falls through to the home folder.
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/anchorfall";
  if (home && home[0]) return std::string(home) + "/.local/share/anchorfall";
  return {};
}

bool PreparePersistentDataPath(const std::string& overrideDir) {
  const std::string dir =
      ResolveDataFolder(overrideDir, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (dir.empty()) {
    log::Error("No data folder: HOME is not set; pass --data-dir");
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // The error code is tested because create_directories also returns false for a folder that
  // already exists.
  if (ec) {
    log::Error("Could not create the data folder {}: {}", dir, ec.message());
    return false;
  }
  Paths::SetPersistentDataPath(dir);
  return true;
}

}  // namespace af
