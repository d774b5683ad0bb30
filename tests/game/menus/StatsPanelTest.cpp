// The level's statistics panel behind the end screens' stats button, played by touch: it shows
// what the scene's counters hold (damage per weapon and per upgrade as bars scaled to the
// largest, rocks, coins, gems, cards, the battle's time), covers the screen under it until
// closed, and a revive or continue carries the level's numbers into the next scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/BulletManager.h"
#include "game/combat/Character_Controller.h"
#include "game/combat/UI_Weapon.h"
#include "game/combat/UI_Weapons.h"
#include "game/combat/WeaponTally.h"
#include "game/common/Tools.h"
#include "game/currencies/UI_CoinManager.h"
#include "game/currencies/UI_GemManager.h"
#include "game/flow/GameManager.h"
#include "game/menus/ReportSections.h"
#include "game/menus/RunStats.h"
#include "game/menus/StatsReport.h"
#include "game/menus/UI_EndLevel_Defeated.h"
#include "game/menus/UI_EndLevel_NoAmmo.h"
#include "game/menus/UI_EndLevel_Victory.h"
#include "game/menus/UI_SettingsMenu.h"
#include "game/menus/UI_StatsPanel.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/progression/UI_Card.h"
#include "game/progression/UI_CardMenu.h"
#include "game/upgrades/UpgradeTally.h"
#include "game/world/LevelSummary.h"
#include "tests/support/LevelFixture.h"

namespace {

using DataManagement::DataManager;
using DataManagement::PDM;

class StatsPanelTest : public af::test::LevelFixture {
 protected:
  PDM& Record() { return DataManager<PDM>::Data(); }
  GameManager& Flow() { return *GameManager::Instance(); }
  UI_StatsPanel& Panel() { return *UI_StatsPanel::Instance(); }

