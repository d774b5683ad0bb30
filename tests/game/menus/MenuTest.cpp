// The main menu played through its screens: where the loading screens go, the continue
// prompt, the level overview and its reward chests, the arsenal's purchases and upgrades, the
// loadout and the settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Haptics.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/backpack/NewItemsManager.h"
#include "game/common/Tools.h"
#include "game/content/ItemData.h"
#include "game/content/PM.h"
#include "game/content/PM_Info.h"
#include "game/currencies/UI_PopupText.h"
#include "game/currencies/UI_Popups.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/BackgroundMusic.h"
#include "game/flow/GameManager.h"
#include "game/flow/TimeController.h"
#include "game/menus/MenuCharacterRotator.h"
#include "game/menus/UI_Alert.h"
#include "game/menus/UI_ContinueLevel.h"
#include "game/menus/UI_LevelInfo.h"
#include "game/menus/UI_MainMenu.h"
#include "game/menus/UI_Menu_ChestReward.h"
#include "game/menus/UI_Menu_Weapons.h"
#include "game/menus/UI_NewFeature.h"
#include "game/menus/UI_RewardMenu.h"
#include "game/menus/UI_SettingsMenu.h"
#include "game/menus/UI_WeaponChoose.h"
#include "game/menus/UI_WeaponChoose_Item.h"
#include "game/menus/UI_Weapon_Info.h"
#include "game/menus/UI_Weapon_Info_Item.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/progression/CardTexts.h"
#include "game/scenes/Game.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using DataManagement::DataManager;
using DataManagement::PDM;

// Plays the menu through named taps against a prepared player record, then compares the screen
// name, the widgets and the record. The usual order is Player, further edits to the record,
// StartToMenu, then taps, since the start of the game acts on what the record holds. Waits are
// counted in frames, 60 to a second, because time moves only as the tests step it. RestartApp
// stands for quitting and starting again, so whatever is read after it has been through the save
// file. Two plain tests call the reward and loadout rules directly, without starting the game.
PDM& Record() {
  return DataManager<PDM>::Data();
}

// Returns -1 for an item without a save entry, so a missing entry can't pass for an item owned
// zero times.
int Copies(ItemID id) {
  const auto* s = Record().GetItemSaveData(id);
  return s ? s->itemCount : -1;
}

// Counts locked items too. The tests compare the sum before and after an action, so the starting
// stock doesn't matter.
int AllCopies() {
  int n = 0;
  for (const auto& s : Record().itemSaveDatas) n += s.itemCount;
  return n;
}

class MenuTest : public af::test::MenuFixture {};

// --- Where the game goes ---------------------------------------------------------------

TEST_F(MenuTest, TheFirstLoadingScreenSendsEachPlayerWhereTheyBelong) {
  // Scene 1 holds the main menu and scene 3 the level. With no level won, both cases lead to the
  // level. With three won, the flag decides: {3, false} opens the menu and {3, true} resumes the
  // level.
  struct Case {
    int level;
    bool started;
    int scene;
  } cases[] = {{0, false, 3}, {0, true, 3}, {3, false, 1}, {3, true, 3}, {9, false, 1}};
  for (const Case& c : cases) {
    PDM& d = Player(c.level);
    // Player has already saved the record, so this later change needs its own Save before the
    // restart reads the file.
    d.levelStarted = c.started;
    DataManager<PDM>::Save();
    RestartApp();  // the record comes from its file, as at a real start
    StartGame(*scenes);
    int frames = 0;
    // Stops at either destination, not only the expected one, so a wrong turn fails at the check
    // below with its case named. The 400 frames bound the wait if neither scene comes.
    while (frames < 400 && scenes->activeSceneNumber() != 1 && scenes->activeSceneNumber() != 3) {
      Step();
      ++frames;
    }
    Step(3);
    EXPECT_EQ(scenes->activeSceneNumber(), c.scene)
        << "level " << c.level << (c.started ? " in progress" : "");
    EXPECT_EQ(c.scene == 1, UI_MainMenu::Instance() != nullptr);
  }
}

TEST_F(MenuTest, PlayBelowLevelFourGoesStraightIntoTheLevel) {
  // Two wins are below the level at which PLAY opens the loadout, so reaching the level without
  // any further tap is the proof.
  Player(2);
  StartToMenu();
  Tap("play");
  EXPECT_EQ(Record().nextScene, 1) << "the loading screen takes the target and resets it";
  ASSERT_TRUE(RunToLevel());
  EXPECT_EQ(Record().level, 2);
}

