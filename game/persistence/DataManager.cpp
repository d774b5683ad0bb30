#include "game/persistence/DataManager.h"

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

void ReportUnsaved(const char* cause) {
  af::log::Error("BinarySerialize failed: {}", cause);
}

}  // namespace DataManagement::detail