  // A level in progress with this backpack; the battle starts and the finger aims once.
  void StartBattle(std::vector<DataManagement::GridData> grid = {{ItemID::glock, 1, 1, 0}}) {
    PDM& d = Record();
    d.levelStarted = true;
    d.tutorialTapToAimShown = true;
    d.gridDatas = std::move(grid);
    StartToLevel();
    BattleAgain();
  }
  void BattleAgain() {
    Step(20);
    Tap("start");
    Step(60);
    ASSERT_TRUE(Flow().battleStarted);
    Touch(0, {270, 700});
    Touch(2, {270, 700});
  }
  float WeaponDamage(ItemID id) {
    const auto& m = WeaponTally::Instance()->damage;
    const auto it = m.find(id);
    return it == m.end() ? 0.0f : it->second;
  }
  float UpgradeDamage(ItemID id) {
    const auto& m = UpgradeTally::Instance()->damage;
    const auto it = m.find(id);
    return it == m.end() ? 0.0f : it->second;
  }
  void Die() {
    Character_Controller* ch = Character_Controller::Instance();
    while (!Flow().levelEnded) ch->GetDamage(ch->MaxHP * 0.3f);
  }
  void RunDry() {
    for (UI_Weapon* slot : UI_Weapons::Instance()->weapons)
      slot->clipCount = std::min(slot->clipCount, 1);
    ASSERT_TRUE(Until([&] { return Flow().levelEnded; }, 60 * 60)) << "the clips never ran out";
  }
  // The bullets of the ended battle have landed: the tallies hold still.
  void Settle() {
    ASSERT_TRUE(Until([] { return BulletManager::Instance()->bullets.empty(); }));
    Step(30);
  }
  // The row that shows `id`, or null.
  const UI_StatsPanel::Row* RowOf(ItemID id) {
    const UI_StatsPanel& p = Panel();
    size_t w = 0, u = 0;
    for (const UI_StatsPanel::Bar& b : p.bars) {
      const UI_StatsPanel::Row* row = b.weapon ? &p.weaponRows[w++] : &p.upgradeRows[u++];
      if (b.id == id) return row;
    }
    return nullptr;
  }
};

// Every bar's fill is its damage over the largest of all of them, and its number says the same.
void ExpectBarsMatch(const UI_StatsPanel& panel, const std::map<ItemID, float>& weapons,
                     const std::map<ItemID, float>& upgrades) {
  float largest = 0.0f;
  for (const auto& [id, d] : weapons) largest = std::max(largest, d);
  for (const auto& [id, d] : upgrades) largest = std::max(largest, d);
  size_t w = 0, u = 0;
  for (const UI_StatsPanel::Bar& b : panel.bars) {
    const auto& tally = b.weapon ? weapons : upgrades;
    const UI_StatsPanel::Row& row = b.weapon ? panel.weaponRows[w++] : panel.upgradeRows[u++];
    SCOPED_TRACE(static_cast<int>(b.id));
    ASSERT_TRUE(tally.count(b.id)) << "a bar for something that dealt nothing";
    EXPECT_FLOAT_EQ(b.damage, tally.at(b.id));
    EXPECT_TRUE(row.rt->gameObject().activeInHierarchy());
    EXPECT_NEAR(row.fill->fillAmount, tally.at(b.id) / largest, 1e-5f);
    EXPECT_EQ(row.value->text, UI_StatsPanel::Amount(tally.at(b.id)));
    EXPECT_NE(row.icon->sprite, nullptr) << "the item's icon";
  }
  EXPECT_EQ(w + u, weapons.size() + upgrades.size()) << "one bar for each that dealt damage";
  // Weapons come first, each group largest first.
  for (size_t i = 1; i < panel.bars.size(); ++i) {
    const auto& a = panel.bars[i - 1];
    const auto& b = panel.bars[i];
    EXPECT_TRUE(a.weapon > b.weapon || (a.weapon == b.weapon && a.damage >= b.damage));
  }
}

TEST(StatsPanelNumbers, ABarsNumberKeepsToSevenCharacters) {
  struct Case {
    float damage;
    const char* text;
  } cases[] = {{0.0f, "0"},          {50.0f, "50"},
               {2860.4f, "2,860"},   {999999.0f, "999,999"},
               {1234567.0f, "1.2M"}, {56780000.0f, "56.7M"}};
  for (const Case& c : cases) EXPECT_EQ(UI_StatsPanel::Amount(c.damage), c.text) << c.damage;
}

TEST(StatsPanelNumbers, TheBattleClockReadsMinutesAndSeconds) {
  struct Case {
    float seconds;
    const char* text;
  } cases[] = {{0.0f, "0:00"},    {9.99f, "0:09"},    {61.0f, "1:01"},
               {600.0f, "10:00"}, {3725.0f, "62:05"}, {-3.0f, "0:00"}};
  for (const Case& c : cases) EXPECT_EQ(RunStats::Clock(c.seconds), c.text) << c.seconds;
}

TEST_F(StatsPanelTest, AfterAVictoryThePanelShowsWhatTheBattleDidAndClosesAgain) {
  // A pistol with an axe beside it; a level-up's card is taken mid-battle.
  StartBattle({{ItemID::glock, 2, 1, 0}, {ItemID::axe, 3, 2, 1}});
  Key("w");
  ASSERT_TRUE(Until(
      [&] { return WeaponDamage(ItemID::glock) > 0 && UpgradeDamage(ItemID::axe) > 0; }, 60 * 30))
      << "the pistol and the axe never hit anything";
  Key("space");
  UI_CardMenu* menu = UI_CardMenu::Instance();
  ASSERT_TRUE(Until([&] {
    bool ready = menu->menuOpened && menu->_canvasGroup->blocksRaycasts;
    for (UI_Card* c : menu->UI_Cards)
      ready = ready && (!c->gameObject().activeSelf() || c->Button->interactable);
    return ready;
  })) << "no card offer";
  Step();
  ASSERT_EQ(af::Time::timeScale(), 0.0f);
  // The card menu pauses the battle: its clock stands still meanwhile.
  const float before = RunStats::Instance()->battleSeconds;
  Step(30);
  EXPECT_FLOAT_EQ(RunStats::Instance()->battleSeconds, before) << "a pause is not battle time";
  Tap("card/0");
  ASSERT_TRUE(Until([] { return !UI_CardMenu::Instance()->menuOpened; }));
  Step(60);
  UI_GemManager::Instance()->AddGems(30);  // a gem chest's reward arriving

  Key("v");
  const float battle = RunStats::Instance()->battleSeconds;
  EXPECT_GT(battle, 1.0f);
  ASSERT_TRUE(Until([] { return UI_EndLevel_Victory::Instance()->continueReady; }));
  EXPECT_FLOAT_EQ(RunStats::Instance()->battleSeconds, battle) << "the clock stops at the end";
  Settle();
  EXPECT_FALSE(OnScreen("stats/close"));
  Tap("stats");
  ASSERT_TRUE(Panel().shown);
  EXPECT_TRUE(OnScreen("stats/close"));

  ExpectBarsMatch(Panel(), WeaponTally::Instance()->damage, UpgradeTally::Instance()->damage);
  ASSERT_GE(Panel().bars.size(), 2u);
  EXPECT_EQ(Panel().bars[0].id, ItemID::glock);
  EXPECT_TRUE(Panel().bars[0].weapon);
  EXPECT_NE(RowOf(ItemID::axe), nullptr);
  EXPECT_FALSE(WeaponTally::Instance()->damage.count(ItemID::axe))
      << "the axe's chops are the upgrade's, not the pistol's";

  const int rocks = RocksBroken(SummarizeLevel());
  EXPECT_GT(rocks, 0);
  EXPECT_EQ(Panel().rocksText->text, Tools::FormatN0(rocks));
  EXPECT_EQ(Panel().coinsText->text,
            Tools::FormatN0(UI_CoinManager::Instance()->earnedCoinsAtLevel));
  EXPECT_EQ(Panel().gemsText->text, "30");
  EXPECT_EQ(Panel().cardsText->text, "1");
  EXPECT_EQ(Panel().timeText->text, RunStats::Clock(battle));

  // The report says the same.
  const nlohmann::ordered_json s = StatsReport();
  EXPECT_TRUE(s["panelOpen"].get<bool>());
  EXPECT_FLOAT_EQ(s["weaponDamage"]["glock"].get<float>(), WeaponDamage(ItemID::glock));
  EXPECT_FLOAT_EQ(s["upgradeDamage"]["axe"].get<float>(), UpgradeDamage(ItemID::axe));
  EXPECT_EQ(s["rocksBroken"].get<int>(), rocks);
  EXPECT_EQ(s["gemsEarned"].get<int>(), 30);
  EXPECT_EQ(s["cardsTaken"].get<int>(), 1);
  EXPECT_EQ(s["bars"].size(), Panel().bars.size());
  EXPECT_FALSE(s["carried"].get<bool>());

  // The panel covers the screen: a touch on the next-level button under it does nothing.
  const UiElement next = Find("next");
  Touch(0, {next.cx(), next.cy()});
  Touch(2, {next.cx(), next.cy()});
  Step(30);
  EXPECT_EQ(scenes->activeSceneNumber(), 3) << "the level was left through the panel";
  EXPECT_TRUE(Panel().shown);

  Tap("stats/close");
  EXPECT_FALSE(Panel().shown);
  EXPECT_FALSE(OnScreen("stats/close"));
  EXPECT_FALSE(StatsReport()["panelOpen"].get<bool>());
  EXPECT_TRUE(OnScreen("stats")) << "back on the victory screen";
}

TEST_F(StatsPanelTest, AWeaponUltimatesVolleysCountForItsOwnWeapon) {
  // A pistol packed; the shotgun's ultimate fires two-handed volleys while the slot waits.
  StartBattle();
  Key("w");
  ASSERT_TRUE(Until([&] { return WeaponDamage(ItemID::glock) > 0; }, 60 * 30));
  UI_Weapons::Instance()->ActiveteWeaponUltimate(ItemID::shotgun);
  ASSERT_TRUE(Until([&] { return WeaponDamage(ItemID::shotgun) > 0; }, 60 * 6))
      << "the volleys' hits were not the shotgun's";
  Key("v");
  ASSERT_TRUE(Until([] { return UI_EndLevel_Victory::Instance()->shown; }));
  Settle();
  Tap("stats");
  ASSERT_NE(RowOf(ItemID::shotgun), nullptr) << "a bar for the shotgun, though it has no slot";
  ASSERT_NE(RowOf(ItemID::glock), nullptr);
  ExpectBarsMatch(Panel(), WeaponTally::Instance()->damage, UpgradeTally::Instance()->damage);
}

TEST_F(StatsPanelTest, EveryEndScreenHasTheStatsButton) {
  struct Case {
    const char* name;
    std::function<void()> end;
    std::function<bool()> shown;
  };
  const Case cases[] = {
      {"victory", [this] { Key("v"); }, [] { return UI_EndLevel_Victory::Instance()->shown; }},
      {"defeat", [this] { Die(); }, [] { return UI_EndLevel_Defeated::Instance()->shown; }},
      {"no ammunition", [this] { RunDry(); }, [] { return UI_EndLevel_NoAmmo::Instance()->shown; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartBattle();
    EXPECT_FALSE(OnScreen("stats")) << "not before the end";
    c.end();
    ASSERT_TRUE(Until(c.shown));
    Step();
    const UiElement button = Find("stats");
    // Small, inside the screen, and clear of the screen's own buttons.
    EXPECT_LT(button.w, 270.0f);
    EXPECT_GE(button.y, 0.0f);
    EXPECT_LE(button.y + button.h, 960.0f);
    for (const UiElement& e : CollectUiElements()) {
      if (e.kind == "button" && e.name != "stats" && e.w > 0 && e.h > 0) {
        EXPECT_TRUE(e.y + e.h <= button.y || e.y >= button.y + button.h || e.x + e.w <= button.x ||
                    e.x >= button.x + button.w)
            << e.name << " is under the stats button";
      }
    }
    Tap("stats");
    EXPECT_TRUE(Panel().shown);
    EXPECT_TRUE(OnScreen("stats/close"));
    Tap("stats/close");
    EXPECT_FALSE(Panel().shown);
    // Escape closes it too, as the back key of every panel, and opens nothing else.
    Tap("stats");
    ASSERT_TRUE(Panel().shown);
    Key("escape");
    EXPECT_FALSE(Panel().shown);
    EXPECT_FALSE(UI_SettingsMenu::Instance()->opened());
    EXPECT_TRUE(OnScreen("stats")) << "the end screen is there again";
    RestartApp();
    DataManager<PDM>::Clear();
  }
}

TEST_F(StatsPanelTest, ARevivedOrContinuedLevelKeepsCountingFromWhereItStood) {
  struct Case {
    const char* name;
    bool revive;  // else: out of ammunition, continue
  };
  for (const Case c : {Case{"revive", true}, Case{"continue", false}}) {
    SCOPED_TRACE(c.name);
    StartBattle();
    Key("w");
    ASSERT_TRUE(Until([&] { return WeaponDamage(ItemID::glock) > 0; }, 60 * 30));
    Step(60);
    Key("w");
    if (c.revive) {
      Die();
    } else {
      RunDry();
    }
    Settle();
    const RunStats::Numbers first = RunStats::Instance()->Totals();
    const int inFlight = UI_CoinManager::Instance()->coins_in_air;  // credited on leaving
    ASSERT_GT(first.weaponDamage.at(ItemID::glock), 0.0f);
    ASSERT_GT(first.battleSeconds, 0.0f);
    af::Ref<GameManager> old(GameManager::Instance());
    const char* button = c.revive ? "revive" : "continue";
    ASSERT_TRUE(Until([&] { return OnScreen(button); }));
    Tap(button);
    ASSERT_TRUE(Until([&] { return !old && GameManager::Instance(); })) << "no new scene";
    Step(2);

    // The new scene starts from the level's numbers so far, with counters of its own at zero.
    const RunStats& stats = *RunStats::Instance();
    EXPECT_TRUE(stats.resumed);
    EXPECT_EQ(WeaponDamage(ItemID::glock), 0.0f);
    const RunStats::Numbers carried = stats.Totals();
    EXPECT_FLOAT_EQ(carried.weaponDamage.at(ItemID::glock), first.weaponDamage.at(ItemID::glock));
    EXPECT_EQ(carried.rocksBroken, first.rocksBroken);
    EXPECT_EQ(carried.coinsEarned, first.coinsEarned + inFlight);
    EXPECT_FLOAT_EQ(carried.battleSeconds, first.battleSeconds);

    // More battle; the victory's panel adds both scenes up.
    BattleAgain();
    Key("w");
    ASSERT_TRUE(Until([&] { return WeaponDamage(ItemID::glock) > 0; }, 60 * 30));
    Key("v");
    ASSERT_TRUE(Until([] { return UI_EndLevel_Victory::Instance()->shown; }));
    Settle();
    Tap("stats");
    const float both = first.weaponDamage.at(ItemID::glock) + WeaponDamage(ItemID::glock);
    ASSERT_FALSE(Panel().bars.empty());
    EXPECT_FLOAT_EQ(Panel().bars[0].damage, both);
    EXPECT_EQ(Panel().weaponRows[0].value->text, UI_StatsPanel::Amount(both));
    EXPECT_EQ(Panel().rocksText->text,
              Tools::FormatN0(first.rocksBroken + RocksBroken(SummarizeLevel())));
    EXPECT_GT(Panel().numbers.battleSeconds, first.battleSeconds);
    EXPECT_TRUE(StatsReport()["carried"].get<bool>());
    RestartApp();
    DataManager<PDM>::Clear();
  }
}

TEST_F(StatsPanelTest, OnlyTheSameLevelAttemptTakesTheCarriedNumbers) {
  StartBattle();
  Key("w");
  ASSERT_TRUE(Until([&] { return WeaponDamage(ItemID::glock) > 0; }, 60 * 30));
  RunStats::CarryOver();
  // The next level scene belongs to another attempt (as after giving up and playing again).
  Record().tryCount += 1;
  RestartApp();
  StartToLevel();
  EXPECT_FALSE(RunStats::Instance()->resumed);
  EXPECT_TRUE(RunStats::Instance()->Totals().weaponDamage.empty());
  // A scene took it (and dropped it): the one after does not find it either.
  Record().tryCount -= 1;
  RestartApp();
  StartToLevel();
  EXPECT_FALSE(RunStats::Instance()->resumed);
}

TEST_F(StatsPanelTest, ManyBarsShrinkToFitAndNoDamageSaysSo) {
  StartToLevel();
  UI_StatsPanel& panel = Panel();
  panel.Show();
  Step();
  EXPECT_TRUE(panel.bars.empty());
  EXPECT_TRUE(panel.nothingText->gameObject().activeInHierarchy());
  EXPECT_FALSE(panel.weaponsHeader->gameObject().activeInHierarchy());
  EXPECT_FALSE(panel.upgradesHeader->gameObject().activeInHierarchy());
  EXPECT_EQ(panel.timeText->text, "0:00");
  const float small = panel.frame->sizeDelta.y;

  // Every weapon and more upgrade kinds than there are rows.
  auto& weapons = WeaponTally::Instance()->damage;
  auto& upgrades = UpgradeTally::Instance()->damage;
  float d = 10.0f;
  for (ItemID id :
       {ItemID::glock, ItemID::shotgun, ItemID::machinegun, ItemID::uzi, ItemID::crossbow})
    weapons[id] = (d *= 1.7f);
  std::vector<ItemID> kinds = {ItemID::granade, ItemID::axe,      ItemID::drill,
                               ItemID::dagger,  ItemID::dynamite, ItemID::saw,
                               ItemID::pig,     ItemID::clip,     ItemID::magnet};
  for (ItemID id : kinds) upgrades[id] = (d *= 1.3f);
  upgrades[ItemID::magnet] = 1.0f;  // the smallest: no row left for it
  Step();
  EXPECT_FALSE(panel.nothingText->gameObject().activeInHierarchy());
  EXPECT_EQ(panel.bars.size(), panel.weaponRows.size() + panel.upgradeRows.size());
  EXPECT_EQ(RowOf(ItemID::magnet), nullptr);
  std::map<ItemID, float> shown = upgrades;
  shown.erase(ItemID::magnet);
  ExpectBarsMatch(panel, weapons, shown);
  EXPECT_LT(panel.rowScale, 1.0f) << "the rows shrank";
  EXPECT_GT(panel.frame->sizeDelta.y, small);
  // Everything inside the frame, and the frame on the canvas.
  const af::Rect frame = panel.frame->canvasRect();
  EXPECT_GE(frame.min().y, 0.0f);
  EXPECT_LE(frame.max().y, af::Screen::kCanvasHeight);
  std::vector<af::RectTransform*> parts = {panel.title, panel.weaponsHeader, panel.upgradesHeader,
                                           panel.totals, panel.closeButton};
  for (const auto& r : panel.weaponRows) parts.push_back(r.rt);
  for (const auto& r : panel.upgradeRows) parts.push_back(r.rt);
  for (af::RectTransform* part : parts) {
    const af::Rect r = part->canvasRect();
    EXPECT_GE(r.min().y, frame.min().y - 1.0f) << part->gameObject().name;
    if (part != panel.closeButton) {
      EXPECT_GE(r.min().x, frame.min().x) << part->gameObject().name;
      EXPECT_LE(r.max().x, frame.max().x) << part->gameObject().name;
    }
    EXPECT_LE(r.max().y, frame.max().y + 40.0f) << part->gameObject().name;  // the close button
  }
  // A shrunk row keeps its width: its icon under the header's start, its number at the right.
  const UI_StatsPanel::Row& first = panel.weaponRows[0];
  EXPECT_NEAR(first.icon->rectTransform().canvasRect().min().x,
              panel.weaponsHeader->canvasRect().min().x, 1.0f);
  EXPECT_NEAR(first.value->rectTransform().canvasRect().max().x,
              panel.weaponsHeader->canvasRect().max().x, 1.0f);
  EXPECT_LT(first.icon->rectTransform().sizeDelta.y, first.iconSize);
  EXPECT_LE(first.icon->rectTransform().canvasRect().max().x, first.bar->canvasRect().min().x);
  // Rows do not overlap: each one below the one before.
  for (size_t i = 1; i < panel.upgradeRows.size(); ++i)
    EXPECT_LE(panel.upgradeRows[i].rt->canvasRect().max().y,
              panel.upgradeRows[i - 1].rt->canvasRect().min().y + 0.5f);
}

}  // namespace