// The menu reached with a level in progress (33 coins into level 2). The first loading screen
// would resume such a level at once; the loading scene between level and menu goes where the
// record says, so the menu is opened through it.
class ContinueTest : public af::test::MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    PDM& d = Player(2);
    d.levelStarted = true;
    d.coins = 33;
    // Scene 1 is the menu. The loading scene, number 2, is loaded by hand below and takes its
    // target from this field, so levelStarted doesn't send the player into the level.
    d.nextScene = 1;
    PassLessons();
    DataManager<PDM>::Save();
    StartGame(*scenes);
    scenes->LoadScene(2);
    for (int i = 0; i < 400 && !UI_MainMenu::Instance(); ++i) Step();
    // A fatal failure during set-up makes gtest skip the test body, so the tests may use the menu
    // instance without checking it again.
    ASSERT_NE(UI_MainMenu::Instance(), nullptr);
    Step(5);
    // The tap belongs to the set-up: both tests begin with the prompt's answer still open.
    Tap("play");
  }
};

TEST_F(ContinueTest, ALevelInProgressAsksFirstAndContinuingKeepsIt) {
  EXPECT_EQ(Screen(), "continue");
  // The prompt must hold the start back until it is answered.
  EXPECT_FALSE(UI_MainMenu::Instance()->loading());
  Tap("continue/yes");
  ASSERT_TRUE(RunToLevel());
  EXPECT_EQ(Record().coins, 33) << "the stored level resumes";
}

TEST_F(ContinueTest, DecliningToContinueStartsTheSameLevelAfresh) {
  Tap("continue/no");
  ASSERT_TRUE(RunToLevel());
  // The level number must survive while the coins go from 33 to 0: declining clears the progress
  // inside the level, not the levels won.
  EXPECT_EQ(Record().level, 2);
  EXPECT_EQ(Record().coins, 0) << "the level's stored state was cleared";
}

// The texts of the popups on show now.
std::vector<std::string> Popups() {
  // Stays empty when there is no popup holder, so a comparison with an expected list fails rather
  // than crashes.
  std::vector<std::string> out;
  if (UI_Popups* p = UI_Popups::Instance())
    for (UI_PopupText* t : p->gameObject().GetComponentsInChildren<UI_PopupText>())
      if (t->text) out.push_back(t->text->text);
  return out;
}

TEST_F(MenuTest, ATabThatIsNotInTheGameYetSaysSoAndStaysUnselected) {
  Player(3);
  StartToMenu();
  Tap("tab/shop");
  EXPECT_EQ(Screen(), "levels");
  EXPECT_EQ(UI_MainMenu::Instance()->currentTab(), UI_MainMenu::kLevelsTab);
  EXPECT_EQ(Popups(), std::vector<std::string>{"Coming soon..."});
}

TEST_F(MenuTest, BuyingWithTooFewGemsSaysWhatIsMissing) {
  // The small pack costs 50 gems, so 10 are too few.
  Player(3, 10);
  StartToMenu();
  Tap("tab/arsenal");
  Tap("buy/10");
  EXPECT_EQ(Popups(), std::vector<std::string>{"Not enough gems"});
  // The gem message may still be on show after this tap, which is why the next check looks at the
  // last popup alone.
  Tap("arsenal/machinegun");
  // The first victory unlocks it: the player is then at level 1, which PLAY shows as 2.
  EXPECT_EQ(Popups().back(), "Unlocks at level 2") << "first in the unlock list";
}

// --- The level overview ------------------------------------------------------------------

