#include "engine/core/Paths.h"

namespace af {

namespace {
std::string& Data() {
  static std::string p = ".";
  return p;
}
std::string& Assets() {
  static std::string p = std::string(AF_SOURCE_DIR) + "/assets";
  return p;
}
}  // namespace

const std::string& Paths::PersistentDataPath() {
  return Data();
}
void Paths::SetPersistentDataPath(std::string path) {
  Data() = std::move(path);
}
const std::string& Paths::AssetsPath() {
  return Assets();
}
void Paths::SetAssetsPath(std::string path) {
  Assets() = std::move(path);
}

}  // namespace af
