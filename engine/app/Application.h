#pragma once
// Application services the game asks for: the frame rate to pace to, and opening a web page.
#include <functional>
#include <string>
#include <string_view>

namespace af {

class Application {
 public:
  // Frames per second the window backend paces to; 0 or less: as fast as it can.
  static inline int targetFrameRate = 60;
  // Vertical synchronisation: the window backend always runs with it off and paces itself.
  static inline int vSyncCount = 0;

  // Opens an http or https address in the user's browser (a window run), or logs it
  // (headless runs, tests). Anything else is refused with a warning. True when an opener
  // took the address; false when it was refused, there is no opener or the opener failed.
  static bool OpenURL(const std::string& url);
  // Whether a browser started by OpenInBrowser has since exited with a failure (no browser
  // to hand the address to); reading it clears it. Safe from any thread.
  static bool TakeBrowserFailure();
  // http:// or https://, a host, and no spaces or control characters.
  static bool IsWebUrl(std::string_view url);

  // What OpenURL calls for an accepted address; the window backend installs OpenInBrowser.
  using UrlOpener = std::function<bool(const std::string&)>;
  static void SetUrlOpener(UrlOpener opener);
  // Starts xdg-open with the address as its one argument: no shell ever sees it.
  static bool OpenInBrowser(const std::string& url);
};

}  // namespace af