TEST_F(MenuTest, TheOverviewShowsTheCurrentWorldWithItsMarksShovelAndChests) {
  // Five wins make one full world of four and one more: 5 / 4 = 1 and 5 % 4 = 1. World index 1 is
  // therefore on show as WORLD 2, its first mark is lit, and the shovel stands at position 1, the
  // level to play next. The mark in slot 1 reads 4 * 1 + 1 + 1 = 6.
  Player(5);
  StartToMenu();
  UI_LevelInfo* li = UI_LevelInfo::Instance();
  ASSERT_NE(li, nullptr);
  EXPECT_EQ(Screen(), "levels");
  EXPECT_EQ(li->currentLevel, 1);
  EXPECT_EQ(li->_LevelText1->text, "WORLD 2")
      << "a world of four levels, not the level PLAY starts";
  EXPECT_EQ(li->_LevelsImages[0]->color, li->ActiveColor);
  for (int i = 1; i < 4; ++i) EXPECT_EQ(li->_LevelsImages[i]->color, li->InActiveColor) << i;
  EXPECT_EQ(li->_LevelsTexts[1]->text, "6") << "level numbers run on from world to world";
  ASSERT_TRUE(li->_ShovelRT->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(li->_ShovelRT->anchoredPosition.x, li->_shovelPositions[1]);
  EXPECT_EQ(Record().levelChestsPicked.size(), 5u) << "one chest per completed level";
  // Slot 0 of this world belongs to level index 4, the last one won. Slot 1 belongs to index 5,
  // which is still to be played.
  EXPECT_TRUE(li->_ChestRewards[0]->available());
  EXPECT_FALSE(li->_ChestRewards[1]->available());
  EXPECT_TRUE(li->_UI_Alert_Left->shown()) << "world 0 has four unopened chests";
  EXPECT_FALSE(li->_UI_Alert_Right->shown());
}

TEST_F(MenuTest, TheOverviewsCharacterHangsInSightAndSwaysAFewDegrees) {
  Player(1);
  StartToMenu();
  MenuCharacterRotator* rotator = nullptr;
  for (af::Canvas* canvas : af::Canvas::rootCanvases())
    for (MenuCharacterRotator* r :
         canvas->gameObject().GetComponentsInChildren<MenuCharacterRotator>())
      rotator = r;
  ASSERT_NE(rotator, nullptr) << "the menu has a character";
  ASSERT_NE(rotator->axis, nullptr);
  const af::Image* figure = rotator->axis->gameObject().GetComponentInChildren<af::Image>();
  ASSERT_NE(figure, nullptr);
  EXPECT_NE(figure->sprite, nullptr);
  EXPECT_TRUE(figure->gameObject().activeInHierarchy());
  const af::Rect r = af::RectTransform::Of(figure->gameObject()).canvasRect();
  EXPECT_GT(r.width, 100.0f) << "big enough to read at phone size";
  EXPECT_TRUE(r.x >= 0.0f && r.x + r.width <= 1080.0f && r.y >= 0.0f && r.y + r.height <= 1920.0f);
  // Both bounds start at zero, so the checks after the loop need a real swing to each side. A
  // figure that leans one way only would leave the other bound at 0 and fail.
  float lo = 0.0f, hi = 0.0f;
  // Five seconds at 60 frames a second.
  for (int i = 0; i < 60 * 5; ++i) {
    Step();
    float z = rotator->transform().localEulerAngles().z;
    // Angles are folded into -180 to 180 first. A tilt of -2 degrees may be reported as 358, which
    // would otherwise count as a huge swing to the other side.
    if (z > 180.0f) z -= 360.0f;
    lo = std::min(lo, z);
    hi = std::max(hi, z);
    // The rotator's own transform sways, while the axis below it is compared by its world angle,
    // which must stay at axisRotation throughout.
    EXPECT_NEAR(rotator->axis->eulerAngles().z, rotator->axisRotation.z, 0.01f)
        << "the figure keeps its pose";
  }
  EXPECT_LT(lo, -1.0f);
  EXPECT_GT(hi, 1.0f);
  EXPECT_GE(lo, -MenuCharacterRotator::kSwayDegrees - 0.01f);
  EXPECT_LE(hi, MenuCharacterRotator::kSwayDegrees + 0.01f);
}

TEST_F(MenuTest, ArrowsGoOneWorldBeyondTheCurrentAndIgnoreTapsDuringTheTransition) {
  Player(5);
  StartToMenu();
  UI_LevelInfo* li = UI_LevelInfo::Instance();
  // Both calls come in one frame with no step between them, so the second is sure to meet the
  // transition that the first began.
  li->RightButton();
  li->RightButton();  // during the 0.3 s transition
  EXPECT_EQ(li->currentLevel, 2);
  // 25 frames are about 0.42 s, enough for the 0.3 s transition to end and clicks to count again.
  Step(25);
  EXPECT_TRUE(li->canClick);
  EXPECT_FLOAT_EQ(li->_IconImage->color.a, 0.6f) << "a locked world shows a dark icon";
  EXPECT_FALSE(li->_ShovelRT->gameObject().activeSelf());
  li->RightButton();
  Step(25);
  EXPECT_EQ(li->currentLevel, 2) << "no further than one world ahead";
  // Three taps for the two steps from world 2 to world 0. The second may fall into the first one's
  // transition and be ignored, and the walk must still end at 0.
  Tap("levels/left");
  Tap("levels/left");
  Step(25);
  Tap("levels/left");
  Step(25);
  EXPECT_EQ(li->currentLevel, 0);
  EXPECT_EQ(li->_LevelText1->text, "WORLD 1");
  EXPECT_FLOAT_EQ(li->Hole1Transform->anchoredPosition.x, 0.0f) << "the entrance is back in place";
}

TEST_F(MenuTest, PastTheLastThemeTheOverviewLoopsBackAsTheLevelsDo) {
  // 25 wins give 25 / 4 = 6, the seventh world. Its theme is compared with the catalog's answer
  // for level 25 instead of a fixed name, so the test holds when the themes change.
  Player(4 * 6 + 1);
  StartToMenu();
  UI_LevelInfo* li = UI_LevelInfo::Instance();
  ASSERT_EQ(li->currentLevel, 6);
  // The level about to be played and the world on show share one theme.
  const PM_Info* catalog = PM::Instance()->Data;
  EXPECT_EQ(UI_LevelInfo::ThemeOfWorld(6), catalog->GetLevelThemeOfLevel(Record().level));
}

TEST_F(MenuTest, AChestPaysOnceAndOnlyGemsBeforeTheArsenalWasUsed) {
  Player(5, 0);
  // Player sets the level and the gems only, so the starting red gems and copies are noted here
  // and the checks look at the difference.
  const int red = Record().redGems;
  const int copies = AllCopies();
  StartToMenu();
  Tap("chest/0");
  EXPECT_EQ(Screen(), "reward");
  // f = 5 / 20: 125 gems plus up to 10, and 3 or 4 red gems.
  EXPECT_GE(Record().gems, 125);
  EXPECT_LE(Record().gems, 135);
  EXPECT_GE(Record().redGems, red + 3);
  EXPECT_LE(Record().redGems, red + 4);
  EXPECT_EQ(AllCopies(), copies) << "no item copies before a purchase";
  // The first chest on show is that of level index 4, because the overview opens on world 1, whose
  // levels start at index 4.
  EXPECT_TRUE(Record().levelChestsPicked[4]);
  Step(120);
  Tap("reward/close");
  Step(10);
  // The payout has a random part, so the amount actually received is the reference for the second
  // tap.
  const int gems = Record().gems;
  Tap("chest/0");
  EXPECT_EQ(Record().gems, gems) << "an opened chest pays nothing more";
  EXPECT_EQ(Screen(), "levels");
  EXPECT_TRUE(UI_LevelInfo::Instance()->_ChestRewards[0]->opened());

  // The test makes no Save call between the chest and the restart, so the flag can only be in the
  // file if the game wrote it.
  RestartApp();
  EXPECT_TRUE(DataManager<PDM>::Data().levelChestsPicked[4]) << "the opened chest was saved";
}

TEST_F(MenuTest, AfterAPurchaseChestsAlsoPayItemCopiesOfUnlockedItems) {
  // The flag marks the arsenal as used, which is the condition for chests to pay item copies
  // besides gems.
  Player(7, 0).buyWeaponsButtonUsed = true;
  const int copies = AllCopies();
  StartToMenu();
  // Seven wins open the overview on world 1. Setting the index and redrawing jumps to world 0
  // without the arrows and their transition, so chest/2 is that of level index 2.
  UI_LevelInfo::Instance()->currentLevel = 0;
  UI_LevelInfo::Instance()->ShowInfo();
  Tap("chest/2");
  const auto& rewards = UI_RewardMenu::Instance()->lastRewards;
  int items = 0;
  // One reward entry can stand for several copies of an item, so the counts are added up, not the
  // entries.
  for (const RewardItemInfo& r : rewards) {
    if (r.rewardItemType != RewardItemType::weapon) continue;
    items += r.count;
    ASSERT_NE(r.itemData, nullptr);
    EXPECT_TRUE(Record().GetItemSaveData(r.itemData->itemID)->opened);
  }
  // The number of draws follows the player's level, 7, and not the level index of the chest, 2,
  // which would give 12 + 1.2 and so 14.
  EXPECT_EQ(items, 17) << "level 7: 12 + 4.2 draws, the fraction counting one more";
  EXPECT_EQ(AllCopies(), copies + 17);
  EXPECT_EQ(rewards.back().rewardItemType, RewardItemType::redGem);
}

TEST(RewardDraws, GrowWithTheLevelToTwentyFour) {
  // Twelve draws plus twelve more spread over 20 levels, rounded up: level 5 gives 12 + 3 = 15,
  // and level 19 gives 12 + 11.4, counted as 24. From level 20 on the number stays at 24.
  struct Case {
    int level, draws;
  } cases[] = {{0, 12}, {5, 15}, {7, 17}, {19, 24}, {20, 24}, {60, 24}};
  for (const Case& c : cases) EXPECT_EQ(UI_RewardMenu::ItemDraws(c.level), c.draws) << c.level;
}

// --- The arsenal --------------------------------------------------------------------------

TEST_F(MenuTest, BuyingWithoutEnoughGemsChangesNothing) {
  // 40 gems are below both prices, 50 for the small pack and 100 for the large one.
  Player(2, 40);
  const int copies = AllCopies();
  StartToMenu();
  Tap("tab/arsenal");
  EXPECT_EQ(Screen(), "arsenal");
  Tap("buy/10");
  Tap("buy/25");
  // Copies count only on arrival, so the wait gives any wrongly launched copy time to land and
  // show up in the total.
  LandCopies();
  EXPECT_EQ(Record().gems, 40);
  EXPECT_EQ(AllCopies(), copies);
  // A refused purchase must not use up the first-purchase list, which is given only while this
  // flag is off.
  EXPECT_FALSE(Record().buyWeaponsButtonUsed);
}

TEST_F(MenuTest, TheFirstPurchaseGivesTheAuthoredListAndCopiesCountWhenTheyArrive) {
  // 160 gems pay for both packs in turn: 160 - 100 = 60 after the large one, then 60 - 50 = 10
  // after the small one. The alerts on the two buttons can be checked at each stage.
  Player(2, 160);
  StartToMenu();
  Tap("tab/arsenal");
  UI_Menu_Weapons* w = UI_Menu_Weapons::Instance();
  std::map<ItemID, int> expected;
  // An item may stand in the list more than once. Each appearance adds one expected copy.
  for (const ItemData* item : w->firstBuyWeaponItems) expected[item->itemID] += 1;
  ASSERT_FALSE(expected.empty());
  const int before = AllCopies();
  Tap("buy/25");  // even the larger pack gives the list the first time
  EXPECT_EQ(Record().gems, 60) << "the gems go at once";
  EXPECT_TRUE(w->_UI_Alert_50->shown());
  EXPECT_FALSE(w->_UI_Alert_100->shown()) << "the buttons follow the gem count";
  EXPECT_GT(w->copiesInFlight(), 0);
  // The sum must be strictly smaller than the full list, as at least one copy is still flying.
  EXPECT_LT(AllCopies(), before + static_cast<int>(w->firstBuyWeaponItems.size()))
      << "copies still in the air are not counted yet";
  LandCopies();
  for (const auto& [id, n] : expected) EXPECT_EQ(Copies(id), n) << af::content::EnumName(id);
  EXPECT_TRUE(Record().buyWeaponsButtonUsed);

  // Later purchases draw from the unlocked items only.
  Tap("buy/10");
  LandCopies();
  EXPECT_EQ(Record().gems, 10);
  EXPECT_FALSE(w->_UI_Alert_50->shown());
  // The first purchase counts with the length of its list, not with the 25 of the button tapped.
  // The second adds the 10 of the small pack.
  EXPECT_EQ(AllCopies(), before + static_cast<int>(w->firstBuyWeaponItems.size()) + 10);
  for (const auto& s : Record().itemSaveDatas)
    if (!s.opened) {
      EXPECT_EQ(s.itemCount, 0) << af::content::EnumName(s.itemID);
    }
}

TEST_F(MenuTest, UpgradesSpendEightTimesTheLevelPlusTenCopiesAndKeepTheSurplus) {
  // An upgrade from level n costs 8 * n + 10 copies: 10, then 18, then 26. The test starts with
  // 25, so 25 - 10 = 15 remain, which is short of 18. With the count set to 20, the second upgrade
  // leaves 20 - 18 = 2.
  Player(2);
  Record().GetItemSaveData(ItemID::glock)->itemCount = 25;
  StartToMenu();
  Tap("tab/arsenal");
  Tap("arsenal/glock");
  EXPECT_EQ(Screen(), "item");
  Step(10);
  Tap("upgrade/glock");
  // Points into the live record, so later reads see each upgrade, and the count can be changed
  // while the panel is open.
  auto* glock = Record().GetItemSaveData(ItemID::glock);
  EXPECT_EQ(glock->level, 1);
  EXPECT_EQ(glock->itemCount, 15);
  Tap("upgrade/glock");  // 18 needed now
  EXPECT_EQ(glock->level, 1);
  EXPECT_EQ(glock->itemCount, 15);
  glock->itemCount = 20;
  Tap("upgrade/glock");
  EXPECT_EQ(glock->level, 2);
  EXPECT_EQ(glock->itemCount, 2);
  // The record counts arsenal levels from 0 and the panel from 1, so stored level 2 reads LEVEL 3.
  // The second text sets the 2 copies left against the 8 * 2 + 10 = 26 needed next.
  EXPECT_EQ(UI_Weapon_Info::Instance()->LevelText->text, "LEVEL 3");
  EXPECT_EQ(UI_Weapon_Info::Instance()->ItemCountText->text, "2/26");
}

TEST_F(MenuTest, LockedItemsOpenNoPanelAndNeverUnlockableOnesAreNotPromised) {
  Player(2);
  StartToMenu();
  Tap("tab/arsenal");
  Tap("arsenal/machinegun");
  EXPECT_EQ(Screen(), "arsenal") << "a locked item has no panel";
  const PM_Info* c = PM::Instance()->Data;
  // Every locked item either has a level it unlocks at, or is marked as not coming yet.
  for (const auto& ref : c->itemDataList()->itemDatas) {
    if (ref->isSpace) continue;
    const int at = UI_Menu_Weapons::UnlockLevel(ref.get());
    // Works out from the catalog, independently of UnlockLevel, whether the item can ever be
    // handed out. It must stand in the unlock list, or in the start or pickable pack of a level
    // with customItems set; the packs of other levels don't count.
    bool reachable = false;
    for (const auto& u : c->newWeaponUnlockInfos()) reachable |= u.itemData.get() == ref.get();
    for (const auto& l : c->levelInfos())
      if (l->customItems)
        for (const auto* pack : {&l->startItemsPack, &l->pickableItemsPack})
          for (const auto& i : *pack) reachable |= i.get() == ref.get();
    // A negative unlock level means the item is never handed out. The check works both ways, so a
    // promise without a source fails just as a source without a promise does.
    EXPECT_EQ(at >= 0, reachable) << af::content::EnumName(ref->itemID);
  }
}

TEST_F(MenuTest, TheItemPanelCountsOnlyTheUnlockedPerks) {
  Player(2);
  Record().GetItemSaveData(ItemID::glock)->level = 2;
  StartToMenu();
  Tap("tab/arsenal");
  Tap("arsenal/glock");
  UI_Weapon_Info* info = UI_Weapon_Info::Instance();
  // The merge limit counts from 0 and the panel shows it one higher, so the plain value is base +
  // 1. The perk raises that to base + 2.
  const int base = PM::Instance()->Data->itemMaxLevel();
  // The pistol merges one level higher from arsenal level 3 (counted from 0) on.
  EXPECT_EQ(info->Stats_maxLevel_value_text->text, std::to_string(base + 1));
  EXPECT_FALSE(info->Stats_maxLevel_plus_text->gameObject().activeSelf());
  EXPECT_EQ(info->Stats_dps_CG->alpha, 1.0f);
  // Exactly the price of the step from level 2 to 3: 8 * 2 + 10 = 26.
  Record().GetItemSaveData(ItemID::glock)->itemCount = 26;
  Tap("upgrade/glock");
  EXPECT_EQ(info->Stats_maxLevel_value_text->text, std::to_string(base + 2));
  EXPECT_TRUE(info->Stats_maxLevel_plus_text->gameObject().activeSelf());
  EXPECT_EQ(info->Stats_maxLevel_plus_text->text, "+1");
  Step(30);
  Tap("newFeature/close");  // the perk's announcement
  Step(30);
  Tap("info/close");
  Step(10);
  Tap("arsenal/saw");
  // The same panel is filled again for another item, so the lines shown for the pistol must be
  // hidden for the saw.
  EXPECT_EQ(info->Stats_dps_CG->alpha, 0.0f) << "an upgrade has no damage or clip line";
  EXPECT_EQ(info->Stats_clipCount_CG->alpha, 0.0f);
}

TEST_F(MenuTest, AnUpgradeShowsOnThePanelUnlocksItsPerkAndAnnouncesIt) {
  // The pistol's perks: more damage at arsenal level 1, one more clip at level 4 (from 0).
  struct Case {
    int from;
    ItemPerkType perk;
  };
  for (const Case c : {Case{0, ItemPerkType::add_damage}, Case{3, ItemPerkType::add_clip_count}}) {
    Player(2);
    auto* glock = Record().GetItemSaveData(ItemID::glock);
    glock->level = c.from;
    // Exactly the copies one upgrade needs: 10 from level 0 and 34 from level 3.
    glock->itemCount = UI_Menu_Weapons::RequiredItemCount(c.from);
    DataManager<PDM>::Save();
    // The second case needs a fresh run: the panel, the announcement and its counter must not
    // carry over from the first.
    RestartApp();
    StartToMenu();
    Tap("tab/arsenal");
    Tap("arsenal/glock");
    UI_Weapon_Info* info = UI_Weapon_Info::Instance();
    // Copied as strings before the upgrade, because the labels themselves change with it.
    const std::string dps = info->Stats_dps_value_text->text;
    const std::string clips = info->Stats_clipCount_value_text->text;
    // The perk row of the next level reads the level the panel will show after the upgrade.
    UI_Weapon_Info_Item* row = nullptr;
    const ItemPerkInfo* perk = nullptr;
    const auto& perks = info->itemData->perks;
    // Row i of the panel shows perk i, so the index of the perk reached by the next upgrade also
    // finds its row.
    for (size_t i = 0; i < perks.size(); ++i)
      if (perks[i].requiredLevel() == c.from + 1) {
        perk = &perks[i];
        row =
            info->ContentTransform->gameObject().children()[i]->GetComponent<UI_Weapon_Info_Item>();
        break;
      }
    ASSERT_NE(row, nullptr) << "a perk waits at level " << c.from + 1;
    ASSERT_EQ(perk->itemPerkType(), c.perk);
    EXPECT_TRUE(row->LockedText->gameObject().activeSelf());
    // One is added for the next level and one because the panel counts from 1: from level 0 the
    // perk waits at level 1 and the row reads LVL 2.
    EXPECT_EQ(row->LockedText->text, "LVL " + std::to_string(c.from + 2));

    Tap("upgrade/glock");
    EXPECT_EQ(info->LevelText->text, "LEVEL " + std::to_string(c.from + 2));
    // The row is looked up again by the perk's index, since refreshing the panel may have replaced
    // the row objects.
    row = info->ContentTransform->gameObject()
              .children()[perk - perks.data()]
              ->GetComponent<UI_Weapon_Info_Item>();
    EXPECT_FALSE(row->LockedText->gameObject().activeSelf()) << "the new level's perk is open";
    if (c.perk == ItemPerkType::add_damage) {
      // Only the direction of the damage change is checked, so the pistol's base damage can be
      // tuned without touching the test. The perk's share is fixed by the label.
      EXPECT_GT(std::stoi(info->Stats_dps_value_text->text), std::stoi(dps));
      EXPECT_EQ(info->Stats_dps_plus_text->text, "+20%");
      EXPECT_EQ(info->Stats_clipCount_value_text->text, clips);
    } else {
      EXPECT_EQ(std::stoi(info->Stats_clipCount_value_text->text), std::stoi(clips) + 1);
      EXPECT_EQ(info->Stats_clipCount_plus_text->text, "+1");
    }
    Step(30);
    UI_NewFeature* feature = UI_NewFeature::Instance();
    ASSERT_NE(feature, nullptr);
    EXPECT_EQ(feature->_titleText->text, "New Ability:");
    EXPECT_EQ(feature->_nameText->text,
              Tools::WrapWords(PerkDescription(ItemID::glock, *perk), feature->nameLineChars));
    // The upgrade opens one new level, so exactly one announcement may appear.
    EXPECT_EQ(feature->panelsOpened, 1);
  }
}

// --- The loadout ---------------------------------------------------------------------------

TEST(LoadoutRules, ChosenItemsLeaveAndReturnToTheFirstFreeSlotOfTheirKind) {
  // A default record already has a full loadout, with the glock and the shotgun in the weapon
  // slots and the saw first among the upgrades. Complete is therefore true before the first
  // toggle.
  PDM d;
  ItemData glock, shotgun, machinegun, saw;
  glock.itemID = ItemID::glock;
  glock.isWeapon = true;
  shotgun.itemID = ItemID::shotgun;
  shotgun.isWeapon = true;
  machinegun.itemID = ItemID::machinegun;
  machinegun.isWeapon = true;
  // isWeapon stays at its default here, which makes the saw an upgrade.
  saw.itemID = ItemID::saw;
  EXPECT_TRUE(UI_WeaponChoose::Complete(d));
  EXPECT_FALSE(UI_WeaponChoose::Toggle(d, machinegun)) << "both weapon slots are taken";
  EXPECT_EQ(d.chosen_weapons_1, ItemID::glock);
  EXPECT_EQ(d.chosen_weapons_2, ItemID::shotgun);
  ASSERT_TRUE(UI_WeaponChoose::Toggle(d, glock));
  EXPECT_EQ(d.chosen_weapons_1, ItemID::none);
  EXPECT_FALSE(UI_WeaponChoose::Complete(d));
  // With the glock already out, this empties the second weapon slot too. The shotgun then returns
  // to slot 1 instead of its old slot 2, because the first free one wins.
  ASSERT_TRUE(UI_WeaponChoose::Toggle(d, shotgun));
  ASSERT_TRUE(UI_WeaponChoose::Toggle(d, shotgun));  // back, into the first free slot
  EXPECT_EQ(d.chosen_weapons_1, ItemID::shotgun);
  EXPECT_EQ(d.chosen_weapons_2, ItemID::none);
  ASSERT_TRUE(UI_WeaponChoose::Toggle(d, saw));
  EXPECT_EQ(d.chosen_upgrade_1, ItemID::none) << "an upgrade never takes a weapon slot";
  // Weapon slot 2 is free at this moment, yet the saw must go back to upgrade slot 1.
  ASSERT_TRUE(UI_WeaponChoose::Toggle(d, saw));
  EXPECT_EQ(d.chosen_upgrade_1, ItemID::saw);
}

TEST_F(MenuTest, FromLevelFourPlayOpensTheLoadoutWhoseChoiceDecidesTheOffers) {
  // The level is the lowest at which PLAY opens the loadout. The machine gun is unlocked as the
  // replacement, and the other items because a stored choice that is locked loses its slot and
  // would block the start for another reason.
  PDM& d = Player(4);
  d.GetItemSaveData(ItemID::machinegun)->opened = true;
  for (ItemID id : {ItemID::axe, ItemID::granade, ItemID::dagger})
    d.GetItemSaveData(id)->opened = true;
  StartToMenu();
  Tap("play");
  EXPECT_EQ(Screen(), "loadout");
  Step(80);              // the start and back buttons grow in after a second
  Tap("loadout/glock");  // out of the first weapon slot
  EXPECT_EQ(Record().chosen_weapons_1, ItemID::none);
  Tap("loadout/start");
  EXPECT_EQ(Screen(), "loadout") << "an empty slot refuses the start";
  EXPECT_FALSE(UI_MainMenu::Instance()->loading());
  Tap("loadout/machinegun");
  // The only free weapon slot is the one the glock left, so the machine gun must land there.
  EXPECT_EQ(Record().chosen_weapons_1, ItemID::machinegun);
  Tap("loadout/start");
  ASSERT_TRUE(RunToLevel());
  // The check goes past the stored choice to the list the level offers items from.
  std::vector<ItemID> pool;
  for (const ItemData* i : NewItemsManager::Instance()->availableItemsList)
    pool.push_back(i->itemID);
  EXPECT_NE(std::find(pool.begin(), pool.end(), ItemID::machinegun), pool.end());
  EXPECT_EQ(std::find(pool.begin(), pool.end(), ItemID::glock), pool.end())
      << "an item left out of the loadout is not offered";
}

TEST_F(MenuTest, OnlyUnlockedItemsHaveLoadoutCards) {
  Player(4);
  StartToMenu();
  Tap("play");
  const UI_WeaponChoose* choose = UI_WeaponChoose::Instance();
  for (const UI_WeaponChoose_Item* card : choose->itemsList)
    EXPECT_TRUE(Record().GetItemSaveData(card->itemID)->opened);
  // A stored choice that is not unlocked leaves its slot.
  EXPECT_EQ(Record().chosen_upgrade_2, ItemID::none) << "the axe is not unlocked";
  // The slot the axe had to leave makes the loadout incomplete, so the start is refused.
  EXPECT_FALSE(choose->canStart);
}

// --- Settings ------------------------------------------------------------------------------

TEST_F(MenuTest, SwitchesApplyAtOnceAndSurviveARestart) {
  Player(2);
  StartToMenu();
  Tap("settings");
  EXPECT_EQ(Screen(), "settings");
  Tap("settings/music");
  Tap("settings/sound");
  Tap("settings/vibration");
  EXPECT_FALSE(Record().settings_music_on);
  EXPECT_FALSE(Record().settings_sound_on);
  EXPECT_FALSE(Record().settings_vibro_on);
  ASSERT_NE(BackgroundMusic::Instance(), nullptr);
  // The effect is checked as well as the stored flag: the running music is muted, a clip request
  // returns nothing, and the haptics are off.
  EXPECT_TRUE(BackgroundMusic::Instance()->audioSource->mute);
  EXPECT_EQ(AudioManager::PlayClip(AudioType::click1), nullptr);
  EXPECT_FALSE(af::Haptics::enabled());

  RestartApp();
  // The haptics switch is static and may outlast the restart. It is turned on first, so finding it
  // off later proves that the stored setting was applied.
  af::Haptics::SetEnabled(true);
  StartToMenu();
  EXPECT_FALSE(Record().settings_music_on);
  Step(5);
  EXPECT_TRUE(BackgroundMusic::Instance()->audioSource->mute);
  EXPECT_FALSE(af::Haptics::enabled()) << "the stored setting is applied when a scene starts";
  Tap("settings");
  Tap("settings/music");
  EXPECT_FALSE(BackgroundMusic::Instance()->audioSource->mute);
}

TEST_F(MenuTest, ThePrivacyLinkGoesThroughTheUrlOpener) {
  Player(2);
  std::vector<std::string> opened;
  // Takes the place of the real opener, so no browser starts and the address can be inspected.
  af::Application::SetUrlOpener([&](const std::string& u) {
    opened.push_back(u);
    return true;
  });
  StartToMenu();
  Tap("settings");
  Tap("settings/privacy");
  // The opener refers to a local list, so it is removed before the assertion below, which can
  // leave the test early.
  af::Application::SetUrlOpener(nullptr);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_TRUE(af::Application::IsWebUrl(opened[0])) << opened[0];
}

TEST_F(MenuTest, EscapeGoesBackOneScreen) {
  Player(5, 0);
  StartToMenu();
  af::SyntheticInput keys(*input);
  // One key press: down for a single frame, then released, with 12 frames for the screen to close
  // before the next press.
  auto escape = [&] {
    keys.KeyDown("escape");
    Step();
    keys.KeyUp("escape");
    Step(12);
  };
  // Opens three screens on top of the levels, so three presses must undo them in reverse order.
  Tap("tab/arsenal");
  Tap("arsenal/glock");
  Tap("settings");
  ASSERT_EQ(Screen(), "settings");
  escape();
  EXPECT_EQ(Screen(), "item");
  escape();
  EXPECT_EQ(Screen(), "arsenal");
  escape();
  EXPECT_EQ(Screen(), "levels");
}

TEST_F(MenuTest, InTheLevelEscapeOpensTheSettingsAndPauses) {
  StartToLevel();
  af::SyntheticInput keys(*input);
  keys.KeyDown("escape");
  Step();
  keys.KeyUp("escape");
  Step(3);
  ASSERT_TRUE(UI_SettingsMenu::Instance()->opened());
  // The paused clock doesn't stop the frames themselves, so the close button still answers and has
  // to bring the scale back to 1.
  EXPECT_EQ(af::Time::timeScale(), 0.0f);
  Tap("settings/close");
  EXPECT_FALSE(UI_SettingsMenu::Instance()->opened());
  EXPECT_EQ(af::Time::timeScale(), 1.0f);
}

TEST_F(MenuTest, QuittingFromTheMenuSavesWhatChanged) {
  Player(5, 0);
  StartToMenu();
  Tap("chest/0");
  // Copied before the restart, because the record is then read again from the file and this value
  // is what it must hold.
  const int gems = Record().gems;
  RestartApp();  // as the window's close button ends a run
  EXPECT_EQ(DataManager<PDM>::Data().gems, gems);
}

}  // namespace
