/*
 * Checks the analytics log by reading back what was written: each test sends events, and Lines
 * flushes them and parses the file in a given folder. The fixture points the global data path at a
 * temporary folder and restores the old path afterwards.
 */
#include "engine/services/Analytics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace af {
namespace {

namespace fs = std::filesystem;

class AnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep runs side by side out of each other's folder.
    dir = fs::temp_directory_path() /
          ("af_analytics_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Events append to the file, so lines left over from an earlier run would upset the counts.
    fs::remove_all(dir);
    saved = Paths::PersistentDataPath();
    Paths::SetPersistentDataPath(dir.string());
  }
  void TearDown() override {
    // Pending lines are written while their folder still exists, before it is deleted.
    Analytics::Flush();
    Paths::SetPersistentDataPath(saved);
    fs::remove_all(dir);
  }
  // Every line of the file, each parsed (a line that isn't JSON fails the test).
  std::vector<nlohmann::json> Lines(const fs::path& folder) {
    Analytics::Flush();
    std::vector<nlohmann::json> out;
    std::ifstream in(folder / Analytics::kFileName);
    std::string line;
    while (std::getline(in, line)) {
      EXPECT_TRUE(nlohmann::json::accept(line)) << line;
      // A bad line has already failed the test; parsing it would also throw.
      if (nlohmann::json::accept(line)) out.push_back(nlohmann::json::parse(line));
    }
    return out;
  }

  fs::path dir;
  std::string saved;
};

TEST_F(AnalyticsTest, LevelReportsAreOneJsonLineEach) {
  Analytics::LevelStarted(3);
  Analytics::LevelFinished(true, 2, 3);
  Analytics::LevelFinished(false, 0, 4);
  const auto lines = Lines(dir);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["event"], "level_start");
  EXPECT_EQ(lines[0]["level"], 3);
  EXPECT_EQ(lines[1]["event"], "level_finish");
  EXPECT_EQ(lines[1]["won"], true);
  EXPECT_EQ(lines[1]["score"], 2);
  EXPECT_EQ(lines[1]["level"], 3);
  EXPECT_EQ(lines[2]["won"], false);
  EXPECT_EQ(lines[2]["level"], 4);
  for (const auto& l : lines) {
    ASSERT_TRUE(l["time"].is_string());
    const std::string t = l["time"];
    // 10 characters of date, the T, 12 of time with milliseconds and the Z make 24.
    EXPECT_EQ(t.size(), 24u) << t;  // 2024-01-31T12:00:00.000Z
    EXPECT_EQ(t.back(), 'Z');
  }
}

TEST_F(AnalyticsTest, AwkwardTextStaysOnItsLine) {
  // A raw newline here would split the event over two lines of the file.
  const std::string nasty = "say \"hi\"\nnew line\ttab \\ back \xC3\xA9 \x01";
  Analytics::Send("custom", {{"text", nasty}, {"ratio", 0.5}, {"flag", false}});
  // These two bytes never occur in valid UTF-8, and nlohmann's dump throws on them by default.
  Analytics::Send("bad_utf8", {{"text", std::string("\xFF\xFE")}});
  const auto lines = Lines(dir);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["text"], nasty);
  EXPECT_EQ(lines[0]["ratio"], 0.5);
  EXPECT_EQ(lines[0]["flag"], false);
  EXPECT_EQ(lines[1]["event"], "bad_utf8");
}

TEST_F(AnalyticsTest, ManyCallsKeepTheirOrderAndAppend) {
  Analytics::LevelStarted(0);
  // Forces a first write, so that the 500 later events have to append to an existing file.
  Analytics::Flush();
  for (int i = 1; i <= 500; ++i) Analytics::LevelStarted(i);
  const auto lines = Lines(dir);
  ASSERT_EQ(lines.size(), 501u);
  for (int i = 0; i <= 500; ++i) EXPECT_EQ(lines[i]["level"], i);
}

TEST_F(AnalyticsTest, LinesGoToTheDataFolderOfTheMoment) {
  const fs::path other = dir / "other";
  Analytics::LevelStarted(1);
  Paths::SetPersistentDataPath(other.string());
  Analytics::LevelStarted(2);
  Paths::SetPersistentDataPath(dir.string());
  // The path is back at the first folder before anything is flushed here, so event 2 must have
  // kept the folder it was sent under.
  const auto first = Lines(dir);
  const auto second = Lines(other);
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(first[0]["level"], 1);
  EXPECT_EQ(second[0]["level"], 2);
}

TEST_F(AnalyticsTest, AnUnwritableFolderIsLoggedNotThrown) {
  fs::create_directories(dir);
  std::ofstream(dir / "file") << "x";
  // A folder can't be created below a regular file.
  Paths::SetPersistentDataPath((dir / "file" / "sub").string());
  log::Capture logs;
  Analytics::LevelStarted(1);
  Analytics::Flush();
  EXPECT_TRUE(logs.Contains("Analytics couldn't write 1 line(s)"));
}

}  // namespace
}  // namespace af
