// The log for the fuzzer: silent, and without spdlog, which would triple the fuzzer's build.
#include "engine/core/Log.h"

namespace af::log {

void Write(Level, std::string_view) {}
void SetMinimumLevel(Level) {}
int AddSink(Sink) {
  return 0;
}
void RemoveSink(int) {}
Capture::Capture() : id_(0) {}
Capture::~Capture() = default;
bool Capture::Contains(std::string_view) const {
  return false;
}

}  // namespace af::log
