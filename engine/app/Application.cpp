/*
 * Checks web addresses, hands accepted ones to an installed opener, and can itself start the
 * user's browser. OpenURL needs SetUrlOpener to have been called, or it only logs the address.
 * OpenInBrowser returns as soon as the process has started, so a later failure travels through a
 * shared flag that a waiting thread sets and TakeBrowserFailure reads.
 */
#include "engine/app/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace af {

namespace {
Application::UrlOpener& Opener() {
  static Application::UrlOpener o;
  return o;
}
// Atomic because the detached waiting threads write it while other threads read and clear it.
std::atomic<bool>& BrowserFailed() {
  static std::atomic<bool> failed{false};
  return failed;
}
}  // namespace

bool Application::IsWebUrl(std::string_view url) {
  size_t rest;
  if (url.starts_with("https://"))
    rest = 8;
  else if (url.starts_with("http://"))
    rest = 7;
  else
    return false;
  if (url.size() <= rest || url[rest] == '/') return false;  // no host
  for (char c : url) {
    // Where char is signed, bytes from 0x80 up would be negative and be refused as control
    // characters; the cast lets them pass.
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f) return false;
  }
  return true;
}

void Application::SetUrlOpener(UrlOpener opener) {
  Opener() = std::move(opener);
}

bool Application::OpenURL(const std::string& url) {
  if (!IsWebUrl(url)) {
    log::Warning("Not opening \"{}\": only http and https addresses are opened", url);
    return false;
  }
  if (!Opener()) {
    log::Info("Open URL: {}", url);
    return false;
  }
  BrowserFailed() = false;  // a new try: an earlier browser's failure no longer counts
  if (!Opener()(url)) {
    log::Warning("Could not open {}", url);
    return false;
  }
  return true;
}

bool Application::TakeBrowserFailure() {
  return BrowserFailed().exchange(false);
}

bool Application::OpenInBrowser(const std::string& url) {
  if (!IsWebUrl(url)) return false;
  std::string prog = "xdg-open";
  std::string arg = url;
  // argv takes mutable char pointers, hence the local string copies.
  char* argv[] = {prog.data(), arg.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
  // Reap the child off the main thread so it leaves no zombie and the frame never waits.
  std::thread([pid] {
    int status = 0;
    // Death by a signal counts as a failure too, not just a nonzero exit code.
    if (waitpid(pid, &status, 0) == pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
      BrowserFailed() = true;
  }).detach();
  return true;
}

}  // namespace af
