// The comfort switches of the settings screen, in the menu and in the level: a tap changes the
// option at once, writes the preferences file, and the next start reads it back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/CameraController.h"
#include "game/flow/GameManager.h"
#include "game/menus/UI_SettingsMenu.h"
#include "game/menus/UI_SettingsTumbler.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/settings/Preferences.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using DataManagement::DataManager;
using DataManagement::PDM;

// Plays the comfort switches and the privacy link by touch and checks that screen, memory and disk
// agree. One table ties a switch's control name to its tumbler type and Preferences member; the
// menu test and the knob check both loop over it. Expected options are built beside the app by
// flipping the member just tapped. Tumblers are read from the live canvases, so the knobs are
// checked after the settings are opened.
PDM& Record() {
  return DataManager<PDM>::Data();
}

struct Switch {
  const char* name;
  StettingButtonType type;
  bool Preferences::*option;
};
constexpr Switch kSwitches[] = {
    {"settings/shake", StettingButtonType::screenShake, &Preferences::screenShake},
    {"settings/flashes", StettingButtonType::reducedFlashes, &Preferences::reducedFlashes},
    {"settings/largeText", StettingButtonType::largeText, &Preferences::largeText},
    {"settings/colourBlind", StettingButtonType::colourBlindGrid, &Preferences::colourBlindGrid},
};

class SettingsScreen : public af::test::MenuFixture {
 protected:
  static UI_SettingsTumbler* TumblerOf(StettingButtonType type) {
    // Searched anew on each call, so no tumbler pointer is kept across RestartApp(). The first
    // match wins.
    for (af::Canvas* canvas : af::Canvas::rootCanvases())
      for (UI_SettingsTumbler* t :
           canvas->gameObject().GetComponentsInChildren<UI_SettingsTumbler>())
        if (t->type == type) return t;
    return nullptr;
  }
  // The options as the file on disk holds them.
  Preferences OnDisk() const {
    // A file that cannot be opened leaves the text empty; just the parse is checked. A failed
    // parse does not stop the test, and p is still returned.
    std::ifstream in(dataDir / Preferences::kFileName);
    std::ostringstream s;
    s << in.rdbuf();
    Preferences p;
    std::string error;
    EXPECT_TRUE(Preferences::FromJson(s.str(), p, error)) << error;
    return p;
  }
  // Shows that the drawn knobs agree with Preferences::Current(), not that the options are right;
  // the tests compare those themselves. Call it once the slide is over: on means the knob at
  // kKnobX and a fill of 1, off means -kKnobX and 0.
  void ExpectKnobs(const char* when) {
    for (const Switch& s : kSwitches) {
      UI_SettingsTumbler* t = TumblerOf(s.type);
      ASSERT_NE(t, nullptr) << s.name;
      const bool on = Preferences::Current().*s.option;
      EXPECT_FLOAT_EQ(t->circle->anchoredPosition.x,
                      on ? UI_SettingsTumbler::kKnobX : -UI_SettingsTumbler::kKnobX)
          << s.name << " " << when;
      EXPECT_FLOAT_EQ(t->greenImage->fillAmount, on ? 1.0f : 0.0f) << s.name << " " << when;
    }
  }
};

