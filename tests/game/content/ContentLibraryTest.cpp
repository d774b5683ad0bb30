// The shipped content, and broken copies of it: every problem is reported with its file and
// JSON path, and nothing crashes.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Paths.h"
#include "game/content/ContentLibrary.h"
#include "game/templates/GameTemplates.h"
#include "tests/game/content/ContentTestFolder.h"

namespace {

using af::content::Json;

// Joins the reported problems into one text, one problem per line. The tests stream it into their
// failure messages, so a failed check shows what the loader did report, not just that the expected
// entry was absent.
std::string AllProblems(const ContentLibrary& lib) {
  std::string s;
  for (const auto& p : lib.problems().list()) s += p.ToString() + "\n";
  return s;
}

// Loads the real assets folder, not a copy, so a mistake in a shipped file fails here with its
// problem printed. Levels and themes are checked against a minimum and may grow freely, but the
// item count is exact: adding or removing an item means changing the 25 as well.
TEST(ShippedContent, PassesTheCheck) {
  auto lib = ContentLibrary::Load(af::Paths::AssetsPath() + "/content");
  EXPECT_TRUE(lib->problems().empty()) << AllProblems(*lib);
  const PM_Info* pm = lib->catalog();
  // An ASSERT, not an EXPECT, because the lines below dereference pm. The test must stop here when
  // the catalog is null instead of crashing the whole test program.
  ASSERT_NE(pm, nullptr);
  EXPECT_GE(pm->levelInfos().size(), 12u);
  EXPECT_GE(pm->levelThemes().size(), 5u);
  EXPECT_EQ(lib->items().size(), 25u);
  // Every reference of the catalog resolved.
  for (const auto& l : pm->levelInfos()) EXPECT_NE(l.get(), nullptr) << l.key;
  // Walks the enum's own name table instead of a list kept in this test, so an ItemID added
  // without an item record fails here under its name. ItemID::none is skipped because it stands
  // for no item; the line after the loop checks that its lookup gives null.
  for (const auto& e : af::content::Entries<ItemID>()) {
    if (e.value != ItemID::none) {
      EXPECT_NE(pm->GetItemData(e.value), nullptr) << e.name;
    }
  }
  EXPECT_EQ(pm->GetItemData(ItemID::none), nullptr);
  // Follows one item through to its weapon: the item must be found, its weaponInfo reference must
  // be resolved, and the record behind it must carry a real damage value. The two ASSERTs guard
  // the dereferences that follow them.
  const ItemData* glock = pm->GetItemData(ItemID::glock);
  ASSERT_NE(glock, nullptr);
  ASSERT_NE(glock->weaponInfo.get(), nullptr);
  EXPECT_GT(glock->weaponInfo->basicDamage(), 0.0f);
  // Level 0 is the tutorial's level with its own items.
  const LevelInfo* first = pm->GetLevelInfo(0);
  // Guards the two reads below. Level 0 must both set customItems and bring a pack that is not
  // empty, since the flag alone would leave the level without items to start with.
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->customItems);
  EXPECT_FALSE(first->startItemsPack.empty());
}

// Compares each level with the one before it, which is why the loop starts at 1. Starting and
// ending hit points, gold cost and total depth may stay equal from one level to the next but may
// not fall. Within a level the ending hit points must be strictly above the starting ones. A
// failure prints the key of the later level of the pair.
TEST(ShippedContent, LevelsGrowHarderWorldByWorld) {
  auto lib = ContentLibrary::Load(af::Paths::AssetsPath() + "/content");
  const auto& levels = lib->catalog()->levelInfos();
  for (size_t i = 1; i < levels.size(); ++i) {
    EXPECT_GE(levels[i]->start_hp, levels[i - 1]->start_hp) << levels[i].key;
    EXPECT_GE(levels[i]->end_hp, levels[i - 1]->end_hp) << levels[i].key;
    EXPECT_GT(levels[i]->end_hp, levels[i]->start_hp) << levels[i].key;
    EXPECT_GE(levels[i]->goldCost, levels[i - 1]->goldCost) << levels[i].key;
    // Compares the product, not its two factors, so a level may have fewer sections if they are
    // deeper. For example 5 sections of 8 after 4 sections of 10 passes, as both make 40, while 3
    // sections of 12 would fail with 36.
    EXPECT_GE(levels[i]->levelCount * levels[i]->levelDepth,
              levels[i - 1]->levelCount * levels[i - 1]->levelDepth)
        << levels[i].key;
  }
}

