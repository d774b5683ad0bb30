// The end-of-level screens played by touch: each ending shows its screen, and each button
// leaves the level the way it promises, with the record changed and saved as it should be.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/Aim_Controller.h"
#include "game/combat/Character_Controller.h"
#include "game/combat/UI_Weapon.h"
#include "game/combat/UI_Weapons.h"
#include "game/content/ItemData.h"
#include "game/currencies/UI_CoinManager.h"
#include "game/currencies/UI_RedGemManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/TimeController.h"
#include "game/menus/NewWeaponUnlockManager.h"
#include "game/menus/UI_EndLevel_Defeated.h"
#include "game/menus/UI_EndLevel_NoAmmo.h"
#include "game/menus/UI_EndLevel_Victory.h"
#include "game/menus/UI_LifeManager.h"
#include "game/menus/UI_SettingsMenu.h"
#include "game/menus/UI_StatsPanel.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/scenes/Game.h"
#include "tests/support/LevelFixture.h"

namespace {

using DataManagement::DataManager;
using DataManagement::PDM;

class EndScreensTest : public af::test::LevelFixture {
 protected:
  PDM& Record() { return DataManager<PDM>::Data(); }
  static PDM Saved() { return DataManager<PDM>::GetData(); }
  GameManager& Flow() { return *GameManager::Instance(); }

