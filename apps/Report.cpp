#include "apps/Report.h"

#include <cstdio>
#include <fstream>

#include "engine/content/JsonWrite.h"
#include "engine/scene/SceneManager.h"
#include "game/autoplay/Autoplayer.h"
#include "game/combat/BulletManager.h"
#include "game/combat/Character_Controller.h"
#include "game/combat/UI_Weapon.h"
#include "game/combat/UI_Weapons.h"
#include "game/content/ItemData.h"
#include "game/currencies/UI_CoinManager.h"
#include "game/enemies/EnemyBoss.h"
#include "game/enemies/EnemyManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainAnchor.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/progression/CardInfo.h"
#include "game/progression/ExpManager.h"
#include "game/progression/UI_CardMenu.h"
#include "game/scenes/ReportSections.h"
#include "game/scenes/UiMap.h"
#include "game/upgrades/UpgradeTally.h"
#include "game/world/LevelSummary.h"

namespace af {

namespace {

// Damage dealt and hits per upgrade kind, ultimates fired per item; kinds that did nothing
// are left out.
nlohmann::ordered_json UpgradesReport() {
  nlohmann::ordered_json u;
  nlohmann::ordered_json damage = nlohmann::ordered_json::object();
  nlohmann::ordered_json ultimates = nlohmann::ordered_json::object();
  if (const UpgradeTally* t = UpgradeTally::Instance()) {
    for (const auto& [kind, amount] : t->damage) {
      const auto hits = t->hits.find(kind);
      damage[content::EnumName(kind)] = {{"damage", amount},
                                         {"hits", hits == t->hits.end() ? 0 : hits->second}};
    }
    for (const auto& [item, count] : t->ultimatesFired) ultimates[content::EnumName(item)] = count;
  }
  u["damage"] = damage;
  u["ultimatesFired"] = ultimates;
  return u;
}

nlohmann::ordered_json BattleReport(const LevelSummary& level) {
  nlohmann::ordered_json b;
  const GameManager* gm = GameManager::Instance();
  b["started"] = gm && gm->battleStarted;
  nlohmann::ordered_json shots = nlohmann::ordered_json::array();
  if (const UI_Weapons* w = UI_Weapons::Instance())
    for (const UI_Weapon* slot : w->weapons)
      if (slot && slot->itemData)
        shots.push_back({{"weapon", content::EnumName(slot->itemData->itemID)},
                         {"level", slot->weaponData.level},
                         {"shots", slot->shotsFired},
                         {"clipsLeft", slot->clipCount}});
  b["weapons"] = shots;
  const BulletManager* bm = BulletManager::Instance();
  b["bulletsSpawned"] = bm ? bm->spawned : 0;
  b["bulletsInFlight"] = bm ? static_cast<int>(bm->bullets.size()) : 0;
  b["rocksBroken"] = RocksBroken(level);
  int planks = 0;
  for (const auto& p : level.planks) planks += p.present ? 0 : 1;
  b["planksBroken"] = planks;
  const UI_CoinManager* coins = UI_CoinManager::Instance();
  b["coinsEarned"] = coins ? coins->earnedCoinsAtLevel : 0;
  if (const Character_Controller* ch = Character_Controller::Instance()) {
    b["characterHP"] = ch->currentHP;
    b["characterMaxHP"] = ch->MaxHP;
    b["characterY"] = ch->transform().position().y;
  }
  if (const MainAnchor* a = MainAnchor::Instance()) b["anchorY"] = a->transform().position().y;
  return b;
}

// Spawned, killed and damage dealt to the character per kind; the boss's hit points.
nlohmann::ordered_json EnemiesReport() {
  nlohmann::ordered_json e = nlohmann::ordered_json::object();
  const EnemyManager* m = EnemyManager::Instance();
  if (!m) return e;
  nlohmann::ordered_json kinds = nlohmann::ordered_json::object();
  for (int k = 0; k < kEnemyKindCount; ++k) {
    const auto& s = m->stats[k];
    kinds[EnemyKindName(static_cast<EnemyKind>(k))] = {
        {"spawned", s.spawned}, {"killed", s.killed}, {"damageToCharacter", s.damageDealt}};
  }
  e["kinds"] = kinds;
  e["chestGuards"] = m->chestEnemies.size();
  const EnemyBoss* boss = nullptr;
  for (const af::GameObject* child : m->gameObject().children())
    if (const auto* b = child->GetComponent<EnemyBoss>()) boss = b;
  if (boss)
    e["boss"] = {{"hp", boss->currentHP()},
                 {"maxHP", boss->GetMaxHP()},
                 {"awake", boss->awake},
                 {"dead", boss->isDead()},
                 {"punches", boss->punches}};
  return e;
}

std::vector<std::string> CardNames(const std::vector<const CardInfo*>& cards) {
  std::vector<std::string> out;
  for (const CardInfo* c : cards)
    if (c) out.push_back(content::EnumName(c->cardID()));
  return out;
}

nlohmann::ordered_json ProgressionReport() {
  nlohmann::ordered_json p;
  const auto& d = DataManagement::DataManager<DataManagement::PDM>::Data();
  const ExpManager* exp = ExpManager::Instance();
  p["expGained"] = exp ? exp->expGained : 0.0f;
  p["levelUps"] = exp ? exp->levelUps : 0;
  p["exp"] = d.exp;
  p["expInFlight"] = d.exp_air;
  p["expLevel"] = d.expLevel;
  p["requiredExp"] = exp ? ExpManager::RequiredExp() : 0;
  p["pendingCards"] = d.expNewCardCount;
  const UI_CardMenu* menu = UI_CardMenu::Instance();
  p["cardMenuOpen"] = menu && menu->menuOpened;
  p["offersShown"] = menu ? menu->offersShown : 0;
  p["cardsOffered"] = menu ? CardNames(menu->cardsOffered) : std::vector<std::string>{};
  p["cardsTaken"] = menu ? CardNames(menu->cardsTaken) : std::vector<std::string>{};
  return p;
}

}  // namespace

bool WriteReport(const std::string& path, const ReportInfo& info) {
  nlohmann::ordered_json j;
  const GameManager* gm = GameManager::Instance();
  std::string outcome = "none";
  if (gm)
    outcome = gm->outcome().empty() ? (gm->battleStarted ? "battle" : "backpack") : gm->outcome();
  j["outcome"] = outcome;
  j["frames"] = info.run.frames;
  j["gameSeconds"] = info.run.gameSeconds;
  j["wallSeconds"] = info.run.wallSeconds;
  j["msPerFrame"] = info.run.frames > 0 ? 1000.0 * info.run.wallSeconds / info.run.frames : 0.0;
  nlohmann::ordered_json timings;
  const FrameStats& ft = info.run.frameTimes;
  for (const auto& [name, h] : {std::pair<const char*, const TimeHistogram*>{"update", &ft.update},
                                {"physics", &ft.physics},
                                {"render", &ft.render},
                                {"frame", &ft.total}})
    timings[name] = {{"p50Ms", 1000.0 * h->Percentile(0.5)},
                     {"p99Ms", 1000.0 * h->Percentile(0.99)},
                     {"maxMs", 1000.0 * h->max()}};
  j["timings"] = timings;
  j["seed"] = info.seed;
  j["fps"] = info.fps;
  j["scene"] = SceneManager::Current() ? SceneManager::Current()->activeSceneNumber() : -1;

  const LevelSummary s = SummarizeLevel();
  nlohmann::ordered_json level;
  level["rocks"] = s.rocks;
  level["goldRocks"] = s.goldRocks;
  level["borderTop"] = s.borderTop;
  level["borderBottom"] = s.borderBottom;
  nlohmann::ordered_json planks = nlohmann::ordered_json::array();
  for (const auto& p : s.planks)
    planks.push_back({{"y", p.y}, {"present", p.present}, {"hp", p.hp}});
  level["planks"] = planks;
  if (const MainAnchor* a = MainAnchor::Instance()) {
    level["anchorY"] = a->transform().position().y;
    level["dangerZoneShown"] = a->dangerZoneShown;
  }
  j["level"] = level;
  j["backpack"] = BackpackReport();
  j["battle"] = BattleReport(s);
  j["enemies"] = EnemiesReport();
  j["progression"] = ProgressionReport();
  j["upgrades"] = UpgradesReport();
  nlohmann::ordered_json ui = nlohmann::ordered_json::array();
  for (const UiElement& e : CollectUiElements())
    ui.push_back({{"name", e.name}, {"kind", e.kind}, {"rect", {e.x, e.y, e.w, e.h}}});
  j["ui"] = ui;
  if (info.autoplayer) j["autoplay"] = info.autoplayer->Report();
  j["player"] =
      content::JsonWriter::Write(DataManagement::DataManager<DataManagement::PDM>::Data());

  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) {
    std::fprintf(stderr, "anchorfall: cannot write the report %s\n", path.c_str());
    return false;
  }
  out << j.dump(2) << "\n";
  return static_cast<bool>(out);
}

}  // namespace af
