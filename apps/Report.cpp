/*
 * Turns the state of the running game into one JSON object, either saved as a report or reduced to
 * a digest. BuildReport calls one helper per section, and the helpers read the game's singletons,
 * giving zeros, false values or fewer keys when a manager does not exist. The state is read live,
 * so a call made after the scene's managers are gone yields mostly empty sections. WriteReport
 * saves the whole object, while EndStateDigest drops the parts that differ between equal runs and
 * hashes the rest. The JSON type keeps insertion order, so even moving a key changes the digest.
 */
#include "apps/Report.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "engine/audio/AudioMixer.h"
#include "engine/content/JsonWrite.h"
#include "engine/input/InputRecording.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "game/autoplay/Autoplayer.h"
#include "game/backpack/GridController.h"
#include "game/backpack/Item.h"
#include "game/backpack/NewItemsManager.h"
#include "game/combat/BulletManager.h"
#include "game/combat/Character_Controller.h"
#include "game/combat/UI_Weapon.h"
#include "game/combat/UI_Weapons.h"
#include "game/content/CardInfo.h"
#include "game/content/ItemData.h"
#include "game/currencies/UI_CoinManager.h"
#include "game/enemies/EnemyBoss.h"
#include "game/enemies/EnemyManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainAnchor.h"
#include "game/gamepad/GamepadReport.h"
#include "game/menus/MenuReport.h"
#include "game/menus/NewWeaponUnlockManager.h"
#include "game/menus/ReportSections.h"
#include "game/menus/StatsReport.h"
#include "game/menus/UI_EndLevel_Defeated.h"
#include "game/menus/UI_EndLevel_NoAmmo.h"
#include "game/menus/UI_EndLevel_Victory.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/pickables/Pickable.h"
#include "game/pickables/PickablesManager.h"
#include "game/progression/ExpManager.h"
#include "game/progression/UI_CardMenu.h"
#include "game/scenes/UiMap.h"
#include "game/ultimates/UI_Ultimate.h"
#include "game/ultimates/UI_UltimateManager.h"
#include "game/upgrades/UI_Pigs.h"
#include "game/upgrades/UpgradeTally.h"
#include "game/world/LevelController.h"
#include "game/world/LevelSummary.h"
#include "game/world/Plank.h"

