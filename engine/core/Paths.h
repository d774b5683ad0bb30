#pragma once
// Process-wide folders. The app sets them at start; tests point them at a temporary folder.
#include <string>

namespace af {

class Paths {
 public:
  // Where saves and logs live ("." until set).
  static const std::string& PersistentDataPath();
  static void SetPersistentDataPath(std::string path);
  // The assets/ folder of the game: as set, or else where FindAssets() finds it.
  static const std::string& AssetsPath();
  static void SetAssetsPath(std::string path);

  // The environment variable that points the game at another assets folder.
  static constexpr const char* kAssetsVariable = "ANCHORFALL_ASSETS";
  // Where the assets are: `given` (a command-line folder) if not empty, else the folder the
  // environment variable names, else `../share/games/anchorfall` beside the executable (where
  // an install puts them; a build tree links that name to the source tree's assets). Empty,
  // with `why` said, when the folder chosen holds no game content.
  static std::string FindAssets(const std::string& given, std::string& why);
  // The folder of the running executable.
  static std::string ExecutableFolder();
};

}  // namespace af
