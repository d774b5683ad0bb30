// The game's folders stand on floors (game/FLOORS): a file includes only folders of its own
// rank or below. Includes that still run up are listed in upward_includes.txt, which may only
// shrink: a new upward include fails here, and so does a listed one that is gone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Floors {
  std::map<std::string, int> rank;           // folder -> position, lowest first
  std::map<std::string, std::string> floor;  // folder -> its floor's name
  std::vector<std::string> problems;
};

// Reads lines of the form "name: folder folder", with # opening a comment. Ranks run on across
// lines, so folders sharing a floor are ordered too: "a: x y" followed by "b: z" gives x 0, y 1
// and z 2, and x may not include y.
Floors ReadFloors(const fs::path& file) {
  Floors f;
  std::ifstream in(file);
  if (!in) {
    f.problems.push_back("cannot read " + file.string());
    return f;
  }
  std::string line;
  int next = 0;
  while (std::getline(in, line)) {
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    const auto colon = line.find(':');
    if (colon == std::string::npos) {
      if (line.find_first_not_of(" \t") != std::string::npos)
        f.problems.push_back("not a floor line: " + line);
      continue;
    }
    const std::string name = line.substr(0, colon);
    std::istringstream folders(line.substr(colon + 1));
    for (std::string folder; folders >> folder;) {
      // A repeated folder keeps its first rank, since emplace does not overwrite, but takes the
      // later floor name. The number it used up is skipped, which leaves the order intact.
      if (!f.rank.emplace(folder, next++).second) f.problems.push_back(folder + " is named twice");
      f.floor[folder] = name;
    }
  }
  return f;
}

struct Include {
  std::string file;  // game/world/Plank.cpp
  int line = 0;
  std::string target;  // game/enemies/EnemyBoar.h
};

std::vector<Include> GameIncludes() {
  // Anchored at the line start, so an include behind // is not counted.
  static const std::regex quoted(R"(^\s*#\s*include\s+"(game/[^"]+)\")");
  std::vector<Include> found;
  // The path is relative, so the tests must run from the directory that holds game/.
  for (const auto& entry : fs::recursive_directory_iterator("game")) {
    const auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    std::ifstream in(entry.path());
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      std::smatch m;
      if (std::regex_search(line, m, quoted))
        found.push_back({entry.path().generic_string(), number, m[1].str()});
    }
  }
  return found;
}

std::string FolderOf(const std::string& path) {  // game/<folder>/...
  const auto first = path.find('/');
  const auto second = path.find('/', first + 1);
  // A file directly in game/ has no folder; the empty result is never a ranked name, so
  // IncludesRunDownTheFloors skips it.
  if (second == std::string::npos) return "";
  return path.substr(first + 1, second - first - 1);
}

// Lines are compared literally, as file, one space, then target. A file that cannot be opened
// gives an empty set, so every upward include would then fail.
std::set<std::string> ListedUpward(const fs::path& file) {
  std::set<std::string> listed;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    listed.insert(line);
  }
  return listed;
}

const fs::path kListed = "tests/game/architecture/upward_includes.txt";

TEST(FloorsTest, EveryFolderOfTheGameStandsOnOneFloor) {
  const Floors floors = ReadFloors("game/FLOORS");
  EXPECT_TRUE(floors.problems.empty()) << ::testing::PrintToString(floors.problems);
  for (const auto& entry : fs::directory_iterator("game")) {
    if (!entry.is_directory()) continue;
    const std::string folder = entry.path().filename().string();
    EXPECT_TRUE(floors.rank.count(folder)) << "game/" << folder << " is on no floor of game/FLOORS";
  }
  for (const auto& [folder, rank] : floors.rank)
    EXPECT_TRUE(fs::is_directory(fs::path("game") / folder))
        << "game/FLOORS names " << folder << ", which is not a folder of game/";
}

TEST(FloorsTest, IncludesRunDownTheFloors) {
  const Floors floors = ReadFloors("game/FLOORS");
  // Without ranks every include below would be skipped and nothing checked.
  ASSERT_FALSE(floors.rank.empty());
  const std::set<std::string> listed = ListedUpward(kListed);
  std::set<std::string> stillUp;
  for (const Include& inc : GameIncludes()) {
    const std::string from = FolderOf(inc.file), to = FolderOf(inc.target);
    // Folders without a rank are passed over here, because the test above already reports them.
    if (from == to || !floors.rank.count(from) || !floors.rank.count(to)) continue;
    if (floors.rank.at(to) < floors.rank.at(from)) continue;
    // The key leaves out the line number, so moving an include within its file does not disturb
    // the list.
    const std::string key = inc.file + " " + inc.target;
    stillUp.insert(key);
    EXPECT_TRUE(listed.count(key))
        << inc.file << ":" << inc.line << " includes " << inc.target << ": " << from << " ("
        << floors.floor.at(from) << ") may not include " << to << " (" << floors.floor.at(to)
        << "), which stands above it";
  }
  // The reverse check makes the list shrink: an entry whose include is gone, or now runs down,
  // fails until it is removed.
  for (const std::string& key : listed)
    EXPECT_TRUE(stillUp.count(key)) << key << " no longer runs up: remove it from " << kListed;
}

}  // namespace
