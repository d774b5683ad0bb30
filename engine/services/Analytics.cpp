/*
 * Turns each event into one line of JSON and has a background thread append it to disk. Send
 * builds the text on the caller's thread and queues it with its target path; the thread takes the
 * whole queue in one swap and writes it unlocked. Queue, errors and flags share one mutex.
 * Failures travel back through the error list and are logged by the next caller of Push or Flush.
 */
#include "engine/services/Analytics.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace af {

namespace {

struct Line {
  std::string file;
  std::string text;  // with its newline
};

// Appends queued lines off the frame thread. Lives until the process ends; its destructor
// writes what is left.
class Writer {
 public:
  ~Writer() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    // Not joinable if no line was ever pushed.
    if (thread_.joinable()) thread_.join();
  }

  void Push(Line line) {
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(std::move(line));
      // Started under the lock with the first line, so two callers can't both start it.
      if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
    ReportErrors();
  }

  void Flush() {
    {
      std::unique_lock lock(mutex_);
      // An empty queue isn't enough: a batch already swapped out may still be on its way to disk,
      // and busy_ covers that stretch.
      idle_.wait(lock, [&] { return queue_.empty() && !busy_; });
    }
    ReportErrors();
  }

 private:
  // Errors are logged on the main thread: the log isn't made for other threads.
  void ReportErrors() {
    std::vector<std::string> errors;
    {
      std::lock_guard lock(mutex_);
      errors.swap(errors_);
    }
    for (const auto& e : errors) log::Warning("{}", e);
  }

  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
      // stop_ alone doesn't end the loop: lines still queued get one more round first.
      if (queue_.empty() && stop_) return;
      std::deque<Line> batch;
      batch.swap(queue_);
      busy_ = true;
      // Disk work runs unlocked, so Push can queue more lines meanwhile.
      lock.unlock();
      std::vector<std::string> errors = Write(batch);
      lock.lock();
      busy_ = false;
      // Stored before the lock is released, so a Flush woken below finds them for its report.
      for (auto& e : errors) errors_.push_back(std::move(e));
      idle_.notify_all();
    }
  }

  static std::vector<std::string> Write(const std::deque<Line>& batch) {
    std::vector<std::string> errors;
    size_t i = 0;
    // Order matters more than the number of opens: lines for A, A, B, A take three opens, of 2, 1
    // and 1 lines.
    while (i < batch.size()) {
      // Consecutive lines for the same file go in one open.
      const std::string& file = batch[i].file;
      std::error_code ec;
      std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
      FILE* f = std::fopen(file.c_str(), "ab");
      size_t j = i;
      // Runs on even if the open failed, so j - i counts the lost lines and the outer loop gets
      // past them.
      for (; j < batch.size() && batch[j].file == file; ++j)
        if (f) std::fwrite(batch[j].text.data(), 1, batch[j].text.size(), f);
      // fclose writes out what stdio still buffers, so a full disk may show only here.
      if (!f || std::fclose(f) != 0)
        errors.push_back("Analytics couldn't write " + std::to_string(j - i) + " line(s) to '" +
                         file + "'.");
      i = j;
    }
    return errors;
  }

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<Line> queue_;
  std::vector<std::string> errors_;
  bool busy_ = false;
  bool stop_ = false;
  std::thread thread_;
};

Writer& TheWriter() {
  static Writer w;
  return w;
}

std::string UtcNow() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t secs = system_clock::to_time_t(now);
  const int ms =
      static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
  std::tm tm{};
  gmtime_r(&secs, &tm);
  char buf[80];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900,
                tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, ms);
  return buf;
}

}  // namespace

void Analytics::Send(std::string_view event, std::initializer_list<Field> fields) {
  // The ordered variant keeps insertion order; a field named like an earlier key replaces its
  // value in place.
  nlohmann::ordered_json j;
  j["event"] = std::string(event);
  j["time"] = UtcNow();
  for (const Field& f : fields) std::visit([&](const auto& v) { j[f.name] = v; }, f.value);
  // Invalid UTF-8 in a string is replaced rather than thrown on.
  std::string text = j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  text += '\n';
  // Worked out for each event, so a changed data folder applies from the next line on.
  const std::string file =
      (std::filesystem::path(Paths::PersistentDataPath()) / kFileName).string();
  TheWriter().Push(Line{file, std::move(text)});
}

void Analytics::LevelStarted(int level) {
  Send("level_start", {{"level", int64_t{level}}});
}

void Analytics::LevelFinished(bool won, int score, int level) {
  Send("level_finish", {{"won", won}, {"score", int64_t{score}}, {"level", int64_t{level}}});
}

void Analytics::Flush() {
  TheWriter().Flush();
}

}  // namespace af
