/*
 * Builds CLI11 validators whose callbacks return an empty string to accept a value and a message
 * to refuse it. Numbers go through std::from_chars and must use up the entire text, so a leading
 * space, a plus sign or a trailing unit is refused. The output check only asks the file system and
 * creates nothing, so its answer describes the moment of the call.
 */
#include "apps/FlagChecks.h"

#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace af {

namespace {

// A bound as a person writes it: 1000, 0.5 (not 1000.000000).
std::string Show(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return buf;
}

// With T = uint64_t, from_chars takes no minus sign, so "-1" is reported as not a whole number.
// With bounds 1 to 60, "12x" stops at the x and is refused, while "75" parses and then fails the
// range test.
template <class T>
std::string WholeProblem(const std::string& text, T lo, T hi) {
  const std::string wanted =
      "a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
  T v{};
  const char* end = text.data() + text.size();
  const auto [at, ec] = std::from_chars(text.data(), end, v);
  // Tested first, since the next line would report an overflowing number as no number at all.
  if (ec == std::errc::result_out_of_range) return "'" + text + "' is out of range: " + wanted;
  if (ec != std::errc() || at != end || text.empty()) return "'" + text + "' is not " + wanted;
  if (v < lo || v > hi) return text + " is out of range: " + wanted;
  return {};
}

}  // namespace

CLI::Validator WholeNumberIn(int64_t lo, int64_t hi) {
  return CLI::Validator([lo, hi](std::string& s) { return WholeProblem<int64_t>(s, lo, hi); },
                        "from " + std::to_string(lo) + " to " + std::to_string(hi));
}

CLI::Validator UnsignedWholeNumber() {
  return CLI::Validator([](std::string& s) { return WholeProblem<uint64_t>(s, 0, UINT64_MAX); },
                        "from 0 to " + std::to_string(UINT64_MAX));
}

CLI::Validator NumberIn(double lo, double hi) {
  const std::string wanted = "a number from " + Show(lo) + " to " + Show(hi);
  return CLI::Validator(
      [lo, hi, wanted](std::string& s) -> std::string {
        double v = 0;
        const char* end = s.data() + s.size();
        const auto [at, ec] = std::from_chars(s.data(), end, v);
        if (ec == std::errc::result_out_of_range) return "'" + s + "' is out of range: " + wanted;
        // from_chars accepts "nan" and "inf"; a NaN would also pass the range test below, because
        // both comparisons are false for it.
        if (ec != std::errc() || at != end || s.empty() || !std::isfinite(v))
          return "'" + s + "' is not " + wanted;
        if (v < lo || v > hi) return s + " is out of range: " + wanted;
        return {};
      },
      "from " + Show(lo) + " to " + Show(hi));
}

std::string OutputFileProblem(const std::string& path) {
  namespace fs = std::filesystem;
  if (path.empty()) return "an empty file name";
  std::error_code ec;
  const fs::path file(path);
  if (fs::is_directory(file, ec)) return "'" + path + "' is a folder, not a file";
  fs::path dir = file.parent_path();
  // A bare name such as "out.json" has no parent part and lands in the current folder.
  if (dir.empty()) dir = ".";
  if (!fs::is_directory(dir, ec)) return "the folder '" + dir.string() + "' does not exist";
  if (::access(dir.c_str(), W_OK) != 0) return "the folder '" + dir.string() + "' is not writable";
  if (fs::exists(file, ec) && ::access(file.c_str(), W_OK) != 0)
    return "'" + path + "' exists and is not writable";
  return {};
}

CLI::Validator OutputFile() {
  return CLI::Validator([](std::string& s) { return OutputFileProblem(s); }, "");
}

}  // namespace af
