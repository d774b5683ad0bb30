#pragma once
// The JSON report of a run (--report FILE.json): outcome, timings (per-frame percentiles of
// each phase in `timings`), the level's summary and the player record.
#include <string>

#include "engine/app/App.h"

namespace autoplay {
class Autoplayer;
}

namespace af {

struct ReportInfo {
  RunResult run;
  unsigned long long seed = 0;
  double fps = 60.0;
  const autoplay::Autoplayer* autoplayer = nullptr;  // adds the `autoplay` section
};

// False (and a message on stderr) when the file cannot be written.
bool WriteReport(const std::string& path, const ReportInfo& info);
// 16 hex digits of the report's content without the wall-clock timings and the scripted
// player's notes: two runs that went the same way give the same digest.
std::string EndStateDigest(const ReportInfo& info);

}  // namespace af
