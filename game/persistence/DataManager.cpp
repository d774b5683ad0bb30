#include "game/persistence/DataManager.h"

#include "engine/core/Log.h"

namespace DataManagement::detail {

void ReportUnreadable(const std::string& dataPath) {
  af::log::Error("Something goes wrong!. Create new file for {0}.", dataPath);
  try {
    BinarySerializer::MoveAside(dataPath);
  } catch (const std::exception& e) {
    af::log::Warning("{}", e.what());  // the save that follows replaces it
  }
}

}  // namespace DataManagement::detail
