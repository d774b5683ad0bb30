// How long a player looks at an empty window: the time from starting the game in a window to
// its first frame on screen, measured from outside (the process start, dynamic linking and
// all). Runs the built game with --frames 1 and waits for the line it logs when the first
// frame is shown; needs a display (run under xvfb-run -a), and is skipped without one.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#ifndef AF_GAME_EXE
#define AF_GAME_EXE "anchorfall"
#endif

extern char** environ;

namespace {

constexpr const char* kShownLine = "First frame shown ";

void BM_FirstFrameShown(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("needs a display (run under xvfb-run -a)");
    return;
  }
  double inProcessMs = 0.0;
  int runs = 0;
  for (auto _ : state) {
    std::string dir = (std::filesystem::temp_directory_path() / "af-first-frame-XXXXXX").string();
    if (!mkdtemp(dir.data())) {
      state.SkipWithError("no temporary folder");
      return;
    }
    int out[2];
    if (pipe(out) != 0) {
      state.SkipWithError("no pipe");
      return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string exe = AF_GAME_EXE;
    std::string frames = "--frames", one = "1", dataDir = "--data-dir";
    char* argv[] = {exe.data(), frames.data(), one.data(), dataDir.data(), dir.data(), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
      close(out[0]);
      state.SkipWithError("could not start the game");
      return;
    }
    // Read everything the game writes; note the moment the line arrives.
    std::string text;
    double shownSeconds = -1.0;
    char buf[4096];
    for (;;) {
      const ssize_t n = read(out[0], buf, sizeof buf);
      if (n <= 0) break;
      text.append(buf, static_cast<size_t>(n));
      if (shownSeconds < 0.0 && text.find(kShownLine) != std::string::npos)
        shownSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    std::filesystem::remove_all(dir);
    if (shownSeconds < 0.0) {
      state.SkipWithError(("the game showed no frame: " + text.substr(0, 300)).c_str());
      return;
    }
    state.SetIterationTime(shownSeconds);
    // The game's own figure, from its static initialisation: the rest is exec and linking.
    const size_t at = text.find(kShownLine) + std::char_traits<char>::length(kShownLine);
    inProcessMs += std::atof(text.c_str() + at);
    ++runs;
  }
  if (runs > 0) state.counters["in_process_ms"] = inProcessMs / runs;
}
BENCHMARK(BM_FirstFrameShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
