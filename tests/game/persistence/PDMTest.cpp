// The player record: a new record's contents, the level reset and the records a newer
// content version adds to an old save.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <limits>

#include "engine/content/JsonWrite.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "game/content/ContentLibrary.h"
#include "game/persistence/CurrentLevel.h"
#include "game/persistence/PDM.h"
#include "tests/game/persistence/CraftedValues.h"

namespace {

using DataManagement::PDM;

// Field by field, through the record's one field list.
bool Same(const PDM& a, const PDM& b) {
  // Equality goes by the written JSON, so a field missing from the record's field list would never
  // show up as a difference. The field count checked in ListsItsFieldsOnceInDeclarationOrder
  // covers that gap.
  return af::content::JsonWriter::Write(a) == af::content::JsonWriter::Write(b);
}

TEST(PDM, NewRecordHasOneRecordPerItemCardAndMask) {
  const auto& content = ContentLibrary::Current();
  // The expected lists below are drawn from this same content, so content with problems would make
  // them a useless yardstick; the test stops here instead.
  ASSERT_TRUE(content.problems().empty());
  PDM pdm;
  EXPECT_EQ(pdm.buildNumber, 20);
  EXPECT_EQ(pdm.nextScene, 1);
  EXPECT_EQ(pdm.redGems, 20);
  EXPECT_EQ(pdm.characterHP, 1.0f);
  EXPECT_EQ(pdm.chosen_weapons_1, ItemID::glock);
  EXPECT_EQ(pdm.chosen_upgrade_4, ItemID::dagger);

  // One record per non-space item, in the item list's order; only three start unlocked.
  std::vector<ItemID> expected;
  for (const auto& ref : content.GetItemDataList()->itemDatas)
    if (!ref->isSpace) expected.push_back(ref->itemID);
  // A hard stop, because the loop below indexes the record list by positions of the expected one.
  ASSERT_EQ(pdm.itemSaveDatas.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const auto& r = pdm.itemSaveDatas[i];
    EXPECT_EQ(r.itemID, expected[i]);
    const bool first =
        r.itemID == ItemID::glock || r.itemID == ItemID::saw || r.itemID == ItemID::shotgun;
    EXPECT_EQ(r.opened, first) << af::content::EnumName(r.itemID);
    EXPECT_FALSE(r.newOne);
    EXPECT_EQ(r.itemCount, 0);
    EXPECT_EQ(r.level, 0);
  }
  // A lookup without a match returns null, so a caller must test the pointer before reading
  // through it.
  EXPECT_EQ(pdm.GetItemSaveData(ItemID::space_2_1), nullptr) << "space items have no record";

  // One card record per perk card, locked.
  size_t perkCards = 0;
  for (const auto& ref : content.GetCardInfoList()->allCards)
    if (ref->requirePerk()) {
      ++perkCards;
      const auto* r = pdm.GetCardInfoSaveData(ref->cardID());
      ASSERT_NE(r, nullptr);
      EXPECT_FALSE(r->opened);
    }
  // With no perk cards at all, the loop would check nothing and the size comparison would pass as
  // 0 == 0.
  EXPECT_GT(perkCards, 0u);
  EXPECT_EQ(pdm.cardInfoSaveDatas.size(), perkCards);
  EXPECT_EQ(pdm.GetCardInfoSaveData(CardID::bulletDamage), nullptr);

  // A new record holds its masks in enum order, so index and enum value agree, 0 to 11.
  // LookupsFindTheFirstMatchingRecord relies on this when it expects a mask at index 5.
  ASSERT_EQ(pdm.tutorialMaskSaveDatas.size(), 12u);
  for (int v = 0; v < 12; ++v) {
    EXPECT_EQ(static_cast<int>(pdm.tutorialMaskSaveDatas[v].tutorialMaskType), v);
    EXPECT_FALSE(pdm.tutorialMaskSaveDatas[v].shown);
  }

  // The numbers differ from record to record, so only their count and their range, 0 to 999
  // inclusive, can be checked.
  ASSERT_EQ(pdm.randomIntegersForLevel.size(), 30u);
  for (int v : pdm.randomIntegersForLevel) {
    EXPECT_GE(v, 0);
    EXPECT_LE(v, 999);
  }
}

TEST(PDM, ASaveFromAnOlderVersionGainsTheNewRecordsAndKeepsTheOld) {
  PDM pdm;
  // What an older version stored: fewer items (one of them upgraded), one perk card opened,
  // a few masks shown.
  pdm.itemSaveDatas.resize(4);
  // Indexes 1 and 2 lie inside the four records that are left. Each gets a value a new record does
  // not have, so a list rebuilt from scratch would be noticed.
  pdm.itemSaveDatas[1].level = 3;
  pdm.itemSaveDatas[1].itemCount = 7;
  pdm.itemSaveDatas[2].opened = true;
  const ItemID kept = pdm.itemSaveDatas[1].itemID;
  pdm.cardInfoSaveDatas.resize(1);
  pdm.cardInfoSaveDatas[0].opened = true;
  pdm.tutorialMaskSaveDatas = {
      DataManagement::TutorialMaskSaveData(TutorialMaskType::machinegun_2)};
  pdm.tutorialMaskSaveDatas[0].shown = true;
  // Any number below the current 20 serves here; CheckData must raise it.
  pdm.buildNumber = 12;

  pdm.CheckData();

  PDM fresh;
  EXPECT_EQ(pdm.buildNumber, 20);
  // The sizes are compared with a new record rather than with fixed numbers, so adding an item or
  // a card to the content does not break this test.
  ASSERT_EQ(pdm.itemSaveDatas.size(), fresh.itemSaveDatas.size());
  EXPECT_EQ(pdm.itemSaveDatas[1].itemID, kept);
  EXPECT_EQ(pdm.itemSaveDatas[1].level, 3);
  EXPECT_EQ(pdm.itemSaveDatas[1].itemCount, 7);
  EXPECT_TRUE(pdm.itemSaveDatas[2].opened);
  EXPECT_EQ(pdm.cardInfoSaveDatas.size(), fresh.cardInfoSaveDatas.size());
  EXPECT_TRUE(pdm.cardInfoSaveDatas[0].opened);
  ASSERT_EQ(pdm.tutorialMaskSaveDatas.size(), 12u);
  // The stored mask stays in front and the eleven others join it, so in a mended list the index no
  // longer equals the enum value. Code that needs a mask has to look it up by type.
  EXPECT_EQ(pdm.tutorialMaskSaveDatas[0].tutorialMaskType, TutorialMaskType::machinegun_2);
  EXPECT_TRUE(pdm.tutorialMaskSaveDatas[0].shown);
  EXPECT_NE(pdm.GetTutorialMaskSaveData(TutorialMaskType::chest), nullptr);

  // Checking again changes nothing.
  const PDM once = pdm;
  // If CheckData appended without looking for existing records, the lists would grow with every
  // call; the second call shows that it does not.
  pdm.CheckData();
  EXPECT_TRUE(Same(pdm, once));
}

// Every field of the record changed from its initial value.
PDM Populated() {
  // Starting from a constructed record gives the item, card and mask lists their entries, so
  // single ones can be changed by index below. The random level numbers come from the constructor
  // too, so two calls do not give equal records: a test should call this once and copy the result.
  PDM p;
  p.buildNumber = 20;
  p.nextScene = 3;
  p.rerollNum = 4;
  p.levelStartEventSent = true;
  p.tutorialGameShown = p.tutorialTapToAimShown = p.tutorialRerollShown = true;
  p.tutorialUltimateShown = true;
  p.tutorialDigShown = true;
  p.resources_rock = 77;
  p.createdNewItemsCount = 9;
  p.coins = 140;
  p.gems = 320;
  p.redGems = 5;
  p.tryCount = 2;
  p.buyWeaponsButtonUsed = true;
  p.level = 6;
  p.nextWeaponProgress = 1;
  p.reviveUsed = true;
  p.exp = 35.5f;
  p.characterHP = 0.4f;
  p.bossHP = 0.25f;
  p.winRate = 3;
  p.exp_air = 12.0f;
  // The range test leans on this pair. An oversized expNewCardCount is expected to come back as 3,
  // the expLevel set here, and when expLevel is read as 0 the count of 1 must drop to 0 with it.
  p.expLevel = 3.0f;
  p.expNewCardCount = 1;
  p.levelStarted = true;
  p.recordDepth = -31.5f;
  // Keep at least two entries here and three in levelItemsHP: the range test writes to planksHP[1]
  // and levelItemsHP[2] directly, and a shorter list would be indexed past its end.
  p.planksHP = {1.0f, 0.0f, 0.5f};
  p.settings_music_on = false;
  p.settings_sound_on = false;
  p.settings_vibro_on = false;
  p.itemSaveDatas[3].level = 2;
  p.rewardInfoSaveDatas = {{RewardItemType::redGem, ItemID::none, 10}};
  p.cardInfoSaveDatas[0].opened = true;
  p.levelItemsHP = {1.0f, 0.0f, 0.75f};
  p.levelChestsPicked = {true, false, true};
  p.newAvailableItems = {ItemID::drill};
  p.chosen_weapons_1 = ItemID::uzi;
  p.chosen_weapons_2 = ItemID::crossbow;
  p.chosen_upgrade_1 = ItemID::drill;
  p.chosen_upgrade_2 = ItemID::pig;
  p.chosen_upgrade_3 = ItemID::none;
  p.chosen_upgrade_4 = ItemID::shield;
  p.ultimateDatas = {{ItemID::saw, 2, 1, 3.5f}};
  p.newItems = {{ItemID::space_2_1, 0}, {ItemID::glock, 1}};
  // The lengths of the two grid lists are part of the range test. It appends one bad entry to each
  // and expects the warning to name gridDatas[1] and gridCellsDatas[2], so another entry here
  // means changing those names.
  p.gridDatas = {{ItemID::glock, 2, 1, 1}};
  p.gridCellsDatas = {{0, 0, false}, {1, 0, true}};
  p.tutorialMaskSaveDatas[5].shown = true;
  p.levelStatsData.damage = 0.3f;
  p.levelStatsData.glockClipCount = 2;
  p.levelStatsData.shotgun_double_pellet = true;
  p.levelStatsData.bonusDaggerDamage = 0.15f;
  p.newFeatureSaveDatas = {{"Arsenal", true}};
  return p;
}

// Checked from both sides: first that each level field has its reset value, then that nothing
// outside that set has moved. A field newly added to the reset needs an expectation in the first
// half and a copy in the second, or the final comparison fails.
TEST(PDM, ClearLevelResetsTheLevelAndKeepsTheProgress) {
  PDM p = Populated();
  const PDM before = p;
  p.ClearLevel();

  // Reset.
  EXPECT_EQ(p.rerollNum, 0);
  EXPECT_FALSE(p.levelStartEventSent);
  EXPECT_EQ(p.createdNewItemsCount, 0);
  EXPECT_EQ(p.coins, 0);
  EXPECT_EQ(p.tryCount, 0);
  EXPECT_FALSE(p.reviveUsed);
  EXPECT_EQ(p.exp, 0.0f);
  // Both health values go back to 1, as in a new record, not to 0 like the counters around them.
  EXPECT_EQ(p.characterHP, 1.0f);
  EXPECT_EQ(p.bossHP, 1.0f);
  EXPECT_EQ(p.exp_air, 0.0f);
  EXPECT_EQ(p.expLevel, 0.0f);
  EXPECT_EQ(p.expNewCardCount, 0);
  EXPECT_FALSE(p.levelStarted);
  EXPECT_EQ(p.recordDepth, 0.0f);
  EXPECT_TRUE(p.planksHP.empty());
  EXPECT_TRUE(p.levelItemsHP.empty());
  EXPECT_TRUE(p.newAvailableItems.empty());
  EXPECT_TRUE(p.ultimateDatas.empty());
  EXPECT_TRUE(p.newItems.empty());
  EXPECT_TRUE(p.gridDatas.empty());
  EXPECT_TRUE(p.gridCellsDatas.empty());
  EXPECT_EQ(p.levelStatsData, DataManagement::LevelStatsData{});
  // Only the count is checked, since the reset may draw new numbers; for the same reason the list
  // is copied back below before the whole records are compared.
  EXPECT_EQ(p.randomIntegersForLevel.size(), 30u);

  // Everything else is exactly as before: copy the reset fields back and compare whole.
  PDM restored = p;
  restored.rerollNum = before.rerollNum;
  restored.levelStartEventSent = before.levelStartEventSent;
  restored.createdNewItemsCount = before.createdNewItemsCount;
  restored.coins = before.coins;
  restored.tryCount = before.tryCount;
  restored.reviveUsed = before.reviveUsed;
  restored.exp = before.exp;
  restored.characterHP = before.characterHP;
  restored.bossHP = before.bossHP;
  restored.exp_air = before.exp_air;
  restored.expLevel = before.expLevel;
  restored.expNewCardCount = before.expNewCardCount;
  restored.levelStarted = before.levelStarted;
  restored.recordDepth = before.recordDepth;
  restored.planksHP = before.planksHP;
  restored.randomIntegersForLevel = before.randomIntegersForLevel;
  restored.levelItemsHP = before.levelItemsHP;
  restored.newAvailableItems = before.newAvailableItems;
  restored.ultimateDatas = before.ultimateDatas;
  restored.newItems = before.newItems;
  restored.gridDatas = before.gridDatas;
  restored.gridCellsDatas = before.gridCellsDatas;
  restored.levelStatsData = before.levelStatsData;
  EXPECT_TRUE(Same(restored, before)) << "ClearLevel changed a field of the lasting progress";
}

TEST(PDM, LookupsFindTheFirstMatchingRecord) {
  PDM p;
  // The two machinegun entries differ in their flag, so the flag of the result tells which one was
  // found: true means the first.
  p.newFeatureSaveDatas = {{"Arsenal", false}, {"machinegun", true}, {"machinegun", false}};
  ASSERT_NE(p.GetNewFeatureSaveData("machinegun"), nullptr);
  EXPECT_TRUE(p.GetNewFeatureSaveData("machinegun")->shown);
  EXPECT_EQ(p.GetNewFeatureSaveData("Machinegun"), nullptr) << "names compare exactly";
  NewFeatureInfo info;
  info.title = "Arsenal";
  // Comparing addresses shows that the lookup by info matches on the title and hands out the entry
  // inside the list, not a copy. Such a pointer lasts only until the list reallocates.
  EXPECT_EQ(p.GetNewFeatureSaveData(info), &p.newFeatureSaveDatas[0]);
  EXPECT_EQ(p.GetItemSaveData(ItemID::saw)->itemID, ItemID::saw);
  EXPECT_EQ(p.GetTutorialMaskSaveData(TutorialMaskType::glock_upgrade),
            &p.tutorialMaskSaveDatas[5]);
}

TEST(PDM, ListsItsFieldsOnceInDeclarationOrder) {
  PDM p = Populated();
  const auto j = af::content::JsonWriter::Write(p);
  // A field added to the record, or to levelStatsData below, has to raise the matching count here.
  ASSERT_EQ(j.size(), 52u);
  // This holds only because the writer keeps the order of the field list; in an object sorted by
  // key, bossHP would come before buildNumber.
  EXPECT_EQ(j.begin().key(), "buildNumber");
  EXPECT_EQ((--j.end()).key(), "tutorialDigShown");
  EXPECT_EQ(j["chosen_weapons_2"], "crossbow");
  EXPECT_EQ(j["levelStatsData"].size(), 40u);
  EXPECT_EQ(j["cardInfoSaveDatas"][0]["cardID"],
            af::content::EnumName(p.cardInfoSaveDatas[0].cardID));
}

}  // namespace

