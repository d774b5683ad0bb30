#pragma once
// A runtime with a fresh player record in a temporary data folder of its own, and the
// shipped content loaded.
#include <filesystem>
#include <string>

#include "tests/support/RuntimeFixture.h"

namespace af::test {

class GameFixture : public RuntimeFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The player record's file in the temporary folder.
  std::string SavePath() const;

  std::filesystem::path dataDir;

 private:
  std::string previousDataPath_;
};

}  // namespace af::test
