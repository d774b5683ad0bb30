#pragma once
// The tests' records and a fresh save folder per test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Paths.h"
#include "tests/game/persistence/TestRecordTypes.h"

namespace DataManagement {

inline std::vector<uint8_t> FileBytes(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(f)), {});
}

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A fresh persistent data folder per test, and no record in memory.
class SaveFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = std::filesystem::temp_directory_path() / ("af_save_" + std::to_string(::getpid()) + "_" +
                                                    info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    previous = af::Paths::PersistentDataPath();
    af::Paths::SetPersistentDataPath(dir.string());
    DataManager<TestRecord>::Unload();
  }
  void TearDown() override {
    DataManager<TestRecord>::Unload();
    af::Paths::SetPersistentDataPath(previous);
    std::filesystem::remove_all(dir);
  }
  std::string SavePath() const { return (dir / "pl_data_DataManagement.TestRecord.gd").string(); }
  // Files in the folder whose name contains `part`.
  std::vector<std::string> FilesWith(const std::string& part) const {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir))
      if (e.path().filename().string().find(part) != std::string::npos)
        out.push_back(e.path().string());
    return out;
  }

  std::filesystem::path dir;
  std::string previous;
};

}  // namespace DataManagement
