#pragma once
// The tests' records and a fresh save folder per test.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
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

// Runs `body` in a child process that cannot write into folders without write permission
// (and skips the test when that child cannot read `folder`):
// as the user "nobody" when the tests run as root, who may write anywhere. The child's
// failures fail the test.
inline void InUnprivilegedChild(const std::string& folder, const std::function<void()>& body) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(77);
    if (access(folder.c_str(), R_OK | X_OK) != 0) _exit(77);  // cannot even look inside
    body();
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "cannot run as a user without privileges";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the child's checks failed (see its output above)";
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
