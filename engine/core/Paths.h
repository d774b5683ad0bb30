#pragma once
// Process-wide folders. The app sets them at start; tests point them at a temporary folder.
#include <string>

namespace af {

class Paths {
 public:
  // Where saves and logs live ("." until set).
  static const std::string& PersistentDataPath();
  static void SetPersistentDataPath(std::string path);
  // The assets/ folder of the game.
  static const std::string& AssetsPath();
  static void SetAssetsPath(std::string path);
};

}  // namespace af
