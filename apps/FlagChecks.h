#pragma once
// Checks of the game's flag values, run by CLI11 before any conversion, so that a wrong value
// is refused with a message saying what is accepted (and exit code 2) instead of being
// wrapped, saturated or taken as it comes (a negative seed, "nan" frames per second).
#include <CLI/CLI.hpp>
#include <cstdint>
#include <string>

namespace af {

// A whole number from lo to hi, written in decimal.
CLI::Validator WholeNumberIn(int64_t lo, int64_t hi);
CLI::Validator UnsignedWholeNumber();  // 0 to 2^64 - 1
// A finite number from lo to hi.
CLI::Validator NumberIn(double lo, double hi);
// A file the run will write at its end: its folder exists and may be written. Checked before
// the run, so that a long run does not end in "cannot write".
CLI::Validator OutputFile();

// Why `path` cannot be written as a file, or empty when it can.
std::string OutputFileProblem(const std::string& path);

}  // namespace af
