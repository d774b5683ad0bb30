#pragma once
// The analytics sink: every call appends one JSON object as one line to "analytics.jsonl"
// in the data folder of the moment. Calls never wait on the disk: a writer thread appends
// the lines in order.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace af {

class Analytics {
 public:
  using Value = std::variant<bool, int64_t, double, std::string>;
  struct Field {
    std::string name;
    Value value;
  };
  static constexpr const char* kFileName = "analytics.jsonl";

  // The two reports of a level: {"event":"level_start","level":N} and
  // {"event":"level_finish","won":B,"score":N,"level":N}.
  static void LevelStarted(int level);
  static void LevelFinished(bool won, int score, int level);
  // Any event: its name, the wall-clock "time" (UTC) and the fields, in that order.
  static void Send(std::string_view event, std::initializer_list<Field> fields = {});

  // Waits until every line sent so far is written (tests; quitting). A write that failed is
  // logged here or with the next call.
  static void Flush();
};

}  // namespace af
