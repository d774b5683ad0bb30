// The menu's spotlights: one control lit at a time, each once, kept across restarts.
#include <gtest/gtest.h>

#include "game/content/ItemID.h"
#include "game/menus/UI_MainMenu.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/tutorial/UI_TutorialMask.h"
#include "tests/game/menus/MenuFixture.h"

namespace af::test {
namespace {

using DataManagement::DataManager;
using DataManagement::PDM;

// Drives the menu's spotlights by touch and checks both what is lit and what the player record
// keeps. A test prepares the record, starts to the menu and steps some frames before it looks for
// the spot. The spot's place is read from a snapshot of the UI elements in ui_, while Shown()
// reads the record, which tells a finished spotlight from one that is merely not visible.
class TutorialMaskTest : public MenuFixture {
 protected:
  TutorialMaskTest() { lessons = true; }
  // A player back from winning the first level, its chest not yet opened.
  void Winner(int gems) {
    PDM& d = Player(1, gems);
    d.tutorialGameShown = d.tutorialRerollShown = d.tutorialUltimateShown = true;
    d.levelChestsPicked = {false};
  }
  const UiElement* Spot() {
    // The result refers to ui_, which the next call fills anew, so copy the element to keep it
    // longer.
    ui_ = CollectUiElements();
    return FindUiElement(ui_, "tutorial/spot");
  }
  // The spot lies on the named control.
  bool SpotOn(const std::string& name) {
    // Spot() has to run first, as it takes the snapshot that the named control is then looked up
    // in.
    const UiElement* spot = Spot();
    const UiElement* e = FindUiElement(ui_, name);
    return spot && e && std::abs(spot->cx() - e->cx()) < 2.0f &&
           std::abs(spot->cy() - e->cy()) < 2.0f;
  }
  // A touch beside the spot, on its row.
  void TouchDarkness() {
    // Needs a lit spot, since the pointer is used unchecked.
    const UiElement spot = *Spot();
    // Halfway between the left edge and the spot, or between the spot and x = 540 when the left
    // side is too narrow. A spot at x 200 is touched at 100; one at x 20, 100 wide, at 330.
    const Vec2 at(spot.x > 40.0f ? spot.x * 0.5f : (spot.x + spot.w + 540.0f) * 0.5f, spot.cy());
    Touch(0, at);
    Touch(2, at);
    Step(5);
  }
  static bool Shown(TutorialMaskType t) {
    return DataManager<PDM>::Data().GetTutorialMaskSaveData(t)->shown;
  }
  std::vector<UiElement> ui_;
};

TEST_F(TutorialMaskTest, TheSpotlightsLeadFromTheChestToTheArsenalOneControlAtATime) {
  Winner(200);
  StartToMenu();
  Step(70);
  ASSERT_TRUE(SpotOn("chest/0")) << "the first won chest is lit";
  Tap("play");
  EXPECT_EQ(Screen(), "levels") << "the darkness takes every other touch";
  Tap("settings");
  EXPECT_EQ(Screen(), "levels") << "the settings gear lies under the darkness too";
  EXPECT_FALSE(RunToLevel());

  Tap("chest/0");
  EXPECT_TRUE(Shown(TutorialMaskType::chest));
  Step(120);
  Tap("reward/close");
  Step(70);
  ASSERT_TRUE(SpotOn("tab/arsenal"));
  Tap("tab/arsenal");
  Step(70);
  EXPECT_TRUE(Shown(TutorialMaskType::weapons_Tab));
  ASSERT_TRUE(SpotOn("buy/25"));
  Tap("buy/25");
  LandCopies();
  Step(70);
  EXPECT_TRUE(Shown(TutorialMaskType::weapons_Buy));
  EXPECT_TRUE(SpotOn("arsenal/glock"));

  RestartApp();
  StartToMenu();
  Step(70);
  // Checks the chest alone, because another spotlight may be lit by now.
  EXPECT_FALSE(SpotOn("chest/0")) << "a spotlight once hidden never comes back";
}

TEST_F(TutorialMaskTest, ASpotlightThatCannotBeFollowedLetsGoOnTheThirdTouchOfTheDarkness) {
  Winner(0);
  StartToMenu();
  Step(70);
  Tap("chest/0");
  Step(120);
  Tap("reward/close");
  Step(70);
  Tap("tab/arsenal");
  Step(70);
  ASSERT_TRUE(SpotOn("buy/25"));
  DataManager<PDM>::Data().gems = 0;  // whatever the chest paid: too few for the buy
  Tap("buy/25");
  EXPECT_TRUE(SpotOn("buy/25")) << "a refused buy keeps the spotlight";
  // The refused tap on the buy button does not count as a touch of the darkness: two more leave
  // the spot lit and the third ends it.
  for (int i = 0; i < 2; ++i) TouchDarkness();
  EXPECT_TRUE(SpotOn("buy/25"));
  TouchDarkness();
  EXPECT_EQ(Spot(), nullptr);
  EXPECT_TRUE(Shown(TutorialMaskType::weapons_Buy));
}

TEST_F(TutorialMaskTest, TheLoadoutsStartIsLitOnlyOnceTheLoadoutCanStart) {
  PDM& d = Player(4);
  d.tutorialGameShown = d.tutorialRerollShown = d.tutorialUltimateShown = true;
  // Marks every mask as shown except the one under test, so no other spotlight can take its place.
  for (auto& mask : d.tutorialMaskSaveDatas)
    mask.shown = mask.tutorialMaskType != TutorialMaskType::weapon_choose_3;
  for (ItemID id : {ItemID::machinegun, ItemID::axe, ItemID::granade, ItemID::dagger})
    d.GetItemSaveData(id)->opened = true;
  StartToMenu();
  Tap("play");
  ASSERT_EQ(Screen(), "loadout");
  Step(80);              // the start and back buttons grow in
  Tap("loadout/glock");  // out of its slot
  EXPECT_EQ(Spot(), nullptr) << "a loadout with an empty slot cannot start: nothing is lit";
  Tap("loadout/machinegun");
  EXPECT_EQ(DataManager<PDM>::Data().chosen_weapons_1, ItemID::machinegun)
      << "the pool takes the touch";
  ASSERT_TRUE(SpotOn("loadout/start")) << "full again: START is lit";
  Tap("loadout/start");
  EXPECT_TRUE(RunToLevel());
  EXPECT_TRUE(Shown(TutorialMaskType::weapon_choose_3));
}

struct ChestCase {
  int level;
  std::vector<bool> picked;
  bool lit;
};

TEST_F(TutorialMaskTest, TheChestSpotlightNeedsAWonLevelWithItsFirstChestUnopened) {
  // Just the first entry of picked decides: {false, true} is lit, while {true, false} stays dark
  // although the second chest is unopened.
  const ChestCase cases[] = {
      {1, {true}, false}, {2, {false, true}, true}, {2, {true, false}, false}};
  for (const ChestCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level);
    Winner(0);
    // Set after Winner(), which writes its own level and chest list.
    DataManager<PDM>::Data().level = c.level;
    DataManager<PDM>::Data().levelChestsPicked = c.picked;
    StartToMenu();
    Step(70);
    EXPECT_EQ(Spot() != nullptr, c.lit);
    RestartApp();
  }
}

}  // namespace
}  // namespace af::test
