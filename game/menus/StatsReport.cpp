/*
 * Turns RunStats' totals into JSON and adds the stats panel's state. The same copy of the numbers
 * feeds both the plain fields and the bars, so the two agree within one report.
 */
#include "game/menus/StatsReport.h"

#include "engine/content/JsonWrite.h"
#include "game/menus/RunStats.h"
#include "game/menus/UI_StatsPanel.h"

namespace {

// Keyed by the item's enum name, in the map's id order.
nlohmann::ordered_json Damage(const std::map<ItemID, float>& damage) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& [id, amount] : damage) out[af::content::EnumName(id)] = amount;
  return out;
}

}  // namespace

nlohmann::ordered_json StatsReport() {
  nlohmann::ordered_json s = nlohmann::ordered_json::object();
  const RunStats* stats = RunStats::Instance();
  if (!stats) return s;
  const RunStats::Numbers n = stats->Totals();
  s["weaponDamage"] = Damage(n.weaponDamage);
  s["upgradeDamage"] = Damage(n.upgradeDamage);
  s["rocksBroken"] = n.rocksBroken;
  s["coinsEarned"] = n.coinsEarned;
  s["gemsEarned"] = n.gemsEarned;
  s["cardsTaken"] = n.cardsTaken;
  s["battleSeconds"] = n.battleSeconds;
  s["battleTime"] = RunStats::Clock(n.battleSeconds);
  // True when an earlier scene's numbers were taken over, even if they were all zero.
  s["carried"] = stats->resumed;
  const UI_StatsPanel* panel = UI_StatsPanel::Instance();
  s["panelOpen"] = panel && panel->shown;
  // The bars as the panel draws them (open or not): weapons first, largest first.
  nlohmann::ordered_json bars = nlohmann::ordered_json::array();
  // The panel's row counts are passed to Bars, so the bars depend on its layout; without a panel
  // the array stays empty.
  if (panel)
    for (const UI_StatsPanel::Bar& b :
         UI_StatsPanel::Bars(n, panel->weaponRows.size(), panel->upgradeRows.size()))
      bars.push_back({{"item", af::content::EnumName(b.id)},
                      {"group", b.weapon ? "weapon" : "upgrade"},
                      {"damage", b.damage},
                      {"fill", b.fill}});
  s["bars"] = bars;
  return s;
}
