#include "game/persistence/DataManager.h"

#include <map>
#include <string>

#include "engine/core/Log.h"

namespace DataManagement::detail {

void ReportUnreadable(const std::string& dataPath, const char* cause) {
  af::log::Error("Something goes wrong!. Create new file for {0}.", dataPath);
  af::log::Error("Cause: {}", cause);
  try {
    BinarySerializer::MoveAside(dataPath);
  } catch (const std::exception& e) {
    // A folder that refuses the rename refuses the save that follows too: the file stays.
    af::log::Warning("{}; the unreadable file stays where it is", e.what());
  }
}

namespace {
// The cause of the last failed save of each file; absent once a save worked.
std::map<std::string, std::string>& LastFailure() {
  static std::map<std::string, std::string> causes;
  return causes;
}
}  // namespace

void ReportUnsaved(const std::string& dataPath, const char* cause) {
  auto [it, fresh] = LastFailure().try_emplace(dataPath, cause);
  if (!fresh && it->second == cause) return;
  it->second = cause;
  af::log::Error("BinarySerialize failed: {}", cause);
}

void ForgetFailure(const std::string& dataPath) {
  LastFailure().erase(dataPath);
}

void ReportSaved(const std::string& dataPath) {
  if (LastFailure().erase(dataPath) > 0) af::log::Info("{} is saved again", dataPath);
}

}  // namespace DataManagement::detail
