// The ultimate panel on its own: charges, refusals, the three countdowns and when they stand
// still. The slots, the character and the level are left out; the panel only reads whether the
// slots have started shooting and whether the level has ended.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Core.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/combat/UI_Weapons.h"
#include "game/content/ContentLibrary.h"
#include "game/content/ItemData.h"
#include "game/content/ItemLevelInfo.h"
#include "game/content/PM.h"
#include "game/feedback/AudioManager.h"
#include "game/flow/GameManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/scenes/LevelFlow.h"
#include "game/templates/UltimateTemplates.h"
#include "game/ultimates/UI_Ultimate.h"
#include "game/ultimates/UI_UltimateManager.h"
#include "game/upgrades/UpgradeTally.h"
#include "game/world/LevelDataManager.h"
#include "tests/support/GameFixture.h"

namespace {

using DataManagement::DataManager;
using DataManagement::PDM;
using DataManagement::UltimateData;
using Look = UI_Ultimate::Look;

// Runs a UI_UltimateManager over ultimate records that a test writes straight into the saved data,
// then checks the records, button looks, sounds and tallies that come out. Own stores the records
// and has the manager build its buttons from them; Click spends a charge through the manager, and
// Seconds lets the effect and recharge times run. Records and buttons are two views of one state,
// so tests look both up by item id. Countdowns need weapons->shootingStarted, which a test sets
// itself because no slot exists here to do it.
class UltimatePanelTest : public af::test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Built on the runtime the base class has just made, and before the AudioManager whose play
    // counts the tests read.
    audio = std::make_unique<af::AudioSystem>(*rt);
    Make("PM")->AddComponent<PM>()->Data = ContentLibrary::Current().catalog();
    Make("AudioManager")->AddComponent<AudioManager>();
    Make("UpgradeTally")->AddComponent<UpgradeTally>();
    RegisterUltimateTemplates();
    weapons = Make("UI_Weapons")->AddComponent<UI_Weapons>();
    manager = Make("UI_UltimateManager")->AddComponent<UI_UltimateManager>();
    // The manager's own transform serves as the content transform, which spares the fixture a
    // separate object.
    manager->_ContentTransform = &manager->transform();
    Step();
  }
  void TearDown() override {
    // The audio system was built from *rt, so it is released before the base class takes its own
    // state down.
    audio.reset();
    GameFixture::TearDown();
  }

  // The level's ultimates as a resumed level has them, with their buttons.
  void Own(std::vector<UltimateData> ultimates) {
    Data().ultimateDatas = std::move(ultimates);
    // Init reads the records, so they have to be in place first. It also replaces the buttons of
    // an earlier call: the merge test calls Own once per case and still finds one button per
    // record.
    manager->Init();
  }
  static PDM& Data() { return DataManager<PDM>::Data(); }
  // Returns a reference into the saved vector, good until Own or AddUltimate changes that vector.
  // A missing id is reported as a test failure, and a static empty record is returned so that the
  // caller has something to read.
  UltimateData& Record(ItemID id) {
    for (UltimateData& u : Data().ultimateDatas)
      if (u.itemID == id) return u;
    ADD_FAILURE() << "no record of " << static_cast<int>(id);
    static UltimateData none;
    return none;
  }
  UI_Ultimate& Button(ItemID id) {
    UI_Ultimate* b = manager->ButtonFor(id);
    EXPECT_NE(b, nullptr);
    return *b;
  }
  int Played(AudioType t) { return AudioManager::Instance()->played[t]; }
  int Fired(ItemID id) { return UpgradeTally::Instance()->ultimatesFired[id]; }
  // Game seconds at ten frames a second: the countdowns only add frame times.
  void Seconds(float s) { Step(static_cast<int>(s * 10.0f + 0.5f), 10.0f); }

  std::unique_ptr<af::AudioSystem> audio;
  UI_Weapons* weapons = nullptr;
  UI_UltimateManager* manager = nullptr;
};

