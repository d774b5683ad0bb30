// A save killed at any moment leaves the previous file or the new one, never a torn one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "engine/core/Log.h"
#include "tests/game/persistence/TestRecords.h"

namespace DataManagement {
namespace {

using Store = DataManager<TestRecord>;
using KilledSave = SaveFolder;

TEST_F(KilledSave, NeverLeavesAnUnreadableFile) {
  // A long and a short record saved in turn: a save that tore would mix them.
  TestRecord longer = Filled();
  longer.titles.assign(400, "a title long enough to make this file span several pages");
  const TestRecord shorter;
  std::mt19937 rng(20260101);
  int withFile = 0, completedSaves = 0;
  for (int round = 0; round < 120; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 1;; ++i) {
        Store::Data() = (i % 2) ? longer : shorter;
        Store::Data().coins = i;
        Store::Save();
        if (i == 1) (void)!write(ready[1], "s", 1);
      }
    }
    // Most rounds let the first save finish, so that later ones are killed over a file; some
    // kill the first save itself.
    char c;
    if (round % 8 != 0) (void)!read(ready[0], &c, 1);
    close(ready[0]);
    close(ready[1]);
    usleep(std::uniform_int_distribution<int>(0, 8000)(rng));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    if (!std::filesystem::exists(SavePath())) continue;  // killed before its first save ended
    ++withFile;
    af::log::Capture log;
    Store::Unload();
    TestRecord r = Store::Data();
    ASSERT_TRUE(log.lines().empty()) << "round " << round << ": " << log.lines()[0];
    ASSERT_GE(r.coins, 1);
    completedSaves += r.coins;
    const int coins = r.coins;
    r.coins = (coins % 2) ? longer.coins : shorter.coins;
    ASSERT_EQ(r, (coins % 2) ? longer : shorter) << "round " << round;
    std::filesystem::remove(SavePath());
  }
  EXPECT_GT(withFile, 60);
  EXPECT_GT(completedSaves, withFile);  // kills also fell between later saves, not only the first
  EXPECT_TRUE(FilesWith(".corrupt.").empty());
}

}  // namespace
}  // namespace DataManagement
