#pragma once
// The app's side of input recordings (--record-input, --replay): what names this build of the
// game, which files a run starts from, and the flag combinations that make no sense.
#include <map>
#include <string>

namespace af {

// Changes whenever the game does: the program's version and a digest of its content files
// (every authored record, scene and picture under assets/), computed once at start.
std::string GameVersion();

// The data folder's files that decide a run (the saves; not the analytics log it only
// appends to). False with a message when one cannot be read.
bool ReadStartFiles(const std::string& folder, std::map<std::string, std::string>& files,
                    std::string& error);
// Writes them into an empty folder; false with a message when the folder holds files or a
// write fails.
bool WriteStartFiles(const std::string& folder, const std::map<std::string, std::string>& files,
                     std::string& error);

struct ReplayFlags {
  bool replay = false, record = false, input = false, autoplay = false, demo = false;
};
// Empty, or why this combination is refused.
std::string ReplayFlagProblem(const ReplayFlags& f);

}  // namespace af
