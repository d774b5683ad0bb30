#pragma once
// The persistent data folder: --data-dir when given, else $XDG_DATA_HOME/anchorfall (an
// absolute XDG_DATA_HOME only, as the XDG rules say), else ~/.local/share/anchorfall.
#include <string>

namespace af {

// Pure resolution (null or empty environment values count as unset). Empty when nothing
// can be resolved (no HOME).
std::string ResolveDataFolder(const std::string& overrideDir, const char* xdgDataHome,
                              const char* home);
// Resolves from the environment, creates the folder and sets Paths. False (with an error in
// the log) when it cannot be created.
bool PreparePersistentDataPath(const std::string& overrideDir);

}  // namespace af