  // A level in progress with a pistol in the backpack; the battle starts.
  void StartBattle() {
    PDM& d = Record();
    d.levelStarted = true;
    d.tutorialTapToAimShown = true;
    if (d.gridDatas.empty()) d.gridDatas = {{ItemID::glock, 1, 1, 0}};
    StartToLevel();
    BattleAgain();
  }
  // The level scene is up (again): start its battle.
  void BattleAgain() {
    Step(20);
    Tap("start");
    Step(60);
    ASSERT_TRUE(Flow().battleStarted);
  }
  // Waits for the scene that replaces the one of `old`.
  void UntilNewLevel(const af::Ref<GameManager>& old) {
    ASSERT_TRUE(Until([&] { return !old && GameManager::Instance(); }, 60 * 5))
        << "the level scene did not come back";
    Step(2);
  }
  // The menu's play button, then the level once it is built.
  void PlayFromMenu() {
    ASSERT_TRUE(Until([&] { return OnScreen("play"); })) << "no play button in the menu";
    // A weapon this victory unlocked is announced first; the panel covers the menu.
    Step(30);
    for (int i = 0; i < 5 && OnScreen("newFeature/close"); ++i) {
      Tap("newFeature/close");
      Step(60);
    }
    Tap("play");
    ASSERT_TRUE(Until([&] { return scenes->activeSceneNumber() == 3 && GameManager::Instance(); }))
        << "play did not open the level";
    Step(2);
  }
  // Hit after hit until the character falls.
  void Die() {
    Character_Controller* ch = Character_Controller::Instance();
    while (!Flow().levelEnded) ch->GetDamage(ch->MaxHP * 0.3f);
  }
  // The last clip of every slot, fired by the automatic aim until none is left.
  void RunDry() {
    for (UI_Weapon* slot : UI_Weapons::Instance()->weapons)
      slot->clipCount = std::min(slot->clipCount, 1);
    ASSERT_TRUE(Until([&] { return Flow().levelEnded; }, 60 * 60)) << "the clips never ran out";
  }
  // Presses a button once it has grown in and takes presses.
  void Press(const char* name, const std::function<bool()>& ready) {
    ASSERT_TRUE(Until(ready)) << name << " never became ready";
    ASSERT_TRUE(OnScreen(name)) << name;
    Tap(name);
  }
};

TEST_F(EndScreensTest, AllThreeEndingsByTheirButtons) {
  StartBattle();
  const int redGems = Record().redGems;

  // Out of ammunition: back to the backpack of the same level.
  RunDry();
  EXPECT_EQ(Flow().outcome(), "no_ammo");
  ASSERT_TRUE(Until([] { return UI_EndLevel_NoAmmo::Instance()->shown; }));
  EXPECT_FALSE(Flow().victory || Flow().defeated);
  EXPECT_FALSE(Aim_Controller::Instance()->canClick) << "the screen blocks aiming";
  af::Ref<GameManager> old(GameManager::Instance());
  Tap("continue");
  UntilNewLevel(old);
  EXPECT_EQ(scenes->activeSceneNumber(), 3);
  EXPECT_EQ(Saved().tryCount, 2) << "one at the end of the battle, one on continue";
  EXPECT_TRUE(Saved().levelStarted) << "the level resumes";
  EXPECT_EQ(Record().level, 0);

  // Defeat, paid revive: the same level again, whole.
  BattleAgain();
  Die();
  old = GameManager::Instance();
  Press("revive", [] { return UI_EndLevel_Defeated::Instance()->shown; });
  UntilNewLevel(old);
  EXPECT_EQ(scenes->activeSceneNumber(), 3);
  {
    const PDM saved = Saved();
    EXPECT_TRUE(saved.reviveUsed);
    EXPECT_EQ(saved.redGems, redGems - UI_EndLevel_Defeated::kRevivePrice);
    EXPECT_EQ(saved.characterHP, 1.0f);
    EXPECT_EQ(saved.tryCount, 3);
    EXPECT_TRUE(saved.levelStarted);
  }
  EXPECT_EQ(Character_Controller::Instance()->currentHP, Character_Controller::Instance()->MaxHP);

  // Defeat again: only giving up is left; it pays red gems and leaves for the main menu.
  BattleAgain();
  Die();
  old = GameManager::Instance();
  Press("giveUp", [] { return UI_EndLevel_Defeated::Instance()->shown; });
  EXPECT_FALSE(OnScreen("revive"));
  bool sawLoading = false;
  ASSERT_TRUE(Until([&] {
    sawLoading |= scenes->activeSceneNumber() == 2;
    return !old && scenes->activeSceneNumber() == 1;
  })) << "giving up never reached the main menu";
  EXPECT_TRUE(sawLoading) << "the main menu is reached through the loading screen";
  Step(2);
  {
    const PDM saved = Saved();
    EXPECT_EQ(saved.redGems,
              redGems - UI_EndLevel_Defeated::kRevivePrice + UI_EndLevel_Defeated::kGiveUpReward);
    EXPECT_FALSE(saved.levelStarted) << "the level was given up";
    EXPECT_FALSE(saved.reviveUsed);
    EXPECT_EQ(saved.tryCount, 0);
    EXPECT_EQ(saved.level, 0);
  }

  // From the menu back into the level, to win it: the next level, through the loading screen
  // and the menu. The backpack is empty again.
  PlayFromMenu();
  Step(20);
  Drag(OfferNamed(ItemID::glock), "cell/2,1");
  BattleAgain();
  Key("v");
  EXPECT_EQ(Flow().outcome(), "victory");
  old = GameManager::Instance();
  Press("next", [] { return UI_EndLevel_Victory::Instance()->continueReady; });
  sawLoading = false;
  ASSERT_TRUE(Until([&] {
    sawLoading |= scenes->activeSceneNumber() == 2;
    return !old && scenes->activeSceneNumber() == 1;
  })) << "a victory leads to the main menu";
  EXPECT_TRUE(sawLoading);
  EXPECT_EQ(Saved().level, 1);
  PlayFromMenu();
  EXPECT_EQ(scenes->activeSceneNumber(), 3);
  EXPECT_EQ(Saved().level, 1);
  EXPECT_EQ(Record().level, 1);
  EXPECT_FALSE(Flow().levelEnded) << "a fresh level";
}

TEST_F(EndScreensTest, TheLevelsSettingsLeaveTheLevelAfterAskingAndItStartsOverNextTime) {
  Record().level = 1;  // the first level is always played on; from the second the menu opens
  StartBattle();
  UI_SettingsMenu* settings = UI_SettingsMenu::Instance();
  Tap("settings");
  ASSERT_TRUE(settings->opened());
  Tap("settings/quit");
  ASSERT_TRUE(OnScreen("quit") && OnScreen("stay")) << "leaving is asked first";
  Tap("stay");
  EXPECT_FALSE(OnScreen("quit"));
  EXPECT_TRUE(settings->opened()) << "staying goes back to the settings";
  EXPECT_EQ(TimeController::timeScale(), 0.0f) << "still paused";
  Tap("settings/quit");
  Key("escape");
  EXPECT_FALSE(OnScreen("quit")) << "Escape takes back the question first";
  EXPECT_TRUE(settings->opened());
  EXPECT_TRUE(Flow().battleStarted) << "nothing was left yet";

  Tap("settings/quit");
  af::Ref<GameManager> old(GameManager::Instance());
  Tap("quit");
  bool sawLoading = false;
  ASSERT_TRUE(Until([&] {
    sawLoading |= scenes->activeSceneNumber() == 2;
    return !old && scenes->activeSceneNumber() == 1;
  })) << "leaving never reached the main menu";
  EXPECT_TRUE(sawLoading);
  EXPECT_FALSE(Record().levelStarted);
  EXPECT_TRUE(Record().gridDatas.empty()) << "what was packed is gone";

  // Closed in the menu and opened again: the menu, and the level starts over from PLAY.
  Step(30);
  RestartApp();
  StartGame(*scenes);
  ASSERT_TRUE(Until([&] { return scenes->activeSceneNumber() == 1 && OnScreen("play"); }))
      << "the game went back into the level it left";
  PlayFromMenu();
  EXPECT_EQ(Record().tryCount, 0);
  EXPECT_FALSE(Flow().battleStarted);
}

TEST_F(EndScreensTest, OnceTheLevelHasEndedOnlyItsEndScreenLeavesIt) {
  StartBattle();
  Die();
  // Before the defeat screen comes up: leaving now would drop the defeat unreported.
  Key("escape");
  EXPECT_FALSE(UI_SettingsMenu::Instance()->opened()) << "Escape opens no settings over an ending";
  Tap("settings");
  ASSERT_TRUE(UI_SettingsMenu::Instance()->opened()) << "the switches are still there";
  EXPECT_FALSE(OnScreen("settings/quit"));
  Tap("settings/close");
  EXPECT_TRUE(Until([this] { return OnScreen("giveUp"); })) << "the defeat screen's way out";
}

TEST_F(EndScreensTest, ReviveIsOfferedFromTenRedGemsAndRefusedBelow) {
  struct Case {
    int redGems;
    bool revives;
  };
  for (const Case c : {Case{10, true}, Case{9, false}}) {
    SCOPED_TRACE(c.redGems);
    Record().redGems = c.redGems;
    StartBattle();
    Die();
    ASSERT_TRUE(Until([] { return UI_EndLevel_Defeated::Instance()->shown; }));
    UI_EndLevel_Defeated* screen = UI_EndLevel_Defeated::Instance();
    EXPECT_EQ(screen->reviveAffordable, c.revives);
    EXPECT_EQ(UI_RedGemManager::Instance()->_canvasGroup->alpha, 1.0f) << "the counter shows";
    EXPECT_EQ(screen->ReviveButtonImage->sprite == screen->InActiveSprite, !c.revives)
        << "a revive the player cannot pay is greyed";
    if (c.revives) {
      // The offer stands alone for a second before the give-up button grows in.
      EXPECT_EQ(screen->ContinueButtonCG->alpha, 0.0f);
      EXPECT_FALSE(OnScreen("giveUp"));
    }
    af::Ref<GameManager> old(GameManager::Instance());
    const int savedTries = Saved().tryCount;
    Tap("revive");
    if (c.revives) {
      UntilNewLevel(old);
      EXPECT_EQ(Saved().redGems, 0);
      EXPECT_TRUE(Saved().reviveUsed);
    } else {
      Step(30);
      ASSERT_TRUE(old) << "a refused revive stays on the screen";
      EXPECT_EQ(Record().redGems, 9);
      EXPECT_FALSE(Record().reviveUsed);
      EXPECT_EQ(Saved().tryCount, savedTries) << "nothing was saved";
      EXPECT_EQ(screen->refusals, 1);
      EXPECT_GT(screen->RefusalCG->alpha, 0.0f) << "the refusal says why";
      EXPECT_FALSE(screen->Revive());
    }
    // Next case on a fresh record.
    RestartApp();
    DataManager<PDM>::Clear();
  }
}

TEST_F(EndScreensTest, ASecondDefeatShowsOnlyGivingUpAtOnce) {
  Record().reviveUsed = true;
  Record().redGems = 0;
  StartBattle();
  Die();
  ASSERT_TRUE(Until([] { return UI_EndLevel_Defeated::Instance()->shown; }));
  Step();
  EXPECT_TRUE(OnScreen("giveUp")) << "at once, without growing in";
  EXPECT_FALSE(OnScreen("revive"));
  EXPECT_EQ(UI_RedGemManager::Instance()->_canvasGroup->alpha, 0.0f) << "no red-gem counter";
  const UI_EndLevel_Defeated* screen = UI_EndLevel_Defeated::Instance();
  EXPECT_EQ(screen->OfferText->text, screen->offerSpent) << "no revive is offered";
  EXPECT_NE(screen->offerSpent, screen->offer);
  Tap("giveUp");
  EXPECT_EQ(Saved().redGems, 10) << "giving up with none leaves ten";
}

// Quitting on the defeat screen is no way round it: after a restart the same screen comes back
// with the same choice, the attempt is not counted again, and the level's end is reported
// once, when the player gives up.
TEST_F(EndScreensTest, ADefeatStandsAcrossARestart) {
  struct Case {
    bool reviveUsed;
    const char* button;  // pressed on the screen that came back
  };
  const auto shown = [] {
    return UI_EndLevel_Defeated::Instance() && UI_EndLevel_Defeated::Instance()->shown;
  };
  for (const Case c : {Case{false, "revive"}, Case{true, "giveUp"}}) {
    SCOPED_TRACE(c.button);
    af::Analytics::Flush();
    std::filesystem::remove(dataDir / af::Analytics::kFileName);
    Record().reviveUsed = c.reviveUsed;
    StartBattle();
    Die();
    ASSERT_TRUE(Until(shown));
    const int tries = Record().tryCount;
    for (int restart = 0; restart < 2; ++restart) {
      RestartApp();
      StartToLevel();
      ASSERT_TRUE(Until(shown)) << "restart " << restart;
      EXPECT_TRUE(Flow().defeated && Flow().levelEnded);
      EXPECT_FALSE(Flow().battleStarted);
      EXPECT_EQ(Record().tryCount, tries);
      EXPECT_EQ(Record().characterHP, 0.0f) << "no hit points back";
      EXPECT_EQ(Record().reviveUsed, c.reviveUsed);
    }
    af::Ref<GameManager> old(GameManager::Instance());
    Press(c.button, [&] { return OnScreen("giveUp"); });
    if (std::string(c.button) == "revive") {
      UntilNewLevel(old);
      EXPECT_EQ(scenes->activeSceneNumber(), 3);
      EXPECT_TRUE(Saved().reviveUsed);
      EXPECT_EQ(Saved().characterHP, 1.0f);
      EXPECT_FALSE(Flow().levelEnded) << "the level goes on";
      EXPECT_TRUE(DataManager<PDM>::beforeSave && DataManager<PDM>::beforeWrite)
          << "the new scene keeps rewards in flight at its save moments";
      EXPECT_EQ(Character_Controller::Instance()->currentHP,
                Character_Controller::Instance()->MaxHP);
    } else {
      ASSERT_TRUE(Until([&] { return !old && scenes->activeSceneNumber() == 1; }));
      EXPECT_FALSE(Saved().levelStarted);
    }
    af::Analytics::Flush();
    std::ifstream in(dataDir / af::Analytics::kFileName);
    std::string line;
    int finished = 0;
    while (std::getline(in, line)) finished += line.find("level_finish") != std::string::npos;
    EXPECT_EQ(finished, std::string(c.button) == "giveUp" ? 1 : 0);
    RestartApp();
    DataManager<PDM>::Clear();
  }
}

TEST_F(EndScreensTest, CoinsInFlightAreCreditedWhenTheLevelContinues) {
  Record().coins = 5;
  StartBattle();
  RunDry();
  ASSERT_TRUE(Until([] { return UI_EndLevel_NoAmmo::Instance()->shown; }));
  UI_CoinManager* coins = UI_CoinManager::Instance();
  const int before = Record().coins;
  const int earned = coins->earnedCoinsAtLevel;
  coins->coins_in_air += 12;              // gold still on its way to the counter
  const int inAir = coins->coins_in_air;  // with whatever the last shots broke loose
  EXPECT_EQ(UI_EndLevel_NoAmmo::Instance()->earnedCoinsAtLevelText->text, std::to_string(earned));
  af::Ref<GameManager> old(GameManager::Instance());
  Tap("continue");
  UntilNewLevel(old);
  EXPECT_EQ(Saved().coins, before + inAir);
  EXPECT_EQ(Record().coins, before + inAir);
}

TEST_F(EndScreensTest, TheNoAmmunitionCountFollowsCoinsThatLandAfterTheEnd) {
  StartBattle();
  RunDry();
  ASSERT_TRUE(Until([] { return UI_EndLevel_NoAmmo::Instance()->shown; }));
  UI_CoinManager* coins = UI_CoinManager::Instance();
  const int earned = coins->earnedCoinsAtLevel;
  coins->AddCoinsAir(7);
  coins->EarnCoins(7);
  EXPECT_EQ(UI_EndLevel_NoAmmo::Instance()->earnedCoinsAtLevelText->text,
            std::to_string(earned + 7));
  EXPECT_EQ(UI_EndLevel_NoAmmo::Instance()->TitleText->text, "Out of Ammo!");
}

TEST_F(EndScreensTest, VictoryShowsTheUnlockProgressAndTheBannerOnlyWhenItUnlocks) {
  struct Case {
    const char* name;
    bool allUnlocked;
    int progress;
  };
  // machinegun needs one victory, the next entries more.
  for (const Case c : {Case{"no target", true, 0}, Case{"counts", false, 0}}) {
    SCOPED_TRACE(c.name);
    PDM& d = Record();
    if (c.allUnlocked)
      for (auto& s : d.itemSaveDatas) s.opened = true;
    // The first weapon on the list opened, so the one after it is the target.
    else
      for (auto& s : d.itemSaveDatas)
        s.opened = s.opened || s.itemID == ItemID::machinegun || s.itemID == ItemID::clip;
    d.nextWeaponProgress = c.progress;
    StartBattle();
    const NewWeaponUnlockManager* unlocks = NewWeaponUnlockManager::Instance();
    const bool target = unlocks->newWeaponUnlockInfo.has_value();
    EXPECT_EQ(target, !c.allUnlocked);
    const float next = unlocks->nextPercent;
    Key("v");
    UI_EndLevel_Victory* screen = UI_EndLevel_Victory::Instance();
    ASSERT_TRUE(Until([&] { return screen->continueReady; }));
    EXPECT_EQ(screen->NewWeaponCG->alpha, target ? 1.0f : 0.0f);
    EXPECT_EQ(screen->NewWeaponUnlockedCG->alpha, 0.0f) << "no banner without an unlock";
    if (target) {
      EXPECT_FLOAT_EQ(screen->NewImageProgress->fillAmount, next);
      EXPECT_EQ(screen->NewWeaponPercentText->text,
                std::to_string(static_cast<int>(next * 100.0f + 0.5f)) + "%");
      EXPECT_EQ(Saved().nextWeaponProgress, c.progress + 1);
    } else {
      EXPECT_EQ(Saved().nextWeaponProgress, c.progress);
    }
    RestartApp();
    DataManager<PDM>::Clear();
  }
}

// A label on show, by its object's name.
const af::Text* Label(const std::string& name) {
  for (af::Canvas* canvas : af::Canvas::rootCanvases())
    for (const af::Text* t : canvas->gameObject().GetComponentsInChildren<af::Text>())
      if (t->gameObject().name == name && t->gameObject().activeInHierarchy()) return t;
  return nullptr;
}

TEST_F(EndScreensTest, TheVictorySaysWhatItUnlocksAndTheLevelPlayed) {
  struct Case {
    const char* name;
    bool machinegunOpened;  // the weapon the first victory unlocks; the clip comes next
    const char* header;
    const char* banner;
  };
  for (const Case c : {Case{"a weapon", false, "NEXT WEAPON", "NEW WEAPON"},
                       Case{"an upgrade", true, "NEXT UPGRADE", "NEW UPGRADE"}}) {
    SCOPED_TRACE(c.name);
    if (c.machinegunOpened) Record().GetItemSaveData(ItemID::machinegun)->opened = true;
    StartBattle();
    ASSERT_TRUE(NewWeaponUnlockManager::Instance()->openIfWin);
    Key("v");
    UI_EndLevel_Victory* screen = UI_EndLevel_Victory::Instance();
    ASSERT_TRUE(Until([&] { return screen->continueReady; }));
    ASSERT_NE(screen->NewWeaponHeaderText, nullptr);
    EXPECT_EQ(screen->NewWeaponHeaderText->text, c.header);
    EXPECT_EQ(screen->NewWeaponUnlockedWord->text, c.banner);
    EXPECT_EQ(Record().level, 1) << "the victory counted";
    const af::Text* level = Label("LevelNumber");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->text, "LEVEL 1") << "the HUD still shows the level just won";
    RestartApp();
    DataManager<PDM>::Clear();
  }
}

