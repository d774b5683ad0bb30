#pragma once
// Shared by the save tools (SaveCommands.cpp, PlayerSaveCommands.cpp).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace af {

// Every message of `save dump` starts so, whatever the mode.
inline constexpr const char* kDumpPrefix = "anchorfall save dump";

// The bytes of a file to dump; nothing, with a message on stderr, when it is a folder or
// anything else but a regular file (a device, a pipe), cannot be read or holds more than
// `limit` bytes (never more than that is read).
std::optional<std::vector<uint8_t>> ReadDumpInput(const std::string& file, size_t limit);

// Prints the player record of a save file as the JSON `save encode` reads; the exit code.
int DumpPlayerRecord(const std::string& file);

}  // namespace af
