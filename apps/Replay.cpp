/*
 * Names the build, captures the files a run starts from as a map of file name to bytes, puts such
 * a map back into a folder for a replay, and refuses flag pairs that clash. The two file functions
 * stop at the first failure and explain it in `error`, so after false the map or the folder may be
 * only partly filled.
 */
#include "apps/Replay.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Paths.h"
#include "engine/input/InputRecording.h"
#include "engine/services/Analytics.h"

#ifndef AF_VERSION
#define AF_VERSION "0.0.0"
#endif

namespace af {

namespace fs = std::filesystem;

std::string GameVersion() {
  const std::string digest = FolderDigest(Paths::AssetsPath());
  return std::string("anchorfall ") + AF_VERSION + ", content " +
         (digest.empty() ? "unreadable" : digest);
}

bool ReadStartFiles(const std::string& folder, std::map<std::string, std::string>& files,
                    std::string& error) {
  files.clear();
  std::error_code ec;
  // The error_code overloads report through `ec` instead of throwing; a failure ends the loop and
  // is turned into a message after it.
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!it->is_regular_file(ec) || name == Analytics::kFileName) continue;
    std::ifstream in(it->path(), std::ios::binary);
    std::ostringstream bytes;
    // For an empty file this insertion sets failbit on `bytes`, not on `in`, so the file is kept
    // as an empty string.
    if (in) bytes << in.rdbuf();
    if (!in) {
      error = "cannot read " + it->path().string();
      return false;
    }
    files[name] = bytes.str();
  }
  if (ec) {
    error = "cannot list " + folder + ": " + ec.message();
    return false;
  }
  return true;
}

bool WriteStartFiles(const std::string& folder, const std::map<std::string, std::string>& files,
                     std::string& error) {
  std::error_code ec;
  // A missing folder passes this test, but ofstream does not create folders, so it must exist
  // before a file is written.
  if (fs::exists(folder, ec) && !fs::is_empty(folder, ec)) {
    error = "the data folder " + folder + " is not empty (a replay starts from the saves it holds)";
    return false;
  }
  for (const auto& [name, bytes] : files) {
    const fs::path path = fs::path(folder) / name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    // Closing flushes the buffer, so a write that fails late still shows in the test below.
    out.close();
    if (!out) {
      error = "cannot write " + path.string();
      return false;
    }
  }
  return true;
}

// Only the first clash is named: replay, record and demo together report the replay and record
// pair.
std::string ReplayFlagProblem(const ReplayFlags& f) {
  if (f.replay && f.record)
    return "--record-input and --replay cannot be combined: the replay file already is the "
           "recording";
  if (f.replay && f.input)
    return "--replay and --input cannot be combined: a replay holds the run's whole input";
  if (f.replay && f.autoplay)
    return "--replay and --autoplay cannot be combined: the scripted player's touches are in "
           "the recording";
  if ((f.replay || f.record) && f.demo)
    return std::string(f.replay ? "--replay" : "--record-input") +
           " and --demo cannot be combined: only the game is recorded";
  return {};
}

}  // namespace af
