/*
 * Adds up a level's statistics across the scenes it was played in. The live counters are read on
 * demand by SceneNumbers, and Totals adds them to what earlier scenes left. CarryOver parks those
 * totals in a function-level static before the scene is left, and the next Awake takes them out
 * again. Only the battle time is accumulated here, frame by frame.
 */
#include "game/menus/RunStats.h"

#include <cmath>
#include <optional>

#include "engine/time/Clock.h"
#include "game/combat/WeaponTally.h"
#include "game/currencies/UI_CoinManager.h"
#include "game/currencies/UI_GemManager.h"
#include "game/flow/GameManager.h"
#include "game/menus/ReportSections.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/progression/UI_CardMenu.h"
#include "game/upgrades/UpgradeTally.h"
#include "game/world/LevelSummary.h"

using DataManagement::DataManager;
using DataManagement::PDM;

namespace {

// What a revive or continue left for the next scene, with the level and attempt count it
// belongs to: a scene of another level or attempt does not take it.
struct Carry {
  int level = 0;
  int tryCount = 0;
  RunStats::Numbers numbers;
};
// A static rather than a member, because it has to outlive the RunStats object that fills it.
std::optional<Carry>& Waiting() {
  static std::optional<Carry> carry;
  return carry;
}

}  // namespace

void RunStats::Numbers::Add(const Numbers& more) {
  // Indexing creates a missing id at zero, so a weapon used in only one of the scenes is still
  // added correctly.
  for (const auto& [id, amount] : more.weaponDamage) weaponDamage[id] += amount;
  for (const auto& [id, amount] : more.upgradeDamage) upgradeDamage[id] += amount;
  rocksBroken += more.rocksBroken;
  coinsEarned += more.coinsEarned;
  gemsEarned += more.gemsEarned;
  cardsTaken += more.cardsTaken;
  battleSeconds += more.battleSeconds;
}

void RunStats::Awake() {
  std::optional<Carry> carry = std::move(Waiting());
  // A moved-from optional still holds a value, so it must be reset. It is emptied whether or not
  // it matches below, which keeps old numbers from reaching a later scene.
  Waiting().reset();
  const PDM& d = DataManager<PDM>::Data();
  // A level in progress that the last scene left for this one.
  if (carry && d.levelStarted && carry->level == d.level && carry->tryCount == d.tryCount) {
    carried = std::move(carry->numbers);
    resumed = true;
  }
}

void RunStats::Update() {
  const GameManager* gm = GameManager::Instance();
  if (gm && gm->battleStarted && !gm->levelEnded) battleSeconds += af::Time::deltaTime();
}

RunStats::Numbers RunStats::SceneNumbers() const {
  Numbers n;
  if (const WeaponTally* w = WeaponTally::Instance()) n.weaponDamage = w->damage;
  if (const UpgradeTally* u = UpgradeTally::Instance()) n.upgradeDamage = u->damage;
  n.rocksBroken = RocksBroken(SummarizeLevel());
  if (const UI_CoinManager* coins = UI_CoinManager::Instance())
    n.coinsEarned = coins->earnedCoinsAtLevel;
  if (const UI_GemManager* gems = UI_GemManager::Instance()) n.gemsEarned = gems->gemsEarned;
  if (const UI_CardMenu* menu = UI_CardMenu::Instance())
    n.cardsTaken = static_cast<int>(menu->cardsTaken.size());
  n.battleSeconds = battleSeconds;
  return n;
}

RunStats::Numbers RunStats::Totals() const {
  Numbers n = carried;
  n.Add(SceneNumbers());
  return n;
}

void RunStats::CarryOver() {
  const RunStats* self = Instance();
  if (!self) return;
  const PDM& d = DataManager<PDM>::Data();
  // Totals, not SceneNumbers, so a second revive still includes the scenes before the first one.
  Waiting() = Carry{d.level, d.tryCount, self->Totals()};
}

std::string RunStats::Clock(float seconds) {
  // Rounds down and clamps at zero: 125.9 becomes 125 whole seconds, then 2 minutes and 5 seconds,
  // written "2:05".
  const int whole = std::max(0, static_cast<int>(std::floor(seconds)));
  const int s = whole % 60;
  return std::to_string(whole / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}