TEST_F(UltimatePanelTest, MergeLevelsThreeAndFourAddChargesAndNothingElseDoes) {
  const struct {
    const char* what;
    // A record reads as item, charges owned, charges ready, seconds of recharge left. {glock, 1,
    // 0, 12} is one charge, spent, with 12 s to go.
    std::vector<UltimateData> before;
    int level;
    // Doubles as the expected return value of AddUltimate and as the number of maxLevel sounds,
    // one or none.
    bool added;
    std::vector<UltimateData> after;
  } cases[] = {
      {"level 3, new", {}, 3, true, {{ItemID::glock, 1, 1, 0.0f}}},
      {"level 3 again", {{ItemID::glock, 1, 0, 12.0f}}, 3, false, {{ItemID::glock, 1, 0, 12.0f}}},
      {"level 4, second charge ready at once",
       {{ItemID::glock, 1, 0, 12.0f}},
       4,
       true,
       {{ItemID::glock, 2, 1, 0.0f}}},
      {"level 4 without a record",
       {{ItemID::shield, 1, 1, 0.0f}},
       4,
       false,
       {{ItemID::shield, 1, 1, 0.0f}}},
      {"level 2", {}, 2, false, {}},
      {"level 5", {{ItemID::glock, 2, 2, 0.0f}}, 5, false, {{ItemID::glock, 2, 2, 0.0f}}},
  };
  for (const auto& c : cases) {
    Own(c.before);
    // The play counts add up over the cases, so each case compares against the count taken just
    // before its own call.
    const int sounds = Played(AudioType::maxLevel);
    EXPECT_EQ(manager->AddUltimate(ItemID::glock, c.level), c.added) << c.what;
    EXPECT_EQ(Data().ultimateDatas, c.after) << c.what;
    EXPECT_EQ(Played(AudioType::maxLevel) - sounds, c.added ? 1 : 0) << c.what;
    // One button per record, named for the scripted players.
    ASSERT_EQ(manager->uI_Ultimates.size(), c.after.size()) << c.what;
    for (const UltimateData& u : c.after)
      EXPECT_EQ(Button(u.itemID).gameObject().name,
                std::string("ultimate/") + af::content::EnumName(u.itemID));
  }
}

TEST_F(UltimatePanelTest, TheButtonShowsOneOfFourLooksFromItsRecord) {
  // Three records give three of the four looks. The fourth, effect, needs a click and is covered
  // by the tests that fire a charge.
  Own({{ItemID::glock, 1, 1, 0.0f}, {ItemID::shotgun, 2, 1, 20.0f}, {ItemID::clip, 1, 0, 30.0f}});
  EXPECT_EQ(Button(ItemID::glock).look(), Look::ready);
  EXPECT_EQ(Button(ItemID::shotgun).look(), Look::readySecondCharging);
  EXPECT_EQ(Button(ItemID::clip).look(), Look::empty);
  // The count shows only on a button that holds two charges.
  EXPECT_EQ(Button(ItemID::glock)._TextCG->alpha, 0.0f);
  EXPECT_EQ(Button(ItemID::shotgun)._TextCG->alpha, 1.0f);
  EXPECT_EQ(Button(ItemID::shotgun)._CountText->text, "1");
  EXPECT_TRUE(Button(ItemID::clip)._BackgroundNotActiveCooldownImage->enabled());
  EXPECT_FALSE(Button(ItemID::glock)._BackgroundNotActiveCooldownImage->enabled());
  EXPECT_TRUE(Button(ItemID::shotgun)._BackgroundNotActiveCooldown2Image->enabled());
  // The image is filled by the share of the recharge still to run: 30 s of 40 s is 0.75.
  EXPECT_NEAR(Button(ItemID::clip)._BackgroundNotActiveCooldownImage->fillAmount, 0.75f, 1e-4);
  EXPECT_EQ(Button(ItemID::clip)._BackgroundImage->color, UI_Ultimate::kGrey);
  EXPECT_EQ(Button(ItemID::glock)._BackgroundImage->material, manager->UI_Ultimate_Material);
}