TEST_F(EndScreensTest, AVictoryAfterRunningDryReplacesTheNoAmmunitionScreen) {
  StartBattle();
  RunDry();
  ASSERT_TRUE(Until([] { return UI_EndLevel_NoAmmo::Instance()->shown; }));
  Key("v");  // the level can still be won, as by a chest that breaks late
  EXPECT_FALSE(UI_EndLevel_NoAmmo::Instance()->shown);
  EXPECT_FALSE(OnScreen("continue"));
  ASSERT_TRUE(Until([] { return UI_EndLevel_Victory::Instance()->continueReady; }));
  EXPECT_EQ(Saved().level, 1);
  EXPECT_EQ(Saved().tryCount, 0) << "the won level's attempts are cleared with it";
}

TEST_F(EndScreensTest, AVictoryThatUnlocksRaisesTheBanner) {
  StartBattle();
  ASSERT_TRUE(NewWeaponUnlockManager::Instance()->openIfWin) << "a new player's first victory";
  Key("v");
  UI_EndLevel_Victory* screen = UI_EndLevel_Victory::Instance();
  ASSERT_TRUE(Until([&] { return screen->continueReady; }));
  EXPECT_EQ(screen->NewWeaponUnlockedCG->alpha, 1.0f);
  EXPECT_FALSE(screen->NewWeaponPercentText->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(screen->NewImageProgress->fillAmount, 1.0f);
  PDM saved = Saved();
  const auto* weapon = saved.GetItemSaveData(
      NewWeaponUnlockManager::Instance()->newWeaponUnlockInfo->itemData->itemID);
  ASSERT_NE(weapon, nullptr);
  EXPECT_TRUE(weapon->opened && weapon->newOne);
  EXPECT_FALSE(Flow().TEST_InfinityBullets);
}

}  // namespace