namespace af {

namespace {

// Damage dealt and hits per upgrade kind, ultimates fired per item; kinds that did nothing
// are left out.
nlohmann::ordered_json UpgradesReport() {
  nlohmann::ordered_json u;
  // Made as an object because a default-constructed value is null: with nothing tallied the
  // section prints {} and keeps its type for readers.
  nlohmann::ordered_json damage = nlohmann::ordered_json::object();
  nlohmann::ordered_json ultimates = nlohmann::ordered_json::object();
  if (const UpgradeTally* t = UpgradeTally::Instance()) {
    for (const auto& [kind, amount] : t->damage) {
      // The damage map decides which kinds are listed. A kind with damage but no hits entry shows
      // 0 hits; one found only in the hits map does not appear.
      const auto hits = t->hits.find(kind);
      damage[content::EnumName(kind)] = {{"damage", amount},
                                         {"hits", hits == t->hits.end() ? 0 : hits->second}};
    }
    for (const auto& [item, count] : t->ultimatesFired) ultimates[content::EnumName(item)] = count;
  }
  u["damage"] = damage;
  u["ultimatesFired"] = ultimates;
  // What the piggy banks counted while their slots fired, and what the broken banks scattered.
  nlohmann::ordered_json pigs;
  // Without the singleton the counters are written as zeros, so the keys under `pigs` are present
  // in every report.
  const UI_Pigs* p = UI_Pigs::Instance();
  pigs["coinsCounted"] = p ? p->coinsCounted : 0.0f;
  pigs["banksThrown"] = p ? p->banksThrown : 0;
  pigs["banksBurst"] = p ? p->banksBurst : 0;
  pigs["coinsScattered"] = p ? p->coinsScattered : 0;
  pigs["coinsEarned"] = p ? p->coinsEarned : 0;
  u["pigs"] = pigs;
  return u;
}

// There is no default case, so a compiler can warn when a new Look lacks a name here. The return
// after the switch covers a value outside the enum with an empty string.
const char* LookName(UI_Ultimate::Look look) {
  switch (look) {
    case UI_Ultimate::Look::effect:
      return "effect";
    case UI_Ultimate::Look::ready:
      return "ready";
    case UI_Ultimate::Look::readySecondCharging:
      return "readySecondCharging";
    case UI_Ultimate::Look::empty:
      return "empty";
  }
  return "";
}

// The ultimate panel: each button's charges, recharge and effect time left, and the buffs.
nlohmann::ordered_json UltimatesReport() {
  nlohmann::ordered_json u = nlohmann::ordered_json::object();
  const UI_UltimateManager* m = UI_UltimateManager::Instance();
  nlohmann::ordered_json buttons = nlohmann::ordered_json::array();
  if (m)
    for (const UI_Ultimate* b : m->uI_Ultimates) {
      // Buttons without data are skipped, so a position in the array need not match the position
      // in uI_Ultimates; a reader should match entries by `item`.
      const DataManagement::UltimateData* d = b ? b->ultimateData() : nullptr;
      if (!d) continue;
      buttons.push_back({{"item", content::EnumName(d->itemID)},
                         {"count", d->count},
                         {"ready", d->readyButtonsCount},
                         {"cooldown", d->cooldown},
                         {"active", b->activeCooldown},
                         {"look", LookName(b->look())}});
    }
  u["buttons"] = buttons;
  // Each flag is joined with `m &&`, so a missing manager reads as false and is not dereferenced.
  u["weaponUltimateIsRunning"] = m && m->weaponUltimateIsRunning;
  u["clipUltimateIsActive"] = m && m->clipUltimateIsActive;
  u["damageUltimateIsActive"] = m && m->damageUltimateIsActive;
  u["lifestealUltimateIsActive"] = m && m->lifestealUltimateIsActive;
  u["shieldUltimateIsActive"] = m && m->shieldUltimateIsActive;
  u["doubleShotUltimateIsActive"] = m && m->doubleShotUltimateIsActive;
  u["extraShootingTimeUltimateIsActive"] = m && m->extraShootingTimeUltimateIsActive;
  const UI_Weapons* w = UI_Weapons::Instance();
  u["weaponUltimateVolleys"] = w ? w->ultimateVolleys : 0;
  return u;
}

// Takes the level summary from the caller instead of making its own, so the broken planks counted
// here agree with the plank list in the `level` section.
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
  // The summary keeps broken planks in its list with `present` false: five planks of which two are
  // gone give 2.
  for (const auto& p : level.planks) planks += p.present ? 0 : 1;
  b["planksBroken"] = planks;
  const UI_CoinManager* coins = UI_CoinManager::Instance();
  b["coinsEarned"] = coins ? coins->earnedCoinsAtLevel : 0;
  // Unlike the counters above, these keys are missing altogether when there is no character, so
  // that 0 hit points is not confused with nobody on the field. A reader has to treat them as
  // optional.
  if (const Character_Controller* ch = Character_Controller::Instance()) {
    b["characterHP"] = ch->currentHP;
    b["characterMaxHP"] = ch->MaxHP;
    b["characterY"] = ch->transform().position().y;
  }
  if (const MainAnchor* a = MainAnchor::Instance()) b["anchorY"] = a->transform().position().y;
  return b;
}

// Spawned, killed and damage dealt to the character per kind; the boss's hit points.
nlohmann::ordered_json ChestsReport() {
  nlohmann::ordered_json c = nlohmann::ordered_json::object();
  const PickablesManager* m = PickablesManager::Instance();
  // Without the manager the section is {}, with neither `kinds` nor `pickables`; with it, every
  // kind is listed even when its numbers are zero.
  if (!m) return c;
  // Sums over the chests of one kind that still stand. Opened ones come from the manager's own
  // counters, since a dead pickable is no longer added here.
  struct Tally {
    int present = 0;
    float hp = 0.0f, maxHP = 0.0f;
  };
  Tally tally[kChestKindCount];
  // Leaves out null, dead and not yet initialised pickables, so `hp` and `maxHP` cover the same
  // chests: two with 30 of 50 and 50 of 50 give present 2, hp 80, maxHP 100. KindOf must return a
  // value below kChestKindCount, because it indexes `tally` unchecked.
  auto add = [&](const Pickable* p) {
    if (!p || p->isDead() || !p->inited) return;
    Tally& t = tally[static_cast<int>(PickablesManager::KindOf(*p))];
    t.present += 1;
    t.hp += p->currentHP();
    t.maxHP += p->GetMaxHP();
  };
  for (const auto& p : m->pickables) add(p.get());
  // Planks hold reward pickables of their own, so the manager's list is not enough. `add` does not
  // look for duplicates; the totals hold only while no pickable is in both places.
  if (const LevelController* lc = LevelController::Instance())
    for (const auto& plank : lc->plankList)
      if (plank) add(plank->RewardPickable);
  nlohmann::ordered_json kinds = nlohmann::ordered_json::object();
  for (int k = 0; k < kChestKindCount; ++k)
    kinds[ChestKindName(static_cast<ChestKind>(k))] = {{"present", tally[k].present},
                                                       {"opened", m->opened[k]},
                                                       {"hp", tally[k].hp},
                                                       {"maxHP", tally[k].maxHP}};
  c["kinds"] = kinds;
  nlohmann::ordered_json rewards = nlohmann::ordered_json::object();
  // Starts at 1, so the reward type with value 0 gets no entry.
  for (int k = 1; k < kPickableKindCount; ++k)
    rewards[content::EnumName(static_cast<PickableRewardType>(k))] = {
        {"spawned", m->spawned[k]}, {"collected", m->collected[k]}};
  c["pickables"] = rewards;
  return c;
}

nlohmann::ordered_json EnemiesReport() {
  nlohmann::ordered_json e = nlohmann::ordered_json::object();
  const EnemyManager* m = EnemyManager::Instance();
  if (!m) return e;
  nlohmann::ordered_json kinds = nlohmann::ordered_json::object();
  // The loop index serves both as position in `stats` and as the enum value, so the order of the
  // array must follow EnemyKind.
  for (int k = 0; k < kEnemyKindCount; ++k) {
    const auto& s = m->stats[k];
    kinds[EnemyKindName(static_cast<EnemyKind>(k))] = {
        {"spawned", s.spawned}, {"killed", s.killed}, {"damageToCharacter", s.damageDealt}};
  }
  e["kinds"] = kinds;
  e["chestGuards"] = m->chestEnemies.size();
  const EnemyBoss* boss = nullptr;
  // Looks at the manager's direct children only, and the last boss found wins. Without one, `boss`
  // stays null and the key is left out.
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

// Null entries are dropped, so the names can be fewer than the cards; the order is kept, and a
// card that occurs twice is named twice.
std::vector<std::string> CardNames(const std::vector<const CardInfo*>& cards) {
  std::vector<std::string> out;
  for (const CardInfo* c : cards)
    if (c) out.push_back(content::EnumName(c->cardID()));
  return out;
}

// Mixes two sources: run counters such as `expGained` come from the managers and fall back to
// zero, while `exp`, `expLevel` and `pendingCards` come from the player record and are read even
// when no manager exists.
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
  // Both branches must have the same type; the empty vector makes a missing menu print as []
  // instead of null.
  p["cardsOffered"] = menu ? CardNames(menu->cardsOffered) : std::vector<std::string>{};
  p["cardsTaken"] = menu ? CardNames(menu->cardsTaken) : std::vector<std::string>{};
  return p;
}

// The end-of-level screen on show and what it says.
nlohmann::ordered_json EndingReport() {
  nlohmann::ordered_json e;
  const auto& d = DataManagement::DataManager<DataManagement::PDM>::Data();
  const UI_EndLevel_Victory* victory = UI_EndLevel_Victory::Instance();
  const UI_EndLevel_Defeated* defeat = UI_EndLevel_Defeated::Instance();
  const UI_EndLevel_NoAmmo* noAmmo = UI_EndLevel_NoAmmo::Instance();
  // If more than one screen is marked as shown, victory goes before defeat and defeat before
  // no_ammo.
  std::string screen = "none";
  if (victory && victory->shown)
    screen = "victory";
  else if (defeat && defeat->shown)
    screen = "defeat";
  else if (noAmmo && noAmmo->shown)
    screen = "no_ammo";
  e["screen"] = screen;
  // The name "victory" is given only after the pointer was found non-null, and likewise for the
  // other two, which is why the branches dereference without testing again. Keep the names here
  // and above in step.
  if (screen == "victory") {
    const auto* unlocks = NewWeaponUnlockManager::Instance();
    e["unlockShown"] = unlocks && unlocks->newWeaponUnlockInfo.has_value();
    e["percentText"] = victory->NewWeaponPercentText ? victory->NewWeaponPercentText->text : "";
    e["fill"] = victory->NewImageProgress ? victory->NewImageProgress->fillAmount : 0.0f;
    e["unlocked"] = unlocks && unlocks->newWeaponUnlockInfo && unlocks->openIfWin;
    e["continueReady"] = victory->continueReady;
  } else if (screen == "defeat") {
    e["redGems"] = d.redGems;
    e["revivePrice"] = UI_EndLevel_Defeated::kRevivePrice;
    e["reviveOffered"] = !d.reviveUsed;
    e["reviveAffordable"] = defeat->reviveAffordable;
    e["giveUpReward"] = UI_EndLevel_Defeated::kGiveUpReward;
    e["refusals"] = defeat->refusals;
  } else if (screen == "no_ammo") {
    e["title"] = noAmmo->TitleText ? noAmmo->TitleText->text : "";
    e["earnedCoins"] = noAmmo->earnedCoinsAtLevelText ? noAmmo->earnedCoinsAtLevelText->text : "";
    const UI_CoinManager* coins = UI_CoinManager::Instance();
    e["coinsInFlight"] = coins ? coins->coins_in_air : 0;
  }
  return e;
}

// The weapon this level's victory counts towards, and how far the count is.
nlohmann::ordered_json UnlockReport() {
  nlohmann::ordered_json u;
  const auto& d = DataManagement::DataManager<DataManagement::PDM>::Data();
  const NewWeaponUnlockManager* m = NewWeaponUnlockManager::Instance();
  // Null when the manager, the unlock info or its item is missing. A non-null target therefore
  // implies the other two, which the `requiredLevel` line relies on.
  const ItemData* target =
      m && m->newWeaponUnlockInfo ? m->newWeaponUnlockInfo->itemData.get() : nullptr;
  // A level with no weapon to unlock prints null, so the key is always there. Both sides are
  // wrapped because a string and nullptr have no common type for the conditional.
  u["target"] = target ? nlohmann::ordered_json(content::EnumName(target->itemID))
                       : nlohmann::ordered_json(nullptr);
  u["requiredLevel"] = target ? m->newWeaponUnlockInfo->requiredLevel : 0;
  u["progress"] = d.nextWeaponProgress;
  u["currentPercent"] = m ? m->currentPercent : 0.0f;
  u["nextPercent"] = m ? m->nextPercent : 0.0f;
  u["openIfWin"] = m && m->openIfWin;
  return u;
}

// Builds the complete report in the order in which it is printed. A section added here also enters
// EndStateDigest unless it is erased there, so anything that depends on real time or on the device
// has to be dropped in that function too.
nlohmann::ordered_json BuildReport(const ReportInfo& info) {
  nlohmann::ordered_json j;
  const GameManager* gm = GameManager::Instance();
  // "none" means there is no GameManager. While the manager's own outcome is empty, the run counts
  // as "battle" once the battle has started and as "backpack" before that.
  std::string outcome = "none";
  if (gm)
    outcome = gm->outcome().empty() ? (gm->battleStarted ? "battle" : "backpack") : gm->outcome();
  j["outcome"] = outcome;
  j["frames"] = info.run.frames;
  j["gameSeconds"] = info.run.gameSeconds;
  j["wallSeconds"] = info.run.wallSeconds;
  // A run of no frames gives 0 instead of a division by zero; 600 frames in 3 seconds give 5.
  j["msPerFrame"] = info.run.frames > 0 ? 1000.0 * info.run.wallSeconds / info.run.frames : 0.0;
  nlohmann::ordered_json timings;
  const FrameStats& ft = info.run.frameTimes;
  // The first pair is spelled out to fix the element type of the list, as the braced entries after
  // it cannot be deduced on their own. Times are held in seconds, so 0.016 is reported as 16 ms.
  for (const auto& [name, h] : {std::pair<const char*, const TimeHistogram*>{"update", &ft.update},
                                {"physics", &ft.physics},
                                {"render", &ft.render},
                                {"frame", &ft.total}})
    timings[name] = {{"p50Ms", 1000.0 * h->Percentile(0.5)},
                     {"p99Ms", 1000.0 * h->Percentile(0.99)},
                     {"maxMs", 1000.0 * h->max()}};
  nlohmann::ordered_json hitches = nlohmann::ordered_json::array();
  for (const Hitch& h : ft.hitches)
    hitches.push_back({{"frame", h.frame}, {"ms", 1000.0 * h.seconds}, {"phase", h.phase}});
  timings["hitches"] = hitches;
  timings["hitchCount"] = ft.hitchCount;
  j["timings"] = timings;
  j["seed"] = info.seed;
  j["fps"] = info.fps;
  // -1 stands for no current scene manager.
  j["scene"] = SceneManager::Current() ? SceneManager::Current()->activeSceneNumber() : -1;

  // Taken once and shared with BattleReport below, so both sections describe the same moment.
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
  // `anchorY` and `dangerZoneShown` appear only when the anchor exists.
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
  j["ultimates"] = UltimatesReport();
  j["chests"] = ChestsReport();
  j["menu"] = MenuReport();
  j["ending"] = EndingReport();
  j["unlock"] = UnlockReport();
  j["stats"] = StatsReport();
  j["gamepad"] = GamepadReport();
  // The section is left out when there is no mixer. The cast keeps the fraction of a second: 24000
  // samples at 48000 a second give 0.5, where an integer division would give 0.
  if (const AudioMixer* mixer = AudioMixer::Current()) {
    const AudioMixer::Meter& m = mixer->meter();
    j["audio"] = {{"mixedSeconds", static_cast<double>(m.samples) / mixer->sampleRate()},
                  {"peak", m.peak},
                  {"fullScaleSamples", m.fullScale},
                  {"overFullScaleSamples", m.over},
                  {"limitedSamples", m.limited}};
  }
  nlohmann::ordered_json ui = nlohmann::ordered_json::array();
  for (const UiElement& e : CollectUiElements())
    ui.push_back({{"name", e.name}, {"kind", e.kind}, {"rect", {e.x, e.y, e.w, e.h}}});
  j["ui"] = ui;
  if (info.autoplayer) j["autoplay"] = info.autoplayer->Report();
  // The entire player record is written, so each field of it also counts in the digest.
  j["player"] =
      content::JsonWriter::Write(DataManagement::DataManager<DataManagement::PDM>::Data());
  return j;
}

}  // namespace

