/*
 * Sends each message to the registered sinks, then to a coloured stderr logger, all held in one
 * State built on first use. The minimum level filters only the console, so sinks also receive
 * lines below it. Capture is such a sink, registered for its own lifetime.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <map>

namespace af::log {

namespace {
struct State {
  std::shared_ptr<spdlog::logger> logger;
  std::map<int, Sink> sinks;
  int nextId = 1;
  Level minimum = Level::Info;
  State() {
    logger = spdlog::stderr_color_mt("anchorfall");
    logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    // Opens spdlog's own filter, which defaults to info, so that minimum alone decides.
    logger->set_level(spdlog::level::debug);
  }
};
State& S() {
  static State s;
  return s;
}
spdlog::level::level_enum ToSpd(Level l) {
  switch (l) {
    case Level::Debug:
      return spdlog::level::debug;
    case Level::Info:
      return spdlog::level::info;
    case Level::Warning:
      return spdlog::level::warn;
    case Level::Error:
      return spdlog::level::err;
  }
  return spdlog::level::info;
}
}  // namespace

void Write(Level level, std::string_view message) {
  State& s = S();
  for (auto& [id, sink] : s.sinks) sink(level, message);
  // Passed as an argument, so braces in the message are not parsed as a format.
  if (level >= s.minimum) s.logger->log(ToSpd(level), "{}", message);
}

bool Wanted(Level level) {
  const State& s = S();
  return level >= s.minimum || !s.sinks.empty();
}

void SetMinimumLevel(Level level) {
  S().minimum = level;
}

int AddSink(Sink sink) {
  State& s = S();
  const int id = s.nextId++;
  s.sinks.emplace(id, std::move(sink));
  return id;
}

void RemoveSink(int id) {
  S().sinks.erase(id);
}

Capture::Capture() {
  id_ = AddSink([this](Level, std::string_view m) { lines_.emplace_back(m); });
}
// The sink holds a pointer to this object, so it must go before lines_ does.
Capture::~Capture() {
  RemoveSink(id_);
}
bool Capture::Contains(std::string_view text) const {
  for (const auto& l : lines_)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace af::log