namespace {

// The player record's file in a folder of its own.
class PlayerSaveFile : public ::testing::Test {
 protected:
  using Store = DataManagement::DataManager<PDM>;
  // The store's record and the data path are shared by the whole process, so the test points the
  // path at an empty folder and then clears the record that an earlier test may have left in
  // memory.
  void SetUp() override {
    previous_ = af::Paths::PersistentDataPath();
    // The process id keeps test programs running at the same time out of each other's folder. Ids
    // are reused, though, so a folder left by an aborted run is removed first.
    dir_ = std::filesystem::temp_directory_path() / ("af_pdm_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    af::Paths::SetPersistentDataPath(dir_.string());
    Store::Clear();
  }
  // Clear empties only the record in memory, which would otherwise reach the next test; the file
  // goes with the folder.
  void TearDown() override {
    Store::Clear();
    af::Paths::SetPersistentDataPath(previous_);
    std::filesystem::remove_all(dir_);
  }
  std::string previous_;
  std::filesystem::path dir_;
};

TEST_F(PlayerSaveFile, AFullyPopulatedRecordRoundTripsThroughTheFile) {
  EXPECT_FALSE(Store::Exists());
  const PDM populated = Populated();
  Store::Data() = populated;
  Store::Save();
  EXPECT_TRUE(std::filesystem::exists(dir_ / "pl_data_DataManagement.PDM.gd"));
  // Overwriting the record in memory makes sure that what is compared afterwards came from the
  // file; a Load that did nothing would leave the new record here and fail.
  Store::Data() = PDM{};
  Store::Load();  // reads the file, as after a restart
  EXPECT_TRUE(Same(Store::Data(), populated));
  EXPECT_FALSE(Same(Store::Data(), PDM{})) << "the populated record differs from a new one";
}

// A negative level (a hand-edited or broken file) would build an empty shaft: it is read as
// the first level, with a log line, and nothing else of the save is lost.
TEST_F(PlayerSaveFile, ANegativeLevelIsReadAsTheFirstLevel) {
  const PDM populated = Populated();
  // The lowest int is spelled as a subtraction because 2147483648 does not fit an int literal. The
  // levels 0 and 4 are the counter-check: they must pass unchanged and without a log line.
  for (const int level : {-1, -2147483647 - 1, 0, 4}) {
    Store::Data() = populated;
    Store::Data().level = level;
    Store::Save();
    af::log::Capture log;
    Store::Load();
    const int expected = level < 0 ? 0 : level;
    EXPECT_EQ(Store::Data().level, expected) << level;
    PDM rest = populated;
    rest.level = expected;
    EXPECT_TRUE(Same(Store::Data(), rest)) << level;
    if (level < 0) {
      ASSERT_EQ(log.lines().size(), 1u) << level;
      EXPECT_EQ(log.lines()[0], "The save holds level " + std::to_string(level) +
                                    " (read as 0): values the game cannot use were brought "
                                    "into range");
    } else {
      EXPECT_TRUE(log.lines().empty()) << level;
    }
  }
  // Also when a later value stops the walk: the record saved in the file's place has level 0.
  af::nrbf::Graph g = Store::GetFieldsData(populated).graph();
  // Edits the graph in place, since the record's own typed fields could not produce the second
  // entry, an Int32 stored for a bool. The level comes earlier in the walk, so -5 is already
  // applied when the walk stops.
  DataManagement::crafted::EntryValue(g, "level") = af::nrbf::Value::Int32(-5);
  DataManagement::crafted::EntryValue(g, "settings_music_on") = af::nrbf::Value::Int32(1);
  DataManagement::WriteBytes((dir_ / Store::DataPath()).string(), af::nrbf::Write(g));
  af::log::Capture log;
  Store::Load();
  EXPECT_EQ(Store::Data().level, 0);
  EXPECT_TRUE(log.Contains("The save holds level -5"));
  EXPECT_TRUE(log.Contains("Cause: field settings_music_on holds System.Int32"));
  // The first load left a replacement file behind. This one reads it, so the 0 and the gems below
  // are what was actually written to disk, not just what was in memory.
  Store::Load();
  EXPECT_EQ(Store::Data().level, 0);
  EXPECT_EQ(Store::Data().gems, populated.gems) << "the entries before it were kept";
}

// Numbers no play can reach (a hand-edited or broken file) would hang the start (experience
// that is never spent), overflow (counters, prices, grid addresses) or index outside a list:
// each is brought into range through the file, with one warning line naming it, and nothing
// else of the save changes.
TEST_F(PlayerSaveFile, EveryStoredNumberIsBroughtIntoRange) {
  constexpr int kMax = 2147483647, kMin = -2147483647 - 1;
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Both functions run on copies of the same base record: bad puts in the unusable value and
  // mended makes the change expected after loading. Anything else that differs fails the
  // comparison.
  struct Case {
    const char* name;  // the warning names it
    std::function<void(PDM&)> bad, mended;
  };
  // Values beyond a limit go to the nearest bound: coins at the lowest int become 0, at the
  // highest kMaxCurrency. NaN has no nearest bound, so each field has its own substitute: 0 for
  // exp, but 1 for characterHP, so that a broken value does not read as no health. A fraction in
  // expLevel is cut off, 2.5 becoming 2.
  const Case cases[] = {
      {"exp", [&](PDM& p) { p.exp = 3e38f; }, [](PDM& p) { p.exp = PDM::kMaxExp; }},
      {"exp", [&](PDM& p) { p.exp = nan; }, [](PDM& p) { p.exp = 0.0f; }},
      {"exp", [&](PDM& p) { p.exp = -inf; }, [](PDM& p) { p.exp = 0.0f; }},
      {"expLevel", [](PDM& p) { p.expLevel = 1e9f; }, [](PDM& p) { p.expLevel = 10000.0f; }},
      {"expLevel", [&](PDM& p) { p.expLevel = nan; },
       [](PDM& p) { p.expLevel = 0.0f, p.expNewCardCount = 0; }},
      {"expLevel", [](PDM& p) { p.expLevel = 2.5f; }, [](PDM& p) { p.expLevel = 2.0f; }},
      {"exp_air", [](PDM& p) { p.exp_air = 3e38f; }, [](PDM& p) { p.exp_air = PDM::kMaxExp; }},
      {"expNewCardCount", [&](PDM& p) { p.expNewCardCount = kMax; },
       [](PDM& p) { p.expNewCardCount = 3; }},
      {"expNewCardCount", [&](PDM& p) { p.expNewCardCount = -4; },
       [](PDM& p) { p.expNewCardCount = 0; }},
      {"level", [&](PDM& p) { p.level = kMax; }, [](PDM& p) { p.level = PDM::kMaxLevel; }},
      {"tryCount", [&](PDM& p) { p.tryCount = kMax; }, [](PDM& p) { p.tryCount = PDM::kMaxCount; }},
      {"tryCount", [&](PDM& p) { p.tryCount = kMin; }, [](PDM& p) { p.tryCount = 0; }},
      {"rerollNum", [&](PDM& p) { p.rerollNum = kMax; }, [](PDM& p) { p.rerollNum = 27; }},
      {"rerollNum", [&](PDM& p) { p.rerollNum = kMin; }, [](PDM& p) { p.rerollNum = 0; }},
      {"createdNewItemsCount", [&](PDM& p) { p.createdNewItemsCount = kMax; },
       [](PDM& p) { p.createdNewItemsCount = PDM::kMaxCount; }},
      {"createdNewItemsCount", [](PDM& p) { p.createdNewItemsCount = -3; },
       [](PDM& p) { p.createdNewItemsCount = 0; }},
      {"nextWeaponProgress", [&](PDM& p) { p.nextWeaponProgress = kMax; },
       [](PDM& p) { p.nextWeaponProgress = PDM::kMaxCount; }},
      {"resources_rock", [&](PDM& p) { p.resources_rock = kMax; },
       [](PDM& p) { p.resources_rock = PDM::kMaxCurrency; }},
      {"coins", [&](PDM& p) { p.coins = kMax; }, [](PDM& p) { p.coins = PDM::kMaxCurrency; }},
      {"coins", [&](PDM& p) { p.coins = kMin; }, [](PDM& p) { p.coins = 0; }},
      {"redGems", [](PDM& p) { p.redGems = -10; }, [](PDM& p) { p.redGems = 0; }},
      {"nextScene", [](PDM& p) { p.nextScene = 7; }, [](PDM& p) { p.nextScene = 1; }},
      {"characterHP", [&](PDM& p) { p.characterHP = nan; }, [](PDM& p) { p.characterHP = 1.0f; }},
      {"bossHP", [](PDM& p) { p.bossHP = 5.0f; }, [](PDM& p) { p.bossHP = 1.0f; }},
      {"planksHP[1]", [&](PDM& p) { p.planksHP[1] = -inf; }, [](PDM& p) { p.planksHP[1] = 0.0f; }},
      {"levelItemsHP[2]", [&](PDM& p) { p.levelItemsHP[2] = nan; },
       [](PDM& p) { p.levelItemsHP[2] = 1.0f; }},
      {"randomIntegersForLevel[0]", [&](PDM& p) { p.randomIntegersForLevel[0] = kMin; },
       [](PDM& p) { p.randomIntegersForLevel[0] = 0; }},
      {"itemSaveDatas[3].level", [&](PDM& p) { p.itemSaveDatas[3].level = kMax; },
       [](PDM& p) { p.itemSaveDatas[3].level = PDM::kMaxArsenalLevel; }},
      {"itemSaveDatas[0].itemCount", [&](PDM& p) { p.itemSaveDatas[0].itemCount = kMax; },
       [](PDM& p) { p.itemSaveDatas[0].itemCount = PDM::kMaxCurrency; }},
      {"ultimateDatas[0].count", [&](PDM& p) { p.ultimateDatas[0].count = kMax; },
       [](PDM& p) { p.ultimateDatas[0].count = PDM::kMaxUltimates; }},
      {"ultimateDatas[0].cooldown", [&](PDM& p) { p.ultimateDatas[0].cooldown = nan; },
       [](PDM& p) { p.ultimateDatas[0].cooldown = 0.0f; }},
      {"newItems[1].itemLevel", [&](PDM& p) { p.newItems[1].itemLevel = kMin; },
       [](PDM& p) { p.newItems[1].itemLevel = 0; }},
      {"gridDatas[0].level", [&](PDM& p) { p.gridDatas[0].level = kMax; },
       [](PDM& p) { p.gridDatas[0].level = PDM::kMaxItemLevel; }},
      {"gridDatas[1]",
       [&](PDM& p) {
         // An entry with an impossible grid address is dropped whole rather than moved to a valid
         // cell, so the mended function has nothing to do and the base record is expected.
         p.gridDatas.push_back({ItemID::saw, kMin, 1, 0});
       },
       [](PDM&) {}},
      {"gridCellsDatas[2]",
       [&](PDM& p) {
         // Dropped in the same way; here one coordinate is acceptable and the other is not, which
         // is enough to lose the entry.
         p.gridCellsDatas.push_back({3, kMax, false});
       },
       [](PDM&) {}},
      {"levelStatsData.glockClipCount", [&](PDM& p) { p.levelStatsData.glockClipCount = kMax; },
       [](PDM& p) { p.levelStatsData.glockClipCount = PDM::kMaxStatCount; }},
      {"levelStatsData.damage", [&](PDM& p) { p.levelStatsData.damage = inf; },
       [](PDM& p) { p.levelStatsData.damage = PDM::kMaxStat; }},
      {"levelStatsData.axeSpeed", [&](PDM& p) { p.levelStatsData.axeSpeed = nan; },
       [](PDM& p) { p.levelStatsData.axeSpeed = 0.0f; }},
  };
  const PDM base = Populated();  // once: its random numbers differ from call to call
  for (const Case& c : cases) {
    PDM bad = base;
    c.bad(bad);
    Store::Data() = bad;
    Store::Save();
    // Capturing starts after Save, so the single line counted below comes from Load.
    af::log::Capture log;
    Store::Load();
    PDM expected = base;
    c.mended(expected);
    EXPECT_TRUE(Same(Store::Data(), expected)) << c.name;
    ASSERT_EQ(log.lines().size(), 1u) << c.name;
    // The space after the name matters: without it, a warning about expLevel would also satisfy
    // the cases for exp.
    EXPECT_EQ(log.lines()[0].rfind(std::string("The save holds ") + c.name + " ", 0), 0u)
        << log.lines()[0];
  }

  // Every value at once: still one line, the first few named and the rest counted.
  PDM bad = base;
  // Several cases write the same field and the last one wins, so exp ends as minus infinity and
  // coins as the lowest int. Far more fields stay bad than one line names, which brings out the
  // closing count.
  for (const Case& c : cases) c.bad(bad);
  Store::Data() = bad;
  Store::Save();
  af::log::Capture log;
  Store::Load();
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.Contains(" more: values the game cannot use were brought into range"))
      << log.lines()[0];

  // A record in range is left alone, without a line.
  Store::Data() = base;
  // The counter-check: without it, a Load that warned about every record would still pass the
  // cases above.
  Store::Save();
  af::log::Capture quiet;
  Store::Load();
  EXPECT_TRUE(Same(Store::Data(), base));
  EXPECT_TRUE(quiet.lines().empty());
}

TEST_F(PlayerSaveFile, TheCurrentLevelChoosesTheLevelAndTheTheme) {
  const PM_Info* pm = ContentLibrary::Current().catalog();
  ASSERT_NE(pm, nullptr);
  for (int level : {0, 3, 13, 27}) {
    // Setting the level in memory is enough, with no Save, because the functions under test read
    // the store's current record.
    Store::Data().level = level;
    EXPECT_EQ(CurrentLevelInfo(*pm), pm->GetLevelInfo(level)) << level;
    EXPECT_EQ(CurrentLevelTheme(*pm), pm->GetLevelThemeOfLevel(level)) << level;
    // The equality above would also hold if both sides were null, so the level info must be shown
    // to exist as well.
    EXPECT_NE(CurrentLevelInfo(*pm), nullptr) << level;
  }
}

}  // namespace
