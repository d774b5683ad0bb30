#pragma once
// The platform log (spdlog behind a small interface, so headers stay light).
//   af::log::Info("Saved {} bytes", n);
// Tests can listen to every line with AddSink.
#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace af::log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, std::string_view message);
void SetMinimumLevel(Level level);
// Whether a line of this level goes anywhere (the console or a sink); the helpers below format
// nothing otherwise, so debug lines in hot paths cost a test and a branch.
bool Wanted(Level level);

using Sink = std::function<void(Level, std::string_view)>;
int AddSink(Sink sink);
void RemoveSink(int id);

template <class... A>
void Debug(fmt::format_string<A...> f, A&&... a) {
  if (Wanted(Level::Debug)) Write(Level::Debug, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Info(fmt::format_string<A...> f, A&&... a) {
  Write(Level::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Warning(fmt::format_string<A...> f, A&&... a) {
  Write(Level::Warning, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Error(fmt::format_string<A...> f, A&&... a) {
  Write(Level::Error, fmt::format(f, std::forward<A>(a)...));
}

// Collects the lines written while it lives (for tests).
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;
  const std::vector<std::string>& lines() const { return lines_; }
  bool Contains(std::string_view text) const;

 private:
  int id_;
  std::vector<std::string> lines_;
};

}  // namespace af::log
