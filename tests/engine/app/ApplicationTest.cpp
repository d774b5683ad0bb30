// The frame loop's end, the data folder and opening web pages.
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/App.h"
#include "engine/app/Application.h"
#include "engine/app/DataFolder.h"
#include "engine/core/Core.h"
#include "engine/core/Log.h"

namespace af {
namespace {

// A run ends with one OnApplicationQuit, whether it reached its frame limit or was asked to
// quit: that is where the game saves.
TEST(App, EveryRunEndsAsQuittingDoes) {
  struct Listener : Component {
    int frames = 0;
    int quits = 0;
    int quitAt = 0;  // asks to quit in this frame (0: never)
    void Update() override {
      // The count goes up before the comparison, so it is 1 in the first frame and a quitAt of 0
      // never matches.
      if (++frames == quitAt) Runtime::Current().RequestQuit();
    }
    void OnApplicationQuit() override { ++quits; }
  };
  struct Case {
    int64_t limit;
    int quitAt;
    int64_t frames;
    bool quit;
  };
  // The first run stops at its limit of 5 and reports no quit. The second asks to quit during
  // frame 3 of 10; that frame still counts, so it reports 3.
  for (const Case c : {Case{5, 0, 5, false}, Case{10, 3, 3, true}}) {
    Runtime rt(1);
    auto* l = rt.CreateScene("s", 0).CreateGameObject("l")->AddComponent<Listener>();
    l->quitAt = c.quitAt;
    HeadlessBackend backend(60);
    const RunResult r = App(rt, backend).Run(c.limit);
    EXPECT_EQ(r.frames, c.frames) << c.limit;
    EXPECT_EQ(r.quit, c.quit) << c.limit;
    // Exactly one in both cases: a limit must not skip the callback, and a requested quit must not
    // cause it twice.
    EXPECT_EQ(l->quits, 1) << c.limit;
  }
}

TEST(DataFolder, OverrideThenXdgThenHome) {
  struct Case {
    const char* over;
    const char* xdg;
    const char* home;
    const char* expected;
  };
  // The override is taken as it stands, while the other two folders get a suffix. An empty string
  // counts as unset, just like null, and with nothing set the result is empty.
  const Case cases[] = {
      {"/tmp/mine", "/x", "/home/u", "/tmp/mine"},
      {"", "/x/data", "/home/u", "/x/data/anchorfall"},
      {"", "relative/data", "/home/u", "/home/u/.local/share/anchorfall"},  // must be absolute
      {"", "", "/home/u", "/home/u/.local/share/anchorfall"},
      {"", nullptr, "/home/u", "/home/u/.local/share/anchorfall"},
      {"", nullptr, nullptr, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ResolveDataFolder(c.over, c.xdg, c.home), c.expected) << (c.xdg ? c.xdg : "(null)");
}

TEST(OpenUrl, OnlyWebAddressesReachTheOpener) {
  std::vector<std::string> opened;
  Application::SetUrlOpener([&](const std::string& u) {
    opened.push_back(u);
    return true;
  });
  log::Capture cap;
  // Apart from the first two, these have another scheme, no host, a space or line break inside, or
  // a leading dash.
  for (const char* u : {"https://example.org/privacy", "http://example.org", "javascript:alert(1)",
                        "file:///etc/passwd", "https://", "https:///path", "https://a b",
                        "https://x\n--new-window", "-https://x", "ftp://x"})
    Application::OpenURL(u);
  // The opener is shared by the whole process and holds a reference to the local list, so it has
  // to go before the test returns.
  Application::SetUrlOpener(nullptr);
  EXPECT_EQ(opened,
            (std::vector<std::string>{"https://example.org/privacy", "http://example.org"}));
  EXPECT_TRUE(cap.Contains("Not opening \"javascript:alert(1)\""));
}

// The address itself is valid, so the false result comes from nothing having opened it, and the
// log has to name the address.
TEST(OpenUrl, WithoutABrowserItIsLogged) {
  log::Capture cap;
  EXPECT_FALSE(Application::OpenURL("https://example.org/x")) << "nothing opened it";
  EXPECT_TRUE(cap.Contains("https://example.org/x"));
}

TEST(OpenUrl, SaysWhetherAnOpenerTookTheAddress) {
  struct Case {
    const char* url;
    bool openerAccepts;
    bool opened;
  };
  // The last opener would accept anything, so only the check of the address can make that result
  // false.
  for (const Case c :
       {Case{"https://example.org/a", true, true}, Case{"https://example.org/b", false, false},
        Case{"javascript:alert(1)", true, false}}) {
    Application::SetUrlOpener([&](const std::string&) { return c.openerAccepts; });
    EXPECT_EQ(Application::OpenURL(c.url), c.opened) << c.url;
  }
  Application::SetUrlOpener(nullptr);
  // The test's own openers handled the calls above, so a declined address must not count as a
  // browser failure.
  EXPECT_FALSE(Application::TakeBrowserFailure()) << "no browser was started";
}

}  // namespace
}  // namespace af