// One row of the table below: a single way to damage one file, and the problem that must come out
// of it. The rows fill the fields by position, so a new field belongs at the end with a default,
// or every row has to change. The strings are plain pointers and are not owned, so whatever they
// point to must live until the tests have run.
struct BreakCase {
  const char* label;
  // Named from the content folder, so a scene file is written "../scenes/enemies.json".
  const char* file;
  std::function<void(Json&)> change;  // null: `text` replaces the file
  // Read only when `change` is null. Rows that do have a change pass "" here as a filler.
  const char* text;
  // "$" is the top of the file's JSON, and list positions count from 0. It is empty where the
  // problem belongs to the file or folder as a whole, such as text that cannot be parsed.
  const char* path;
  // Usually a fragment of the full text. "must be from 0" is enough for one row, while others also
  // give the upper limit and the value found.
  const char* message;
  // Needed where the name used for editing differs from the name in the report:
  // "../scenes/enemies.json" is reported as "scenes/enemies.json", and having too few epic cards
  // is a problem of "cards/" rather than of the one card that was changed.
  const char* reportedIn = nullptr;  // where the problem is reported, when not in `file`
};

// A failing case is shown by its label.
void PrintTo(const BreakCase& c, std::ostream* os) {
  *os << c.label;
}

// Adds nothing to the gtest base; it exists so that TEST_P has a suite to attach the table to. The
// plain TESTs further down share the suite name but do not use this class.
class BrokenContent : public ::testing::TestWithParam<BreakCase> {};

// A value inside `depth` nested lists.
const std::string& Deep(int depth) {
  // Keeps the made strings alive for the whole run. A BreakCase stores only the c_str() pointer,
  // and its test runs long after the table was built, so a temporary string would leave that
  // pointer dangling. Map nodes do not move, so adding another depth leaves earlier strings where
  // they are.
  static std::map<int, std::string> made;
  std::string& s = made[depth];
  // An empty string means this depth has not been made yet, as operator[] has just inserted it. In
  // the format string the doubled braces print single ones and the two {} take the brackets: a
  // depth of 2 gives {"_cardID": "heal", "x": [[]]}.
  if (s.empty())
    s = fmt::format(R"({{"_cardID": "heal", "x": {}{}}})", std::string(depth, '['),
                    std::string(depth, ']'));
  return s;
}

// Runs once for each row: make a fresh copy of the content, damage one file, load the copy and
// look for the expected problem. Other problems may be reported next to it without failing the
// row, since one bad value can upset several checks. To see them all, look at the failure message,
// which lists everything that was reported.
TEST_P(BrokenContent, IsReportedWithFileAndPath) {
  const BreakCase& c = GetParam();
  // The templates a running game has, as `content check` registers them.
  RegisterGameTemplates();
  // Declared before the library, so it is destroyed after it: the files stay on disk for as long
  // as the library exists.
  af::test::ContentTestFolder folder;
  // A std::function built from nullptr is empty and tests as false, which selects the rows that
  // replace the whole file with their text.
  if (c.change)
    folder.Edit(c.file, c.change);
  else
    folder.WriteText(c.file, c.text);
  auto lib = ContentLibrary::Load(folder.root());
  // Looks under `reportedIn` when the row sets it and under the edited file otherwise.
  EXPECT_TRUE(lib->problems().Contains(c.reportedIn ? c.reportedIn : c.file, c.path, c.message))
      << c.label << "; reported:\n"
      << AllProblems(*lib);
}