namespace {

TEST_F(EndScreensTest, ALifeParticlePopsWaitsAndFliesIntoTheLifeCounter) {
  StartToLevel();
  af::GameObject* canvas = UI_EndLevel_Victory::Instance()->gameObject().parent();
  af::GameObject* go = af::Instantiate("Life_Particle", &canvas->transform());
  ASSERT_NE(go, nullptr);
  af::Ref<af::GameObject> heart(go);
  auto where = [](af::GameObject& o) {
    return af::RectTransform::Of(o).localToCanvas().Apply({0.0f, 0.0f});
  };
  const af::Vec2 target = where(UI_LifeManager::Instance()->gameObject());
  const af::Vec2 start = where(*go);
  ASSERT_GT(glm::length(start - target), 100.0f);
  Step(13);  // 0.2 s: fully popped
  EXPECT_NEAR(go->transform().localScale.x, 1.3f, 0.1f);
  Step(10);  // settled, and waiting
  EXPECT_NEAR(go->transform().localScale.x, 1.0f, 1e-3f);
  Step(50);
  EXPECT_EQ(where(*go), start) << "still waiting";
  af::Vec2 last = start;
  float lastScale = 1.0f;
  int frames = 0;
  for (; heart && frames < 120; ++frames) {
    last = where(*go);
    lastScale = go->transform().localScale.x;
    Step();
  }
  EXPECT_GT(frames, 30) << "half a second of flight after the wait";
  // Last seen one frame before it arrived.
  EXPECT_LT(glm::length(last - target), 0.05f * glm::length(start - target)) << "it arrives";
  EXPECT_NEAR(lastScale, 0.2f, 0.03f);
  EXPECT_FALSE(heart) << "gone once it arrived";
}

// Three ultimates held: the ultimate panel is full when the battle ends. Every end screen's
// buttons take a tap anywhere on them (middle, top, bottom), the statistics' button too.
TEST_F(EndScreensTest, EndScreenButtonsTakeTapsWithUltimatesHeld) {
  enum class Ending { noAmmo, defeat, victory };
  struct Case {
    Ending ending;
    const char* button;
    float along;  // where on the button, from its top (0) to its bottom (1)
  };
  const Case cases[] = {
      {Ending::defeat, "giveUp", 0.5f},    {Ending::defeat, "giveUp", 0.15f},
      {Ending::defeat, "giveUp", 0.85f},   {Ending::defeat, "stats", 0.5f},
      {Ending::victory, "next", 0.5f},     {Ending::victory, "next", 0.15f},
      {Ending::victory, "stats", 0.5f},    {Ending::noAmmo, "continue", 0.5f},
      {Ending::noAmmo, "continue", 0.85f}, {Ending::noAmmo, "stats", 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " at " + std::to_string(c.along));
    PDM& d = Record();
    d.reviveUsed = true;  // the revive is spent: the defeat screen offers only giving up
    d.redGems = 0;
    d.ultimateDatas = {
        {ItemID::glock, 1, 1, 0.0f}, {ItemID::granade, 1, 1, 0.0f}, {ItemID::saw, 1, 1, 0.0f}};
    StartBattle();
    ASSERT_TRUE(OnScreen("ultimate/glock") && OnScreen("ultimate/saw")) << "the panel is full";
    std::function<bool()> ready;
    switch (c.ending) {
      case Ending::noAmmo:
        RunDry();
        ready = [] { return UI_EndLevel_NoAmmo::Instance()->shown; };
        break;
      case Ending::defeat:
        Die();
        ready = [] { return UI_EndLevel_Defeated::Instance()->shown; };
        break;
      case Ending::victory:
        Key("v");
        ready = [] { return UI_EndLevel_Victory::Instance()->continueReady; };
        break;
    }
    ASSERT_TRUE(Until(ready));
    Step(60);  // every button grown in
    ASSERT_TRUE(OnScreen(c.button));
    const UiElement e = Find(c.button);
    const af::Vec2 at{e.cx(), e.y + e.h * c.along};
    af::Ref<GameManager> old(GameManager::Instance());
    Touch(0, at);
    Touch(2, at);
    Step(15);
    if (std::string(c.button) == "stats") {
      EXPECT_TRUE(UI_StatsPanel::Instance()->shown) << "the statistics did not open";
    } else {
      EXPECT_TRUE(Until([&] { return !old; })) << "the tap did not leave the level";
    }
    RestartApp();
    DataManager<PDM>::Clear();
  }
}

}  // namespace
