#pragma once
// The player-record view of `anchorfall save dump --record` (in PlayerSaveCommands.cpp).
#include <string>

namespace af {

// Prints the player record of a save file as the JSON `save encode` reads; the exit code.
int DumpPlayerRecord(const std::string& file);

}  // namespace af