TEST_F(SettingsScreen, InTheMenuEachSwitchChangesItsOptionAndTheNextStartReadsItBack) {
  Player(2);
  StartToMenu();
  Tap("settings");
  ASSERT_EQ(Screen(), "settings");
  ExpectKnobs("at the start");
  const PDM before = Record();
  Preferences want;
  for (const Switch& s : kSwitches) {
    Tap(s.name);
    Step(10);  // the knob slides for 0.1 s
    // The whole object is compared after each flip, so a tap that also changed a neighbour fails.
    // After the second tap, shake and flashes differ from the defaults and the other two do not.
    want.*s.option = !(want.*s.option);
    EXPECT_EQ(Preferences::Current(), want) << s.name;
    EXPECT_EQ(OnDisk(), want) << s.name << ": written when changed";
  }
  ExpectKnobs("after the taps");
  EXPECT_FLOAT_EQ(af::Text::globalScale, Preferences::kLargeTextScale) << "large text at once";
  // The settings of the player record stay as they were.
  EXPECT_EQ(Record().settings_music_on, before.settings_music_on);
  EXPECT_EQ(Record().settings_sound_on, before.settings_sound_on);
  EXPECT_EQ(Record().settings_vibro_on, before.settings_vibro_on);

  // The screen's own labels are drawn larger where they have room.
  int larger = 0;
  for (af::Canvas* canvas : af::Canvas::rootCanvases())
    for (af::Text* t : canvas->gameObject().GetComponentsInChildren<af::Text>())
      if (t->gameObject().name.rfind("settings/", 0) == 0 &&
          t->DrawnFontSize(t->rectTransform().rect().size()) > t->fontSize)
        ++larger;
  EXPECT_GT(larger, 0);

  // The test process lives on through this restart. Without the Reset() below, options left in
  // memory could pass for ones read from the file.
  RestartApp();
  Preferences::Reset();  // a new process knows nothing but the file
  StartToMenu();
  EXPECT_EQ(Preferences::Current(), want);
  EXPECT_FLOAT_EQ(af::Text::globalScale, Preferences::kLargeTextScale);
  Tap("settings");
  ExpectKnobs("after the restart");
  for (const Switch& s : kSwitches) Tap(s.name);
  Step(10);
  EXPECT_EQ(Preferences::Current(), Preferences());
  EXPECT_EQ(OnDisk(), Preferences());
  ExpectKnobs("switched back");
}

TEST_F(SettingsScreen, ThePrivacyLinkSaysWhetherABrowserTookItAndElseShowsTheAddress) {
  struct Case {
    const char* name;
    bool opener;    // a browser can be started at all
    bool accepted;  // and it took the address
  };
  Player(2);
  StartToMenu();
  Tap("settings");
  const UI_SettingsMenu* menu = UI_SettingsMenu::Instance();
  ASSERT_NE(menu->privacyNote, nullptr);
  EXPECT_EQ(menu->privacyNote->text, "") << "nothing before the link is pressed";
  // The rounds share one open menu and their order matters: the last must clear the address that
  // the refused one left on show.
  for (const Case c : {Case{"no browser at all", false, false}, Case{"refused", true, false},
                       Case{"opened", true, true}}) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> asked;
    if (c.opener)
      af::Application::SetUrlOpener([&](const std::string& u) {
        asked.push_back(u);
        return c.accepted;
      });
    Tap("settings/privacy");
    // The opener refers to asked and c, which end with this round, so it is removed before they
    // go.
    af::Application::SetUrlOpener(nullptr);
    EXPECT_EQ(asked.size(), c.opener ? 1u : 0u);
    EXPECT_EQ(menu->privacyNote->text, c.accepted ? menu->privacyOpening : menu->privacyFailed);
    EXPECT_EQ(menu->privacyAddress->text, c.accepted ? "" : menu->privacyPolicyUrl)
        << "the address to type when no browser opened";
  }
  // Were the two notes equal, the loop could not tell success from failure.
  EXPECT_FALSE(menu->privacyOpening.empty());
  EXPECT_NE(menu->privacyOpening, menu->privacyFailed);
}

TEST_F(SettingsScreen, InTheLevelTheShakeSwitchStillsTheCamera) {
  StartToLevel();
  Tap("settings");
  ASSERT_TRUE(UI_SettingsMenu::Instance()->opened());
  Tap("settings/shake");
  EXPECT_FALSE(Preferences::Current().screenShake);
  EXPECT_FALSE(OnDisk().screenShake);
  Tap("settings/close");
  ASSERT_FALSE(UI_SettingsMenu::Instance()->opened());

  CameraController* cam = CameraController::Instance();
  ASSERT_NE(cam, nullptr);
  const af::Vec3 rest = cam->transform().localPosition;
  cam->BigShake();
  // Compared after every step, so a short jolt cannot slip by between checks.
  for (int i = 0; i < 80; ++i) {
    Step();
    EXPECT_EQ(cam->transform().localPosition, rest) << "frame " << i;
  }
  // With the switch on again the same call moves the camera, so the stillness above came from the
  // option and not from a shake that does nothing.
  Tap("settings");
  Tap("settings/shake");
  Tap("settings/close");
  cam->BigShake();
  Step(3);
  EXPECT_NE(cam->transform().localPosition, rest);
}

}  // namespace
