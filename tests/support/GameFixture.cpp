/*
 * Gives each test its own data folder, switching the global data path to it before the runtime
 * starts; teardown clears the record before switching the path back.
 */
#include "tests/support/GameFixture.h"

#include <unistd.h>
#include <atomic>

#include "engine/core/Paths.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/settings/Preferences.h"

namespace af::test {

void GameFixture::SetUp() {
  static std::atomic<int> counter{0};
  // The process id separates parallel runs and the counter separates tests within one, as in
  // anchorfall-test-4242-0.
  dataDir = std::filesystem::temp_directory_path() /
            ("anchorfall-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(dataDir);
  std::filesystem::create_directories(dataDir);
  previousDataPath_ = Paths::PersistentDataPath();
  Paths::SetPersistentDataPath(dataDir.string());
  RuntimeFixture::SetUp();
  DataManagement::DataManager<DataManagement::PDM>::Clear();
  Preferences::Reset();
}

void GameFixture::TearDown() {
  RuntimeFixture::TearDown();
  DataManagement::DataManager<DataManagement::PDM>::Clear();
  Preferences::Reset();  // an option switched on must not outlive its test
  Paths::SetPersistentDataPath(previousDataPath_);
  std::error_code ec;
  // With an error code the removal doesn't throw, so a leftover folder can't fail the test.
  std::filesystem::remove_all(dataDir, ec);
}

std::string GameFixture::SavePath() const {
  return (dataDir / DataManagement::DataManager<DataManagement::PDM>::DataPath()).string();
}

}  // namespace af::test