// Works on a copy of `info` whose autoplayer is null, so a scripted run and its replay both lack
// the `autoplay` key. Seed, fps and frame count stay in: runs that differ in one of them get
// different digests even if the game ended alike.
std::string EndStateDigest(const ReportInfo& info) {
  ReportInfo plain = info;
  plain.autoplayer = nullptr;
  nlohmann::ordered_json j = BuildReport(plain);
  // Real time passes differently in each run, so these three would change the digest of equal
  // runs. `gameSeconds` is kept.
  for (const char* clock : {"wallSeconds", "msPerFrame", "timings"}) j.erase(clock);
  // A replay plays a controller's touches and keys without the controller itself.
  j.erase("gamepad");
  // A window mixes for the sound card as real time passes, a replay headless may not mix.
  j.erase("audio");
  // Sixteen digits and the terminating zero. Padding keeps the length fixed for small hashes, and
  // the cast matches %llx where uint64_t is an unsigned long.
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(Fnv1a64(j.dump())));
  return hex;
}

bool WriteReport(const std::string& path, const ReportInfo& info) {
  // Built before the file is opened, because opening truncates: an exception while building leaves
  // an older report as it was.
  const nlohmann::ordered_json j = BuildReport(info);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) {
    std::fprintf(stderr, "anchorfall: cannot write the report %s\n", path.c_str());
    return false;
  }
  // JSON has no NaN or infinity, so the library prints such a number as null.
  out << j.dump(2) << "\n";
  out.close();  // a full disk shows only when the last bytes go out
  if (!out) {
    std::fprintf(stderr, "anchorfall: cannot write the report %s: %s\n", path.c_str(),
                 std::strerror(errno));
    return false;
  }
  return true;
}

}  // namespace af