TEST_F(UltimatePanelTest, AShieldUsedTwiceIsRefusedTheSecondTimeWithoutSpending) {
  Own({{ItemID::shield, 2, 2, 0.0f}});
  weapons->shootingStarted = true;
  UI_Ultimate& shield = Button(ItemID::shield);
  const int refusals = Played(AudioType::time_not_ready);
  shield.Click();
  EXPECT_TRUE(manager->shieldUltimateIsActive);
  EXPECT_EQ(Record(ItemID::shield).readyButtonsCount, 1);
  EXPECT_TRUE(Data().tutorialUltimateShown);
  // A charge is still ready here, so what refuses this tap is the shield already being up.
  shield.Click();
  EXPECT_EQ(Record(ItemID::shield).readyButtonsCount, 1) << "the refused tap spends nothing";
  EXPECT_EQ(Played(AudioType::time_not_ready) - refusals, 1);
  EXPECT_EQ(Fired(ItemID::shield), 1);
  // 92 frames of 0.1 s. The 0.2 s over the shield's nine leaves room for rounding.
  Seconds(9.2f);
  EXPECT_FALSE(manager->shieldUltimateIsActive) << "the shield holds 9 seconds";
  shield.Click();
  EXPECT_TRUE(manager->shieldUltimateIsActive);
  EXPECT_EQ(Fired(ItemID::shield), 2);
}

TEST_F(UltimatePanelTest, TwoChargesFireTwiceThenRechargeFortySecondsEach) {
  // The grenade's effect shows for two seconds; whatever it throws is the upgrade's own.
  Own({{ItemID::granade, 2, 2, 0.0f}});
  weapons->shootingStarted = true;
  UI_Ultimate& b = Button(ItemID::granade);
  EXPECT_EQ(b.activeMaxCooldown, 2.0f);
  b.Click();
  // Unlike the shield, a grenade can be fired again while its first effect still shows, so both
  // charges go at once.
  b.Click();
  EXPECT_EQ(Fired(ItemID::granade), 2);
  EXPECT_EQ(Record(ItemID::granade).readyButtonsCount, 0);
  EXPECT_EQ(b.look(), Look::effect);
  const int refusals = Played(AudioType::time_not_ready);
  b.Click();
  EXPECT_EQ(Played(AudioType::time_not_ready) - refusals, 1) << "no charge left";
  EXPECT_EQ(Fired(ItemID::granade), 2);

  Seconds(2.1f);
  EXPECT_EQ(b.look(), Look::empty);
  // The effect took 2.0 of the 2.1 s, and the last 0.1 s may already count towards the recharge.
  // The tolerance is a little over one such frame, so the frame on which the effect ends does not
  // matter.
  EXPECT_NEAR(Record(ItemID::granade).cooldown, 40.0f - 0.1f, 0.11f);
  Seconds(40.1f);
  EXPECT_EQ(Record(ItemID::granade).readyButtonsCount, 1);
  EXPECT_EQ(b.look(), Look::readySecondCharging) << "the second charge starts its own 40 s";
  // About 42.2 s have passed since the clicks. The first charge came back near 42 s and the
  // countdown started again from 40, so roughly 0.2 s of it is gone.
  EXPECT_GT(Record(ItemID::granade).cooldown, 39.0f);
  Seconds(39.0f);
  EXPECT_EQ(Record(ItemID::granade).readyButtonsCount, 1);
  // The 39 s above stop short of the second charge, at about 81.2 s of the 82 it needs. This step
  // takes the total to 82.4 s.
  Seconds(1.2f);
  EXPECT_EQ(Record(ItemID::granade).readyButtonsCount, 2);
  EXPECT_EQ(b.look(), Look::ready);
}

TEST_F(UltimatePanelTest, OneOfTwoChargesSpentShowsTheEffectThenRechargesTheSpentOne) {
  Own({{ItemID::clip, 2, 2, 0.0f}});
  weapons->shootingStarted = true;
  UI_Ultimate& b = Button(ItemID::clip);
  b.Click();
  EXPECT_EQ(b.look(), Look::effect);
  EXPECT_EQ(b._CountText->text, "1");
  Seconds(3.0f);
  // The clip's effect lasts six seconds, so three of them leave half of the image.
  EXPECT_NEAR(b._BackgroundActiveCooldownImage->fillAmount, 0.5f, 0.02f);
  // The full 40 s are written on the click, but they do not start to run until the effect is over.
  EXPECT_NEAR(Record(ItemID::clip).cooldown, 40.0f, 1e-4) << "the recharge waits for the effect";
  Seconds(3.1f);
  EXPECT_EQ(b.look(), Look::readySecondCharging);
  Seconds(40.1f);
  EXPECT_EQ(b.look(), Look::ready);
  EXPECT_EQ(b._CountText->text, "2");
}