// Most rows change the parsed JSON. The rows with raw text need what that route cannot produce:
// broken syntax, a key given twice, a number beyond a double such as 1e400, very deep nesting, a
// file that does not exist yet, or a top level that is not an object. Indexes such as perks[1],
// _audioInfos[7] or _levelInfos[12] count positions in the shipped files, so reordering or
// extending those lists means updating the rows that use them.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenContent,
    ::testing::Values(
        BreakCase{"unknown field", "items/glock.json", [](Json& j) { j["dmage"] = 3; }, "", "$",
                  "unknown field 'dmage'"},
        BreakCase{"missing required field", "weapons/glock.json",
                  [](Json& j) { j.erase("_shotCount"); }, "", "$",
                  "missing required field '_shotCount'"},
        BreakCase{"wrong type", "levels/level_01.json", [](Json& j) { j["levelCount"] = "four"; },
                  "", "$.levelCount", "wrong type"},
        BreakCase{"wrong type deep inside", "items/glock.json",
                  [](Json& j) { j["perks"][1]["_requiredLevel"] = true; }, "",
                  "$.perks[1]._requiredLevel", "wrong type"},
        BreakCase{"unknown enum member", "items/axe.json",
                  [](Json& j) { j["itemClass"] = "upgrade_9"; }, "", "$.itemClass",
                  "unknown enum member 'upgrade_9'"},
        BreakCase{"unknown sound wave", "audio/audio_clips.json",
                  [](Json& j) { j["_audioInfos"][7]["clips"][0]["wave"] = "Beep"; }, "",
                  "$._audioInfos[7].clips[0].wave", "unknown enum member 'Beep'"},
        BreakCase{"dangling level", "catalog.json",
                  [](Json& j) { j["_levelInfos"].push_back("level_99"); }, "", "$._levelInfos[12]",
                  "dangling reference: no record 'level_99' in levels/"},
        BreakCase{"dangling item in a level pack", "levels/level_00.json",
                  [](Json& j) { j["startItemsPack"][1] = "sawblade"; }, "", "$.startItemsPack[1]",
                  "no record 'sawblade' in items/"},
        BreakCase{"dangling card of a perk", "items/shotgun.json",
                  [](Json& j) { j["perks"][1]["_cardInfo"] = "shotgunPellets"; }, "",
                  "$.perks[1]._cardInfo", "in cards/"},
        BreakCase{"not JSON", "cards/heal.json", nullptr, "{\n  \"_cardID\": \"heal\"\n  oops\n}",
                  "", "not valid JSON at line 3"},
        BreakCase{"loop start at the last level", "catalog.json",
                  [](Json& j) { j["_levelInfoLoop_Start"] = 11; }, "", "$._levelInfoLoop_Start",
                  "so later levels can loop back"},
        BreakCase{"negative loop start", "catalog.json",
                  [](Json& j) { j["_levelInfoLoop_Start"] = -1; }, "", "$._levelInfoLoop_Start",
                  "must be from 0"},
        BreakCase{"one theme", "catalog.json",
                  [](Json& j) { j["_levelThemes"] = Json::array({"sandstone"}); }, "",
                  "$._levelThemes", "at least 2 themes"},
        BreakCase{"shape does not match the size", "items/shotgun.json",
                  [](Json& j) { j["width"] = 2; }, "", "$.shape", "shape is 3 by 1"},
        BreakCase{"space item of the wrong size", "items/space_3_1.json",
                  [](Json& j) {
                    // Width, height and shape are turned together, from 3 by 1 to 1 by 3, with
                    // three rows of one cell each. Changing the width alone would make the shape
                    // disagree with the size, which is the fault of another row. Here the item is
                    // consistent in itself and breaks just the rule that ties space_3_1 to its
                    // size.
                    j["width"] = 1;
                    j["height"] = 3;
                    j["shape"] = Json::array({"#", "#", "#"});
                  },
                  "", "$.width", "space_3_1 needs width 3 and height 1"},
        BreakCase{"weapon without weapon info", "items/uzi.json",
                  [](Json& j) { j.erase("weaponInfo"); }, "", "$.weaponInfo",
                  "a weapon needs its weaponInfo"},
        BreakCase{"chest outside the shaft", "levels/level_02.json",
                  [](Json& j) {
                    // Replaces the whole position and puts just the second coordinate far out. The
                    // problem is expected on the position as a unit. The later row that puts 1e30
                    // into the third coordinate expects it on that one element, position[2], as a
                    // plain range error.
                    j["levelItemDatas"][0]["position"] = Json::array({0, -400, 0});
                  },
                  "", "$.levelItemDatas[0].position", "outside the shaft"},
        BreakCase{"rock grid that never ends", "levels/level_03.json",
                  [](Json& j) { j["space"] = 0; }, "", "$.space", "must be from 0.25 to 6 units, is 0"},
        BreakCase{"two entries for one sound", "audio/audio_clips.json",
                  [](Json& j) { j["_audioInfos"][9]["audioType"] = "glock"; }, "",
                  "$._audioInfos[9].audioType", "a second entry for 'glock'"},
        BreakCase{"a sound type without entry", "audio/audio_clips.json",
                  [](Json& j) { j["_audioInfos"].erase(40); }, "", "$._audioInfos",
                  "no entry for AudioType 'saw_impact'"},
        BreakCase{"envelope longer than the sound", "audio/audio_clips.json",
                  [](Json& j) { j["_audioInfos"][2]["clips"][0]["duration"] = 0.01; }, "",
                  "$._audioInfos[2].clips[0].duration", "shorter than attack + decay + release"},
        BreakCase{"a layer before its sound", "audio/audio_clips.json",
                  [](Json& j) { j["_audioInfos"][7]["clips"][0]["layers"][1]["delay"] = -0.1; },
                  "", "$._audioInfos[7].clips[0].layers[1].delay", "must be from 0 to 60 seconds"},
        BreakCase{"unknown noise filter", "audio/audio_clips.json",
                  [](Json& j) { j["_audioInfos"][7]["clips"][0]["filter"] = "Comb"; }, "",
                  "$._audioInfos[7].clips[0].filter", "unknown enum member 'Comb'"},
        BreakCase{"notes without a step", "audio/audio_clips.json",
                  [](Json& j) { j["_audioInfos"][20]["clips"][0]["noteStep"] = 0; }, "",
                  "$._audioInfos[20].clips[0].noteStep", "must be above 0 and at most 60 seconds"},
        BreakCase{"layers nested too deep", "audio/audio_clips.json",
                  [](Json& j) {
                    // Starts from a shipped clip so that the fields at each depth are ones the
                    // file already uses, and the nesting is what the row puts to the test.
                    Json voice = j["_audioInfos"][11]["clips"][0];
                    // Dropped first, so that the innermost voice has no layers and the copies
                    // around it carry only the list added in the loop.
                    voice.erase("layers");
                    Json nest = voice;
                    // Each pass wraps what was built so far in one more voice, working from the
                    // inside out. Four passes give four `layers` lists inside each other, one more
                    // than the 3 allowed. That is why the expected path goes through layers[0]
                    // three times and ends at the fourth `layers`. With three passes the nesting
                    // would be right at the limit.
                    for (int i = 0; i < 4; ++i) {
                      // A copy, so that `voice` stays without layers for the next pass.
                      Json outer = voice;
                      outer["layers"] = Json::array({nest});
                      nest = outer;
                    }
                    // After the loop `nest` holds the outermost voice, which takes the place of
                    // the clip it was made from.
                    j["_audioInfos"][11]["clips"][0] = nest;
                  },
                  "", "$._audioInfos[11].clips[0].layers[0].layers[0].layers[0].layers",
                  "layers nested more than 3 deep"},
        BreakCase{"card file named after another id", "cards/heal.json",
                  [](Json& j) { j["_cardID"] = "bulletDamage"; }, "", "$._cardID",
                  "expected bulletDamage.json"},
        BreakCase{"too few epic cards", "cards/doubleShootChance.json",
                  [](Json& j) { j["_rarity"] = "rare"; }, "", "", "an offer needs two epic cards",
                  "cards/"},
        BreakCase{"missing art", "items/saw.json",
                  [](Json& j) { j["iconSprites"][0] = "art/items/sawblade.svg"; }, "",
                  "$.iconSprites[0]", "missing file 'art/items/sawblade.svg'"},
        BreakCase{"art outside the assets folder", "items/saw.json",
                  [](Json& j) { j["iconSprites"][0] = "../../../etc/hostname"; }, "",
                  "$.iconSprites[0]", "leaves the assets folder"},
        BreakCase{"absolute art path", "themes/sandstone.json",
                  [](Json& j) { j["RockTexture"] = "/etc/hostname"; }, "", "$.RockTexture",
                  "absolute path"},
        // Values out of any sane range, and lists below their minimum.
        BreakCase{"negative shooting time", "weapons/uzi.json",
                  [](Json& j) { j["_basicShootingTime"] = -1; }, "", "$._basicShootingTime",
                  "must be above 0 and at most 60 seconds, is -1"},
        BreakCase{"reload of eleven days", "weapons/glock.json",
                  [](Json& j) { j["_basicReloadingTime"] = 1e6; }, "", "$._basicReloadingTime",
                  "at most 60 seconds, is 1000000"},
        BreakCase{"damage beyond a float", "weapons/shotgun.json",
                  [](Json& j) { j["_basicDamage"] = 1e308; }, "", "$._basicDamage",
                  "number out of range"},
        BreakCase{"huge damage", "weapons/shotgun.json", [](Json& j) { j["_basicDamage"] = 1e30; },
                  "", "$._basicDamage", "must be above 0 and at most 1000000, is 1e+30"},
        BreakCase{"number too large for a double", "weapons/crossbow.json", nullptr,
                  "{\"_shotCount\": 3, \"_basicReloadingTime\": 0.8, \"_basicDamage\": 1e400}", "$._basicDamage",
                  "number '1e400' is too large at line 1"},
        BreakCase{"key given twice", "weapons/crossbow.json", nullptr,
                  "{\"_shotCount\": 3, \"_basicReloadingTime\": 0.8, \"_shotCount\": 30,\n"
                  " \"_basicDamage\": 120}",
                  "$._shotCount", "key '_shotCount' given twice"},
        BreakCase{"negative experience cost", "levels/level_04.json",
                  [](Json& j) { j["start_exp_cost"] = -5; }, "", "$.start_exp_cost",
                  "must be from 0 to 1000000, is -5"},
        BreakCase{"negative experience multiplier", "levels/level_05.json",
                  [](Json& j) { j["exp_multiplier"] = -1.4; }, "", "$.exp_multiplier",
                  "must be above 0"},
        BreakCase{"a boss without hit points", "levels/level_00.json",
                  [](Json& j) { j["boss_hp"] = 0; }, "", "$.boss_hp", "must be above 0"},
        BreakCase{"a level without its boss", "levels/level_02.json",
                  [](Json& j) { j.erase("boss_hp"); }, "", "$", "missing required field 'boss_hp'"},
        BreakCase{"a plank without hit points", "levels/level_06.json",
                  [](Json& j) { j["plank_hp"] = -10; }, "", "$.plank_hp", "must be above 0"},
        BreakCase{"a boss that heals", "levels/level_07.json",
                  [](Json& j) { j["boss_damage"] = -3; }, "", "$.boss_damage",
                  "must be from 0 to 1000000, is -3"},
        BreakCase{"snails that heal", "levels/level_08.json",
                  [](Json& j) { j["snail_damage"] = -1; }, "", "$.snail_damage", "must be from 0"},
        BreakCase{"boars of no number", "levels/level_09.json",
                  [](Json& j) { j["boar_damage"] = "many"; }, "", "$.boar_damage", "wrong type"},
        BreakCase{"boars as a number", "levels/level_10.json",
                  [](Json& j) { j["plankBoars"] = 2; }, "", "$.plankBoars", "wrong type"},
        BreakCase{"hit points that shrink with every loop", "catalog.json",
                  [](Json& j) { j["_loopHPGrowth"] = 0.5; }, "", "$._loopHPGrowth",
                  "must be from 1 to 100, is 0.5"},
        BreakCase{"shaft of a hundred thousand sections", "levels/level_01.json",
                  [](Json& j) { j["levelCount"] = 100000; }, "", "$.levelCount",
                  "must be from 1 to 30, is 100000"},
        BreakCase{"negative perk level", "items/glock.json",
                  [](Json& j) { j["perks"][0]["_requiredLevel"] = -1; }, "",
                  "$.perks[0]._requiredLevel", "must be from 0 to 1000, is -1"},
        BreakCase{"negative feature level", "features/tab_loadout.json",
                  [](Json& j) { j["requiredLevel"] = -3; }, "", "$.requiredLevel",
                  "must be from 0 to 1000, is -3"},
        BreakCase{"item without perks", "items/axe.json",
                  [](Json& j) { j["perks"] = Json::array(); }, "", "$.perks", "needs its perks"},
        BreakCase{"empty weapon list", "item_lists/item_data_list.json",
                  [](Json& j) { j["weaponItemDatas"] = Json::array(); }, "", "$.weaponItemDatas",
                  "'glock' is missing"},
        BreakCase{"upgrade in the weapon list", "item_lists/item_data_list.json",
                  [](Json& j) { j["weaponItemDatas"].push_back("axe"); }, "",
                  "$.weaponItemDatas[5]", "'axe' is not a weapon"},
        BreakCase{"sound without clips", "audio/audio_clips.json",
                  [](Json& j) { j["_audioInfos"][7]["clips"] = Json::array(); }, "",
                  "$._audioInfos[7].clips", "no clips"},
        BreakCase{"sound of a day", "audio/audio_clips.json",
                  [](Json& j) { j["_audioInfos"][3]["clips"][0]["duration"] = 86400; }, "",
                  "$._audioInfos[3].clips[0].duration", "at most 60 seconds, is 86400"},
        BreakCase{"chest far behind the shaft", "levels/level_03.json",
                  [](Json& j) { j["levelItemDatas"][2]["position"][2] = 1e30; }, "",
                  "$.levelItemDatas[2].position[2]", "must be from -10 to 10 units, is 1e+30"},
        BreakCase{"boss without template", "themes/frost.json",
                  [](Json& j) { j["enemyBossPrefabs"][0] = ""; }, "", "$.enemyBossPrefabs[0]",
                  "names no boss template"},
        BreakCase{"catalog template left empty", "catalog.json",
                  [](Json& j) { j["_LevelItemPrefab"] = ""; }, "", "$._LevelItemPrefab",
                  "names no template"},
        BreakCase{"icon that names no file", "items/axe.json",
                  [](Json& j) { j["iconSprites"][0] = ""; }, "", "$.iconSprites[0]",
                  "names no file"},
        BreakCase{"weapon that cannot fire", "weapons/glock.json",
                  [](Json& j) { j.erase("_weapon"); }, "", "$._weapon",
                  "names the template that fires"},
        BreakCase{"feature left out of the list", "feature_lists/new_features.json",
                  [](Json& j) { j["newFeatures"].erase(0); }, "", "$.newFeatures", "is missing"},
        BreakCase{"feature titles are keys", "features/tab_loadout.json",
                  [](Json& j) { j["title"] = "Arsenal"; }, "", "$.title", "title already used"},
        BreakCase{"unlocking a space item", "catalog.json",
                  [](Json& j) { j["_newWeaponUnlockInfos"][0]["itemData"] = "space_1_1"; }, "",
                  "$._newWeaponUnlockInfos[0].itemData", "is a space item"},
        BreakCase{"values nested two hundred thousand deep", "cards/heal.json", nullptr,
                  Deep(200000).c_str(), "", "values nested more than 100 deep"},
        BreakCase{"card without its icon", "cards/heal.json", [](Json& j) { j["_icon"] = ""; },
                  "", "$._icon", "names no file"},
        BreakCase{"item without its picture in the grid", "items/uzi.json",
                  [](Json& j) { j["ItemObject"] = ""; }, "", "$.ItemObject", "names no template"},
        BreakCase{"theme without a snake", "themes/frost.json",
                  [](Json& j) { j["SnakeHeadSprite"] = ""; }, "", "$.SnakeHeadSprite",
                  "names no file"},
        BreakCase{"odd template name", "weapons/glock.json",
                  [](Json& j) { j["_weapon"] = "Weapon Glock/2"; }, "", "$._weapon",
                  "odd template name 'Weapon Glock/2'"},
        // The scene files the level and the menus are built from.
        BreakCase{"a string for a number in a scene", "../scenes/enemies.json",
                  [](Json& j) { j["snail"]["speed"] = "fast"; }, "", "$.snail.speed",
                  "wrong type: expected a number", "scenes/enemies.json"},
        BreakCase{"a crab wider than the world", "../scenes/enemies.json",
                  [](Json& j) { j["crab"]["radius"] = 1.8e19; }, "", "$.crab.radius",
                  "must be from -10000 to 10000, is 1.8e+19", "scenes/enemies.json"},
        BreakCase{"a chest of no size", "../scenes/pickables.json",
                  [](Json& j) { j["chest"]["radius"] = 0; }, "", "$.chest.radius",
                  "a size must be above 0, is 0", "scenes/pickables.json"},
        BreakCase{"unknown key in a scene", "../scenes/battle.json",
                  [](Json& j) { j["charcter"] = Json::object(); }, "", "$",
                  "unknown field 'charcter'", "scenes/battle.json"},
        // Scene files are the one source of their values: nothing may be left out.
        BreakCase{"a key left out of a scene", "../scenes/end_screens.json",
                  [](Json& j) { j["victory"]["panel"].erase("pivot"); }, "", "$.victory.panel",
                  "missing required field 'pivot'", "scenes/end_screens.json"},
        BreakCase{"a scene key renamed", "../scenes/ultimates.json",
                  [](Json& j) {
                    // The value is copied before the old key is erased, since erasing first would
                    // lose it. Afterwards the section has a key nobody knows and lacks one it
                    // needs; this row looks for the second of these, the missing 'loop'.
                    j["flash"]["lop"] = j["flash"]["loop"];
                    j["flash"].erase("loop");
                  },
                  "", "$.flash", "missing required field 'loop'", "scenes/ultimates.json"},
        BreakCase{"a world key left out", "../scenes/level_world.json",
                  [](Json& j) { j["walls"].erase("speed"); }, "", "$.walls",
                  "missing required field 'speed'", "scenes/level_world.json"},
        BreakCase{"a world section left out", "../scenes/level_world.json",
                  [](Json& j) { j.erase("bottomLine"); }, "", "$",
                  "missing required field 'bottomLine'", "scenes/level_world.json"},
        BreakCase{"a world material left out", "../scenes/level_world.json",
                  [](Json& j) { j["materials"].erase("gold"); }, "", "$.materials",
                  "missing required field 'gold'", "scenes/level_world.json"},
        BreakCase{"a scene file nothing reads", "../scenes/enemy.json", nullptr, "{}", "",
                  "no scene reads this file", "scenes/enemy.json"},
        BreakCase{"a scene file that is not an object", "../scenes/level.json", nullptr, "[]",
                  "$", "a scene file holds one object", "scenes/level.json"},
        BreakCase{"a string for a number in the world", "../scenes/level_world.json",
                  [](Json& j) { j["LevelController"]["position"][0] = "a"; }, "",
                  "$.LevelController.position", "expected a list of 3 numbers",
                  "scenes/level_world.json"},
        BreakCase{"an odd rock template", "../scenes/level_world.json",
                  [](Json& j) { j["LevelController"]["RockPrefab"] = "Rok"; }, "",
                  "$.LevelController.RockPrefab", "no object template named 'Rok'",
                  "scenes/level_world.json"},
        BreakCase{"a wall without its picture", "../scenes/level_world.json",
                  [](Json& j) { j["materials"]["wall"]["_BaseMap"] = ""; }, "",
                  "$.materials.wall._BaseMap", "names no art file", "scenes/level_world.json"},
        BreakCase{"a counter with a missing icon", "../scenes/level_hud.json",
                  [](Json& j) { j["coins"]["icon"] = "ui/coins.svg"; }, "", "$.coins.icon",
                  "missing file 'art/ui/coins.svg'", "scenes/level_hud.json"},
        BreakCase{"a counter without an icon", "../scenes/level_hud.json",
                  [](Json& j) { j["gems"]["icon"] = ""; }, "", "$.gems.icon",
                  "names no art file", "scenes/level_hud.json"}),
    [](const auto& info) {
      // Turns the label into a test name, because gtest accepts only letters, digits and
      // underscores there: "not JSON" becomes "not_JSON". Names must be unique within the table,
      // so two labels may not differ in spaces or punctuation alone.
      std::string n = info.param.label;
      // The cast to unsigned char matters for characters outside ASCII: isalnum is undefined for
      // negative values, and a plain char can be negative.
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

// One missing file shows up in two places: in the items folder, because an ItemID has no record,
// and in the item list, because an entry there names a record that does not exist. Neither stops
// the load, so the lookup gives null for the dagger and still finds the axe.
TEST(BrokenContent, AMissingFileIsReportedAndTheRestStillLoads) {
  af::test::ContentTestFolder folder;
  folder.Remove("items/dagger.json");
  auto lib = ContentLibrary::Load(folder.root());
  EXPECT_TRUE(lib->problems().Contains("items/", "", "no item for ItemID 'dagger'"));
  // 16 is the dagger's position in the shipped list, counted from 0. It has to follow when entries
  // before it are added or removed.
  EXPECT_TRUE(lib->problems().Contains("item_lists/item_data_list.json", "$.itemDatas[16]",
                                       "no record 'dagger' in items/"));
  // The lookups below need a catalog, so the test stops here if the missing item has cost the
  // library its catalog.
  ASSERT_NE(lib->catalog(), nullptr);
  EXPECT_EQ(lib->catalog()->GetItemData(ItemID::dagger), nullptr);
  EXPECT_NE(lib->catalog()->GetItemData(ItemID::axe), nullptr);
}

// Removes one list file at a time. With the file gone there is no file or JSON path to point at,
// so the problem is expected on the folder, with an empty path.
TEST(BrokenContent, AMissingListIsReported) {
  const std::pair<const char*, const char*> cases[] = {
      {"feature_lists/new_features.json", "no feature list"},
      {"card_lists/card_info_list.json", "no card list"},
      {"item_lists/item_data_list.json", "no item list"},
  };
  // The folder is made inside the loop, so each case starts from complete content. A shared one
  // would still lack the list removed by the case before.
  for (const auto& [file, message] : cases) {
    af::test::ContentTestFolder folder;
    folder.Remove(file);
    auto lib = ContentLibrary::Load(folder.root());
    // Keeps the text up to and including the first slash. In "item_lists/item_data_list.json" the
    // slash is at index 10, so the first 11 characters remain: "item_lists/".
    const std::string dir = std::string(file).substr(0, std::string(file).find('/') + 1);
    EXPECT_TRUE(lib->problems().Contains(dir, "", message)) << file << "; reported:\n"
                                                            << AllProblems(*lib);
  }
}

// An empty answer from WhyUnplayable means the game can start. This is a weaker demand than having
// no problems at all, as the card row in the next test shows.
TEST(ShippedContent, IsPlayable) {
  auto lib = ContentLibrary::Load(af::Paths::AssetsPath() + "/content");
  EXPECT_EQ(lib->WhyUnplayable(), "");
}

// What the game cannot start without is named; anything less leaves it playable.
TEST(BrokenContent, SaysWhyTheGameCannotStart) {
  // Similar to BreakCase, but a null change removes the file here instead of replacing its text.
  struct Case {
    const char* file;
    std::function<void(Json&)> change;  // null: the file is removed
    // A part of the expected reason. Empty means that the damage is reported at most and the game
    // must still count as playable.
    const char* why;
  };
  // The rows go from the catalog down to what it refers to, then to the scene files. The card with
  // a negative value is the counterexample: an error that does not stop the game. For scene files
  // the reason carries the file, the JSON path and the message joined by colons, and names the
  // file from the assets folder, without the "../" used to edit it.
  const Case cases[] = {
      {"catalog.json", nullptr, "the catalog (catalog.json) could not be read"},
      {"catalog.json", [](Json& j) { j["_levelInfos"] = Json::array(); }, "lists no levels"},
      {"levels/level_03.json", nullptr, "level 'level_03' could not be loaded"},
      {"themes/frost.json", nullptr, "theme 'frost' could not be loaded"},
      {"items/dagger.json", nullptr, "no item for 'dagger'"},
      {"card_lists/card_info_list.json", nullptr, "no card list"},
      {"cards/heal.json", [](Json& j) { j["_value"] = -1; }, ""},
      // A scene built from a broken file would abort or trip the physics.
      {"../scenes/enemies.json", [](Json& j) { j["crab"]["radius"] = "big"; },
       "scenes/enemies.json: $.crab.radius: wrong type"},
      {"../scenes/level_world.json", nullptr, "scenes/level_world.json: file missing"},
      {"../scenes/menu.json", [](Json& j) { j["tabs"][0].erase("arsenal"); },
       "scenes/menu.json: $.tabs[0]: missing required field 'arsenal'"},
  };
  for (const Case& c : cases) {
    // A new copy for each case, so that the damage does not add up and the reason found belongs to
    // this one file.
    af::test::ContentTestFolder folder;
    if (c.change)
      folder.Edit(c.file, c.change);
    else
      folder.Remove(c.file);
    auto lib = ContentLibrary::Load(folder.root());
    const std::string why = lib->WhyUnplayable();
    // An empty expectation needs its own branch. Searching for "" succeeds at position 0 in any
    // string, so the find check would pass even if the game were called unplayable.
    if (*c.why)
      EXPECT_NE(why.find(c.why), std::string::npos) << c.file << ": " << why;
    else
      EXPECT_EQ(why, "") << c.file << ": an error the game survives";
  }
}

// The root does not exist at all. Load must still return a library that can be asked questions:
// the missing catalog is listed as a problem, and the catalog and the item list come back as null.
// Code that uses either one has to allow for that.
TEST(BrokenContent, AnEmptyFolderGivesProblemsNotACrash) {
  auto lib = ContentLibrary::Load("/nonexistent/af/content");
  EXPECT_TRUE(lib->problems().Contains("catalog.json", "", "file missing or unreadable"));
  EXPECT_EQ(lib->catalog(), nullptr);
  EXPECT_EQ(lib->GetItemDataList(), nullptr);
}

}  // namespace