TEST_F(UltimatePanelTest, CountdownsStandStillBeforeShootingWhilePausedAndAfterTheEnd) {
  Own({{ItemID::shotgun, 1, 0, 40.0f}});
  Seconds(2.0f);
  EXPECT_EQ(Record(ItemID::shotgun).cooldown, 40.0f) << "before the first slot fires";
  weapons->shootingStarted = true;
  Seconds(2.0f);
  EXPECT_NEAR(Record(ItemID::shotgun).cooldown, 38.0f, 1e-3);
  // Frames go on being stepped at scale 0, but they add no game time, so the countdown has nothing
  // to subtract.
  af::Time::SetTimeScale(0.0f);
  Seconds(2.0f);
  EXPECT_NEAR(Record(ItemID::shotgun).cooldown, 38.0f, 1e-3) << "while paused";
  af::Time::SetTimeScale(1.0f);

  Data().levelStarted = true;  // the controller resumes the level instead of clearing it
  // SetUp makes no GameManager, and the countdowns above ran without one. It is added here for its
  // levelEnded flag.
  GameManager* gm = Make("GameManager")->AddComponent<GameManager>();
  WireLevelFlow(*gm);
  Step();
  // Read again after the step, since the countdown may have moved on during that frame while the
  // level was still running.
  const float atEnd = Record(ItemID::shotgun).cooldown;
  gm->levelEnded = true;
  Seconds(2.0f);
  EXPECT_EQ(Record(ItemID::shotgun).cooldown, atEnd) << "after the level ended";
}

TEST_F(UltimatePanelTest, NothingFiresOnceTheLevelHasEndedOrFromAButtonOfAnotherPanel) {
  Own({{ItemID::extraDamage, 1, 1, 0.0f}});
  weapons->shootingStarted = true;
  Data().levelStarted = true;
  GameManager* gm = Make("GameManager")->AddComponent<GameManager>();
  WireLevelFlow(*gm);
  Step();
  gm->levelEnded = true;
  UI_Ultimate& b = Button(ItemID::extraDamage);
  b.Click();
  EXPECT_FALSE(manager->damageUltimateIsActive);
  EXPECT_EQ(Record(ItemID::extraDamage).readyButtonsCount, 1);
  // With the level running again, the refusal below can come only from the button and not from the
  // ended level.
  gm->levelEnded = false;

  // Carries the item id of a record with a ready charge but was not built by the manager. The
  // manager's own button for the same id is accepted right after, so a matching id is not enough.
  UI_Ultimate* stray = Make("Stray")->AddComponent<UI_Ultimate>();
  stray->itemID = ItemID::extraDamage;
  EXPECT_FALSE(manager->UseUltimate(stray));
  EXPECT_TRUE(manager->UseUltimate(&b));
  EXPECT_TRUE(manager->damageUltimateIsActive);
}

// Ultimates come at merge level 3: a player who has upgraded nothing in the arsenal must be able
// to get there in a run, and weapons and buffs are sometimes offered a level up to get there
// sooner.
TEST_F(UltimatePanelTest, ANewPlayersRunLetsEveryItemMergeToItsUltimate) {
  Data().CheckData();
  auto* ldm = Make("LevelDataManager")->AddComponent<LevelDataManager>();
  ldm->Init();
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(ldm->itemLevelInfo.empty());
  for (const ItemLevelInfo& info : ldm->itemLevelInfo) {
    const ItemData* item = PM::Instance()->Data->GetItemData(info.itemID);
    ASSERT_NE(item, nullptr);
    EXPECT_GE(info.maxLevel, 3) << af::content::EnumName(info.itemID);
    const ItemID id = info.itemID;
    // These seven are excused from the level-2 offer chance below, but they must still be able to
    // reach level 3.
    const bool upgradeWeapon = id == ItemID::granade || id == ItemID::dynamite ||
                               id == ItemID::dagger || id == ItemID::axe || id == ItemID::drill ||
                               id == ItemID::saw || id == ItemID::pig;
    if (!upgradeWeapon) {
      EXPECT_GT(info.chance_level_2, 0.0f) << af::content::EnumName(info.itemID);
    }
  }
}

}  // namespace
