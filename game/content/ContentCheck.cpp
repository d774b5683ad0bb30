/*
 * Checks the loaded content library against the rules the game relies on and collects what it
 * finds in two lists, errors and warnings. CheckContent builds a Checker and calls Run, which goes
 * through the records by kind, then walks their fields for template names and asset files, and
 * ends with the scene files. A broken rule does not stop the run, so later checks must cope with
 * values already reported as bad. References that resolve to null are mostly skipped, since they
 * are reported elsewhere. Records are compared by address, so two references match when they lead
 * to the same loaded record.
 */
#include "game/content/ContentCheck.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

#include "engine/audio/Synth.h"
#include "engine/content/Walk.h"
#include "engine/core/Template.h"
#include "game/content/ContentLibrary.h"
#include "game/content/PDM_Defaults.h"
#include "game/content/SceneFiles.h"

namespace {

namespace fs = std::filesystem;
using af::content::AssetPath;
using af::content::ContentRef;
using af::content::EnumName;
using af::content::Problems;

std::string Str(int v) {
  return std::to_string(v);
}
// Builds the path of a list element in the form used by the messages: Idx("$.perks", 2) gives
// "$.perks[2]". Calls can be nested for lists within lists.
std::string Idx(const std::string& path, size_t i) {
  return path + "[" + std::to_string(i) + "]";
}
// A number as a person writes it: 0.25, 60, 1000000, 1e+30 (content numbers are floats: seven
// digits say all they hold).
std::string Num(double v) {
  char buf[32];
  // Seven significant digits hide the noise of widening a float: 0.1f becomes 0.10000000149 as a
  // double and still prints as 0.1. The longest result, such as -1.234567e+308, has 14 characters
  // and fits the buffer.
  std::snprintf(buf, sizeof buf, "%.7g", v);
  return buf;
}

// The sane values of a numeric field: lo..hi, lo itself refused when `aboveLo`. The bounds are
// far wider than any authored value; they keep out the typo, the sign error and the value
// that would overflow or stall the game (1e308 damage, a million-second reload).
struct Bounds {
  double lo, hi;
  bool aboveLo = false;
  const char* unit = "";
};
// Both ends are allowed: From(0, 1) accepts 0 and 1.
constexpr Bounds From(double lo, double hi, const char* unit = "") {
  return {lo, hi, false, unit};
}
// The lower end is refused and the upper one allowed. Used where zero itself makes no sense, such
// as a reload time or a divisor.
constexpr Bounds Above(double lo, double hi, const char* unit = "") {
  return {lo, hi, true, unit};
}

// Level numbers (victories, arsenal levels), amounts (damage, hit points, coins, experience),
// items' sides in cells, playback pitches.
constexpr double kMaxLevelNumber = 1000;
constexpr double kMaxAmount = 1e6;
constexpr double kMaxItemSide = 10;
constexpr double kMaxPitch = 10;

// Keeps references to the library and to both problem lists, so it must not outlive them.
// CheckContent uses it as a temporary for a single run.
class Checker {
 public:
  // Asset paths are resolved against the folder that contains the content root: a root of
  // "data/content" gives "data". With a trailing slash, "data/content/", parent_path would return
  // "data/content" instead.
  Checker(const ContentLibrary& c, Problems& errors, Problems& warnings)
      : c_(c),
        errors_(errors),
        warnings_(warnings),
        assetsRoot_(fs::path(c.root()).parent_path()) {}

  // The steps share no results, so their order decides just the order of the messages. A new check
  // has to be called from here to take effect.
  void Run() {
    CheckItems();
    CheckWeapons();
    CheckItemLists();
    CheckCards();
    CheckLevels();
    CheckThemes();
    CheckCatalog();
    CheckAudio();
    CheckFeatures();
    CheckTemplatesAndFiles();
    CheckSceneFiles(assetsRoot_.string(), errors_);
  }

 private:
  void Error(const std::string& file, const std::string& path, const std::string& message) {
    errors_.Add(file, path, message);
  }
  void Warn(const std::string& file, const std::string& path, const std::string& message) {
    warnings_.Add(file, path, message);
  }
  // Float fields land here too, since float to double is a promotion and is preferred over a
  // conversion to int.
  void InRange(const std::string& file, const std::string& path, double v, Bounds b) {
    InRange(file, path, v, b, Num(v));
  }
  // Integers get their own text because Num keeps seven digits: 12345678 would read 1.234568e+07
  // there, while to_string shows it in full.
  void InRange(const std::string& file, const std::string& path, int v, Bounds b) {
    InRange(file, path, v, b, std::to_string(v));
  }
  void InRange(const std::string& file, const std::string& path, double v, Bounds b,
               const std::string& shown) {
    // The comparisons are negated on purpose: every ordered comparison with NaN is false, so NaN
    // counts as too low and is reported. Written as v < b.lo it would slip through. As an example,
    // 0 against Above(0, 60, "seconds") gives "must be above 0 and at most 60 seconds, is 0".
    const bool low = b.aboveLo ? !(v > b.lo) : !(v >= b.lo);
    if (!low && v <= b.hi) return;
    const std::string unit = *b.unit ? std::string(" ") + b.unit : "";
    Error(file, path,
          (b.aboveLo ? "must be above " + Num(b.lo) + " and at most " + Num(b.hi)
                     : "must be from " + Num(b.lo) + " to " + Num(b.hi)) +
              unit + ", is " + shown);
  }

  // [SECTION] items and weapons

  void CheckItems() {
    // Maps each id to the first file that used it, so that a duplicate can name the other file. It
    // is used again after the loop to find ids without an item.
    std::map<ItemID, std::string> seen;
    for (const auto& l : c_.items()) {
      const ItemData& it = *l.record;
      const char* name = EnumName(it.itemID);
      if (name && l.key != name)
        Error(l.file, "$.itemID",
              std::string("an item's file is named after its id: expected ") + name + ".json");
      // When the id is already present, emplace leaves the map as it was and returns the existing
      // entry, so at->second is the earlier file.
      if (auto [at, fresh] = seen.emplace(it.itemID, l.file); !fresh)
        Error(l.file, "$.itemID", "item id already used by " + at->second);
      const int id = static_cast<int>(it.itemID);
      // The id range fixes the kind: 1 to 100 are weapons, 1001 and up are space items, and ids
      // between them are upgrades with neither flag. Id 1002 without isSpace is an error, and so
      // is id 150 with isWeapon.
      const bool spaceId = id >= 1001, weaponId = id >= 1 && id < 101;
      if (it.isSpace && it.isWeapon)
        Error(l.file, "$.isWeapon", "an item is a space item or a weapon, not both");
      if (it.isSpace != spaceId)
        Error(l.file, "$.isSpace",
              spaceId ? "space item ids (1001 on) need isSpace"
                      : "only space item ids (1001 on) may set isSpace");
      if (it.isWeapon != weaponId)
        Error(l.file, "$.isWeapon",
              weaponId ? "weapon ids (1 to 100) need isWeapon"
                       : "only weapon ids (1 to 100) may set isWeapon");
      if (it.isWeapon && it.weaponInfo.empty())
        Error(l.file, "$.weaponInfo", "a weapon needs its weaponInfo");
      if (!it.isWeapon && !it.weaponInfo.empty())
        Error(l.file, "$.weaponInfo", "only weapons have a weaponInfo");
      InRange(l.file, "$.width", it.width, From(1, kMaxItemSide));
      InRange(l.file, "$.height", it.height, From(1, kMaxItemSide));
      // The sizes are compared first because the loops below index the shape by width and height.
      // If they disagreed, shape(i, j) could be asked for a cell outside the grid.
      if (it.shape.columns() != it.width || it.shape.rows() != it.height) {
        Error(l.file, "$.shape",
              "shape is " + Str(it.shape.columns()) + " by " + Str(it.shape.rows()) +
                  ", width by height is " + Str(it.width) + " by " + Str(it.height));
      } else {
        bool any = false;
        for (int i = 0; i < it.width; ++i)
          for (int j = 0; j < it.height; ++j) any = any || it.shape(i, j);
        if (!any) Error(l.file, "$.shape", "the shape occupies no cell");
      }
      if (it.isSpace && name) {
        // space_A_B: a footprint of A by B cells.
        int a = 0, b = 0;
        // sscanf returns 2 only if both numbers were read, so names of another form skip this
        // rule. For space_1_2 the item must have width 1 and height 2.
        if (std::sscanf(name, "space_%d_%d", &a, &b) == 2 && (it.width != a || it.height != b))
          Error(l.file, "$.width",
                std::string(name) + " needs width " + Str(a) + " and height " + Str(b));
      }
      if (it.text_title.empty()) Error(l.file, "$.text_title", "empty title");
      if (it.iconSprites.empty())
        Error(l.file, "$.iconSprites", "an item needs an icon per item level");
      for (size_t i = 0; i < it.iconSprites.size(); ++i)
        if (it.iconSprites[i].empty()) Error(l.file, Idx("$.iconSprites", i), "names no file");
      if (!it.isSpace && it.perks.empty())
        Error(l.file, "$.perks", "a weapon or upgrade needs its perks: the arsenal upgrades it");
      for (size_t i = 0; i < it.perks.size(); ++i) {
        const ItemPerkInfo& p = it.perks[i];
        const std::string path = Idx("$.perks", i);
        InRange(l.file, path + "._requiredLevel", p.requiredLevel(), From(0, kMaxLevelNumber));
        InRange(l.file, path + "._value", p.value(), From(0, kMaxAmount));
        if (p.itemPerkType() == ItemPerkType::none)
          Error(l.file, path + "._itemPerkType", "a perk needs a kind");
        if (p.itemPerkType() == ItemPerkType::add_cardInfo) {
          // Two separate cases: a reference that names nothing is an error here, while one that
          // names a card but resolves to null passes without a message from this block.
          if (p.cardInfoRef().empty())
            Error(l.file, path + "._cardInfo", "an add_cardInfo perk names the card it unlocks");
          else if (p.cardInfo() && !p.cardInfo()->requirePerk())
            Error(l.file, path + "._cardInfo",
                  "the card is not a perk card (_requirePerk false): unlocking it does nothing");
        }
        // Equal levels are accepted: required levels 2, 2, 5 pass, while 2, 5, 4 report the third
        // perk. Each perk is compared with the one just before it.
        if (i > 0 && p.requiredLevel() < it.perks[i - 1].requiredLevel())
          Error(l.file, path + "._requiredLevel", "perks are listed by rising required level");
      }
    }
    // The reverse direction: every named id except none must have turned up in some item file. The
    // message points at the folder, as there is no file to blame.
    for (const auto& e : af::content::Entries<ItemID>())
      if (e.value != ItemID::none && !seen.count(e.value))
        Error(std::string(ItemData::kContentFolder) + "/", "",
              std::string("no item for ItemID '") + e.name + "'");
  }

  void CheckWeapons() {
    // Collects the weapon records that items point to, so the loop over weapons can spot one that
    // no item reaches. That is a warning, since an unused weapon breaks no rule checked here.
    std::set<const WeaponInfo*> used;
    for (const auto& l : c_.items())
      if (l.record->weaponInfo) used.insert(l.record->weaponInfo.get());
    for (const auto& l : c_.weapons()) {
      const WeaponInfo& w = *l.record;
      InRange(l.file, "$._basicShootingTime", w.basicShootingTime(), Above(0, 60, "seconds"));
      InRange(l.file, "$._basicReloadingTime", w.basicReloadingTime(), Above(0, 60, "seconds"));
      if (w.weapon().empty()) Error(l.file, "$._weapon", "a weapon names the template that fires");
      InRange(l.file, "$._shotCount", w.shotCount(), From(1, 1000));
      InRange(l.file, "$._basicClipCount", w.basicClipCount(), From(1, 100));
      InRange(l.file, "$._basicDamage", w.basicDamage(), Above(0, kMaxAmount));
      InRange(l.file, "$._forceBackValue", w.forceBackValue(), From(0, 100));
      if (!used.count(&w)) Warn(l.file, "", "no item uses this weapon");
    }
  }

  // Every item once, and only items of the expected kind.
  void CheckItemRefs(const std::string& file, const std::string& path,
                     const std::vector<ContentRef<ItemData>>& list, const char* kind,
                     bool (*fits)(const ItemData&), bool needAll) {
    // `fits` may be null, which accepts items of any kind. `needAll` adds the reverse check, that
    // each library item of the fitting kind is in the list; without it, any subset passes.
    std::set<const ItemData*> seen;
    for (size_t i = 0; i < list.size(); ++i) {
      const ItemData* it = list[i].get();
      if (!it) continue;  // dangling, already reported
      if (!seen.insert(it).second)
        Error(file, Idx(path, i), "'" + list[i].key + "' is listed twice");
      if (fits && !fits(*it)) Error(file, Idx(path, i), "'" + list[i].key + "' is not " + kind);
    }
    if (!needAll) return;
    for (const auto& l : c_.items())
      if ((!fits || fits(*l.record)) && !seen.count(l.record.get()))
        Error(file, path, "'" + l.key + "' is missing");
  }

  static bool IsSpace(const ItemData& i) { return i.isSpace; }
  static bool NotSpace(const ItemData& i) { return !i.isSpace; }
  static bool IsWeapon(const ItemData& i) { return i.isWeapon; }
  // Upgrades have no flag of their own: an item that is neither a weapon nor a space item counts
  // as one.
  static bool IsUpgrade(const ItemData& i) { return !i.isWeapon && !i.isSpace; }

  void CheckItemLists() {
    if (c_.itemLists().empty())
      Error(std::string(ItemDataList::kContentFolder) + "/", "",
            "no item list: the player record cannot list the items");
    for (const auto& l : c_.itemLists()) {
      if (l.record->itemDatas.empty()) Error(l.file, "$.itemDatas", "the item list is empty");
      // The full list takes every kind, hence the null predicate. The three lists below split the
      // same items by kind, so a new item must be added here and to exactly one of them.
      CheckItemRefs(l.file, "$.itemDatas", l.record->itemDatas, "an item", nullptr, true);
      // Not read by the game, but kept whole so that they say what they claim to.
      CheckItemRefs(l.file, "$.weaponItemDatas", l.record->weaponItemDatas, "a weapon", IsWeapon,
                    true);
      CheckItemRefs(l.file, "$.upgradeItemDatas", l.record->upgradeItemDatas, "an upgrade",
                    IsUpgrade, true);
      CheckItemRefs(l.file, "$.spaceItemDatas", l.record->spaceItemDatas, "a space item", IsSpace,
                    true);
    }
  }

  // [SECTION] cards

  void CheckCards() {
    std::map<CardID, std::string> seen;
    // Filled from the items before the cards are visited, so that a card with requirePerk can be
    // looked up directly. Any perk that resolves to a card counts, whatever its kind.
    std::set<const CardInfo*> unlockable;
    for (const auto& l : c_.items())
      for (const auto& p : l.record->perks)
        if (p.cardInfo()) unlockable.insert(p.cardInfo());
    for (const auto& l : c_.cards()) {
      const CardInfo& card = *l.record;
      const char* name = EnumName(card.cardID());
      if (name && l.key != name)
        Error(l.file, "$._cardID",
              std::string("a card's file is named after its id: expected ") + name + ".json");
      if (auto [at, fresh] = seen.emplace(card.cardID(), l.file); !fresh)
        Error(l.file, "$._cardID", "card id already used by " + at->second);
      if (card.cardID() == CardID::none)
        Error(l.file, "$._cardID", "a 'none' card would be offered and do nothing");
      if (card.title().empty()) Error(l.file, "$._title", "empty title");
      InRange(l.file, "$._value", card.value(), From(0, kMaxAmount));
      if (card.requirePerk() && !unlockable.count(&card))
        Warn(l.file, "$._requirePerk", "no item perk unlocks this card: it is never offered");
    }
    for (const auto& e : af::content::Entries<CardID>())
      if (e.value != CardID::none && !seen.count(e.value))
        Error(std::string(CardInfo::kContentFolder) + "/", "",
              std::string("no card for CardID '") + e.name + "'");
    // An offer takes two common-or-rare cards and two epic ones. Check the pools a player
    // meets for sure: the first loadout, and every level with its own items.
    std::set<ItemID> loadout(std::begin(kFirstLoadout), std::end(kFirstLoadout));
    CheckOffer("the first loadout", loadout);
    for (const auto& l : c_.levels()) {
      // Levels without customItems are passed over because their packs are not read.
      if (!l.record->customItems) continue;
      // Start and pickable items are merged, and the set drops repeats. A null reference adds
      // nothing, so a dangling one can also lead to a message about too few cards.
      std::set<ItemID> pool;
      for (const auto& r : l.record->startItemsPack)
        if (r) pool.insert(r->itemID);
      for (const auto& r : l.record->pickableItemsPack)
        if (r) pool.insert(r->itemID);
      CheckOffer("the items of " + l.file, pool);
    }

    if (c_.cardLists().empty())
      Error(std::string(CardInfoList::kContentFolder) + "/", "",
            "no card list: cards cannot be offered");
    for (const auto& l : c_.cardLists()) {
      std::set<const CardInfo*> listed;
      for (size_t i = 0; i < l.record->allCards.size(); ++i) {
        const CardInfo* card = l.record->allCards[i].get();
        if (card && !listed.insert(card).second)
          Error(l.file, Idx("$.allCards", i),
                "'" + l.record->allCards[i].key + "' is listed twice");
      }
      // Compares records, not keys: a card is missing if no reference in this list led to it,
      // which includes the case of a misspelled key.
      for (const auto& card : c_.cards())
        if (!listed.count(card.record.get()))
          Error(l.file, "$.allCards", "'" + card.key + "' is missing");
    }
  }

  void CheckOffer(const std::string& what, const std::set<ItemID>& pool) {
    // Indexed by rarity value: 0 common, 1 rare, 2 epic. The sums below depend on that order.
    int count[kCardRarityCount] = {};
    for (const auto& l : c_.cards()) {
      const CardInfo& card = *l.record;
      // Perk cards start locked; the space and heal cards depend on the moment.
      if (card.requirePerk() || card.cardID() == CardID::space_1x1 || card.cardID() == CardID::heal)
        continue;
      // all_of is true for an empty list, so a card without required items fits any pool, as does
      // one that lists just none.
      const bool fits = std::all_of(card.requiredItemsID().begin(), card.requiredItemsID().end(),
                                    [&](ItemID i) { return i == ItemID::none || pool.count(i); });
      if (fits) ++count[static_cast<int>(card.rarity())];
    }
    const std::string folder = std::string(CardInfo::kContentFolder) + "/";
    // Common and rare cards are counted together: one of each is enough, while one common, no rare
    // and five epic cards are reported here and pass the epic rule.
    if (count[0] + count[1] < 2)
      Error(folder, "",
            "an offer needs two common or rare cards; with " + what + " there are " +
                Str(count[0] + count[1]));
    if (count[2] < 2)
      Error(folder, "",
            "an offer needs two epic cards; with " + what + " there are " + Str(count[2]));
  }

  // [SECTION] levels and themes

  void CheckLevels() {
    for (const auto& l : c_.levels()) {
      const LevelInfo& lv = *l.record;
      // The shaft's size bounds its rock count: (6 / space) columns by depth / space rows.
      InRange(l.file, "$.levelCount", lv.levelCount, From(1, 30));
      InRange(l.file, "$.levelDepth", lv.levelDepth, Above(0, 50, "units"));
      // The lower limit keeps the grid small: at a spacing of 0.25 and a depth of 50 there are 6 /
      // 0.25 = 24 columns by 50 / 0.25 = 200 rows.
      InRange(l.file, "$.space", lv.space, From(0.25, 6, "units"));
      InRange(l.file, "$.scale", lv.scale, Above(0, 10));
      InRange(l.file, "$.jitter", lv.jitter, From(0, 1));
      // The hit-point curve divides by start_hp.
      InRange(l.file, "$.start_hp", lv.start_hp, Above(0, kMaxAmount));
      InRange(l.file, "$.end_hp", lv.end_hp, Above(0, kMaxAmount));
      InRange(l.file, "$.bigChest_HP_multiplier", lv.bigChest_HP_multiplier, Above(0, 1000));
      InRange(l.file, "$.boss_hp", lv.boss_hp, Above(0, kMaxAmount));
      InRange(l.file, "$.boss_damage", lv.boss_damage, From(0, kMaxAmount));
      InRange(l.file, "$.plank_hp", lv.plank_hp, Above(0, kMaxAmount));
      InRange(l.file, "$.snail_damage", lv.snail_damage, From(0, kMaxAmount));
      InRange(l.file, "$.boar_damage", lv.boar_damage, From(0, kMaxAmount));
      InRange(l.file, "$.goldCost", lv.goldCost, From(0, kMaxAmount));
      InRange(l.file, "$.goldNoiseScale", lv.goldNoiseScale, From(0, 100));
      InRange(l.file, "$.goldNoiseThreshold", lv.goldNoiseThreshold, From(0, 1));
      InRange(l.file, "$.start_exp_cost", lv.start_exp_cost, From(0, kMaxAmount));
      InRange(l.file, "$.exp_multiplier", lv.exp_multiplier, Above(0, 100));
      InRange(l.file, "$.expNoiseScale", lv.expNoiseScale, From(0, 100));
      InRange(l.file, "$.expNoiseThreshold", lv.expNoiseThreshold, From(0, 1));
      // none_of is true for an empty pack, so a level with customItems and no start items is
      // reported too. References that resolve to null do not count as weapons.
      if (lv.customItems && std::none_of(lv.startItemsPack.begin(), lv.startItemsPack.end(),
                                         [](const auto& r) { return r && r->isWeapon; }))
        Error(l.file, "$.startItemsPack",
              "a level with custom items must offer a weapon at the start");
      if (!lv.customItems && (!lv.startItemsPack.empty() || !lv.pickableItemsPack.empty()))
        Warn(l.file, "$.customItems", "the item packs are read only with customItems set");

      const float top = kShaftTopY;
      // Y decreases downwards. Three levels of depth 10 end at top - 2 * 10 - kBossSpaceHeight,
      // and a single level leaves just the boss space. The max keeps a levelCount of 0 or less,
      // reported above but still processed, from moving the bottom up.
      const float bottom = top - std::max(0, lv.levelCount - 1) * lv.levelDepth - kBossSpaceHeight;
      int bigChests = 0;
      for (size_t i = 0; i < lv.levelItemDatas.size(); ++i) {
        const LevelItemData& d = lv.levelItemDatas[i];
        const std::string path = Idx("$.levelItemDatas", i);
        // Positions exactly on an edge are accepted. The x limits in the message are fixed text,
        // so a change to kShaftHalfWidth has to be repeated there.
        if (d.position.y > top || d.position.y < bottom || std::abs(d.position.x) > kShaftHalfWidth)
          Error(l.file, path + ".position",
                "outside the shaft (x -3..3, y " + std::to_string(bottom) + ".." +
                    std::to_string(top) + ")");
        // The world is the x-y plane; depth only orders the drawing.
        InRange(l.file, path + ".position[2]", d.position.z, From(-10, 10, "units"));
        if (d.itemType == LevelItemType::pickable_chest_big) ++bigChests;
        // A snake needs 1 to 200 segments. Other item types go to the range check, where 0 is
        // fine, and the else keeps a snake with a negative count from being reported twice.
        if (d.itemType == LevelItemType::enemy_snake && d.snakeBodyCount < 1)
          Error(l.file, path + ".snakeBodyCount", "a snake needs at least one body segment");
        else
          InRange(l.file, path + ".snakeBodyCount", d.snakeBodyCount, From(0, 200));
        // The big chest is left out on purpose: a missing reward is not reported for it, and the
        // key is allowed there.
        const bool chest = d.itemType == LevelItemType::pickable_chest ||
                           d.itemType == LevelItemType::pickable_chest_secret;
        if (chest && d.pickableRewardType == PickableRewardType::none)
          Warn(l.file, path + ".pickableRewardType", "a chest without a reward");
        if (chest && d.pickableRewardType == PickableRewardType::key)
          Error(l.file, path + ".pickableRewardType", "the key is the big chest's reward");
      }
      if (bigChests > 1) Error(l.file, "$.levelItemDatas", "a level has at most one big chest");
    }
  }

  void CheckThemes() {
    for (const auto& l : c_.themes()) {
      if (l.record->ColorList.empty())
        Error(l.file, "$.ColorList", "a theme needs at least one section colour");
      InRange(l.file, "$.RockTextureTile", l.record->RockTextureTile, Above(0, 100));
      InRange(l.file, "$.fx_rock_color_multiplier", l.record->fx_rock_color_multiplier,
              From(0, 10));
      if (l.record->enemyBossPrefabs.empty())
        Error(l.file, "$.enemyBossPrefabs", "a theme needs a boss");
      for (size_t i = 0; i < l.record->enemyBossPrefabs.size(); ++i)
        if (l.record->enemyBossPrefabs[i].empty())
          Error(l.file, Idx("$.enemyBossPrefabs", i), "names no boss template");
      // Just a warning, unlike the section colours and boss templates above, which a theme must
      // have.
      if (l.record->backgroundColors.empty())
        Warn(l.file, "$.backgroundColors", "no background colours");
    }
  }

  // [SECTION] the catalog

  void CheckCatalog() {
    const PM_Info* pm = c_.catalog();
    if (!pm) return;  // missing or unreadable: already reported by the loader
    const std::string f = kCatalogFile;
    const int n = static_cast<int>(pm->levelInfos().size());
    const int t = static_cast<int>(pm->levelThemes().size());
    if (n == 0) Error(f, "$._levelInfos", "the catalog needs levels");
    if (t == 0) Error(f, "$._levelThemes", "the catalog needs themes");
    // Once every level was played the levels S..N-2 repeat; themes cycle over 0..T-2.
    const int s = pm->levelInfoLoop_Start();
    // With 10 levels the start may be 0 to 8; a start of 8 repeats level index 8 alone. With a
    // single level no start is valid, so a catalog needs at least two levels to pass.
    if (n > 0 && (s < 0 || s >= n - 1))
      Error(f, "$._levelInfoLoop_Start",
            "must be from 0 to the number of levels minus 2 (" + Str(n - 2) +
                ") so later levels can loop back; it is " + Str(s));
    // With one theme the range 0..T-2 is empty and there would be nothing to cycle through. An
    // empty list was reported above and is excluded here.
    if (t > 0 && t < 2) Error(f, "$._levelThemes", "the theme cycle needs at least 2 themes");
    if (!pm->itemDataList()) Error(f, "$._itemDataList", "the catalog needs its item list");
    // Values below 1 get a message that explains the rule, and the else avoids a second message
    // for the same value.
    if (pm->itemMaxLevel() < 1)
      Error(f, "$._itemMaxLevel", "items must be able to merge at least once");
    else
      InRange(f, "$._itemMaxLevel", pm->itemMaxLevel(), From(1, 100));
    InRange(f, "$._loopHPGrowth", pm->loopHPGrowth(), From(1, 100));
    InRange(f, "$._cellSize", pm->cellSize(), Above(0, 10, "units"));
    // Every object the game instantiates from the catalog has its template named.
    af::content::WalkLeaves(const_cast<PM_Info&>(*pm), [&](const std::string& path, auto& leaf) {
      // The lambda is instantiated for each leaf type, and if constexpr drops the body for all but
      // template references. remove_cvref_t is needed because decltype(leaf) is a reference type
      // and would not match otherwise.
      if constexpr (std::is_same_v<std::remove_cvref_t<decltype(leaf)>, af::TemplateRef>)
        if (leaf.empty()) Error(f, path, "names no template");
    });
    // Extra colours are accepted; only fewer than one per rarity is an error.
    if (static_cast<int>(pm->rarityColors().size()) < kCardRarityCount)
      Error(f, "$._rarityColors", "one colour per card rarity (common, rare, epic) is needed");

    std::set<const LevelInfo*> inCatalog;
    for (const auto& r : pm->levelInfos()) inCatalog.insert(r.get());
    for (const auto& l : c_.levels())
      if (!inCatalog.count(l.record.get())) Warn(l.file, "", "level not listed in the catalog");

    // The three space lists may hold any subset of the space items, hence needAll is false. Of the
    // three, just the first must not be empty.
    CheckItemRefs(f, "$._level1_spaceItemDatas", pm->level1_spaceItemDatas(), "a space item",
                  IsSpace, false);
    CheckItemRefs(f, "$._level2_spaceItemDatas", pm->level2_spaceItemDatas(), "a space item",
                  IsSpace, false);
    CheckItemRefs(f, "$._level3_spaceItemDatas", pm->level3_spaceItemDatas(), "a space item",
                  IsSpace, false);
    if (pm->level1_spaceItemDatas().empty())
      Error(f, "$._level1_spaceItemDatas", "space chests draw from this list; it is empty");
    // Here needAll is true: each weapon and upgrade must appear exactly once, so adding such an
    // item means adding it to this order as well.
    CheckItemRefs(f, "$._itemDataOrder", pm->itemDataOrder(), "a weapon or upgrade", NotSpace,
                  true);

    // Shared by all entries, so an item unlocked at two different levels is found. Null references
    // are skipped before they reach the set.
    std::set<const ItemData*> unlocks;
    const auto& u = pm->newWeaponUnlockInfos();
    for (size_t i = 0; i < u.size(); ++i) {
      const std::string path = Idx("$._newWeaponUnlockInfos", i);
      if (u[i].requiredLevel < 1)
        Error(f, path + ".requiredLevel", "at least one victory per unlock");
      else
        InRange(f, path + ".requiredLevel", u[i].requiredLevel, From(1, kMaxLevelNumber));
      const ItemData* it = u[i].itemData.get();
      if (!it) continue;
      if (it->isSpace)
        Error(f, path + ".itemData",
              "'" + u[i].itemData.key + "' is a space item: it has no record to unlock");
      if (!unlocks.insert(it).second)
        Error(f, path + ".itemData", "'" + u[i].itemData.key + "' is unlocked twice");
    }
  }

  // [SECTION] sounds and features

  void CheckAudio() {
    if (c_.audio().empty())
      Error(std::string(AudioClipsData::kContentFolder) + "/", "", "no sound table");
    // More than one table is only a warning, but the loop below still checks each of them in full.
    if (c_.audio().size() > 1)
      Warn(std::string(AudioClipsData::kContentFolder) + "/", "",
           "only the first sound table is used");
    for (const auto& l : c_.audio()) {
      // Declared inside the loop, so each table is judged by itself: the same id in two tables is
      // not a duplicate, and an id missing from one is not made good by another.
      std::set<AudioType> seen;
      const auto& infos = l.record->audioInfos();
      for (size_t i = 0; i < infos.size(); ++i) {
        const AudioInfo& a = infos[i];
        const std::string path = Idx("$._audioInfos", i);
        if (!seen.insert(a.audioType).second)
          Error(l.file, path + ".audioType",
                std::string("a second entry for '") + EnumName(a.audioType) +
                    "' (only the first is played)");
        InRange(l.file, path + ".volume", a.volume, From(0, 1));
        InRange(l.file, path + ".pitch", a.pitch, Above(0, kMaxPitch));
        InRange(l.file, path + ".minPitch", a.minPitch, Above(0, kMaxPitch));
        InRange(l.file, path + ".maxPitch", a.maxPitch, Above(0, kMaxPitch));
        if (a.minPitch > a.maxPitch) Error(l.file, path + ".minPitch", "above maxPitch");
        // Entries for none may stay without clips; for other ids an empty list is an error, as
        // nothing would be heard.
        if (a.audioType != AudioType::none && a.clips.empty())
          Error(l.file, path + ".clips", "no clips: the sound would be silent");
        for (size_t k = 0; k < a.clips.size(); ++k)
          CheckRecipe(l.file, Idx(path + ".clips", k), a.clips[k]);
      }
      for (const auto& e : af::content::Entries<AudioType>())
        if (!seen.count(e.value))
          Error(l.file, "$._audioInfos", std::string("no entry for AudioType '") + e.name + "'");
    }
  }

  // Applies the same limits to a clip and, through recursion, to its layers. `depth` is 0 for the
  // clip itself and grows by one per nesting step, while the path grows with it, as in
  // "$._audioInfos[3].clips[0].layers[1]".
  void CheckRecipe(const std::string& file, const std::string& path, const af::SoundRecipe& r,
                   int depth = 0) {
    // Clips are synthesised whole: the duration bounds the memory they take.
    InRange(file, path + ".duration", r.duration, Above(0, 60, "seconds"));
    InRange(file, path + ".startHz", r.startHz, From(1, 20000, "Hz"));
    InRange(file, path + ".endHz", r.endHz, From(1, 20000, "Hz"));
    InRange(file, path + ".attack", r.attack, From(0, 60, "seconds"));
    InRange(file, path + ".decay", r.decay, From(0, 60, "seconds"));
    InRange(file, path + ".release", r.release, From(0, 60, "seconds"));
    // The small allowance covers float rounding: three times that add up to the duration on paper
    // can exceed it by a tiny step when summed as floats.
    if (r.attack + r.decay + r.release > r.duration + 1e-4f)
      Error(file, path + ".duration", "shorter than attack + decay + release");
    InRange(file, path + ".sustain", r.sustain, From(0, 1));
    InRange(file, path + ".noise", r.noise, From(0, 1));
    InRange(file, path + ".volume", r.volume, From(0, 1));
    InRange(file, path + ".vibratoDepth", r.vibratoDepth, From(0, 1));
    InRange(file, path + ".vibratoHz", r.vibratoHz, From(0, 100, "Hz"));
    InRange(file, path + ".resonance", r.resonance, From(0.1, 30));
    InRange(file, path + ".delay", r.delay, From(0, 60, "seconds"));
    // The step separates notes, so it is checked only when there are some; a recipe without notes
    // may leave it at 0.
    if (!r.notes.empty()) InRange(file, path + ".noteStep", r.noteStep, Above(0, 60, "seconds"));
    // 48 semitones are four octaves, which is a frequency factor of 16 either way.
    for (size_t i = 0; i < r.notes.size(); ++i)
      if (r.notes[i] < -48 || r.notes[i] > 48)
        Error(file, Idx(path + ".notes", i), "must be -48..48 semitones");
    // At 1000 samples per second, 10000 samples are 10 seconds. Checked at the top only, because
    // that total already includes the layers; a nested recipe would just repeat the message.
    if (depth == 0 && af::SoundSamples(r, 1000) > 10000)
      Error(file, path, "longer than 10 seconds, layers and notes included");
    // Returning here bounds the recursion. The clip is depth 0, so kMaxSoundLayerDepth levels of
    // layers may lie below it, and a recipe at the last level must have none. Depth rises one at a
    // time, so testing for equality is enough.
    if (!r.layers.empty() && depth == af::kMaxSoundLayerDepth) {
      Error(file, path + ".layers",
            "layers nested more than " + std::to_string(af::kMaxSoundLayerDepth) + " deep");
      return;
    }
    for (size_t k = 0; k < r.layers.size(); ++k)
      CheckRecipe(file, Idx(path + ".layers", k), r.layers[k], depth + 1);
  }

  void CheckFeatures() {
    std::map<std::string, std::string> titles;
    for (const auto& l : c_.features()) {
      const NewFeatureInfo& nf = *l.record;
      // Empty titles do not enter the map, so two untitled features give two messages about the
      // title and none about a duplicate.
      if (nf.title.empty())
        Error(l.file, "$.title", "the title is the feature's key in the player record");
      else if (auto [at, fresh] = titles.emplace(nf.title, l.file); !fresh)
        Error(l.file, "$.title", "title already used by " + at->second);
      InRange(l.file, "$.requiredLevel", nf.requiredLevel, From(0, kMaxLevelNumber));
      // Each kind is checked for the one field it depends on. Without a default case, compilers
      // that warn about unhandled enumerators can point here when a kind is added.
      switch (nf.newFeatureType) {
        case NewFeatureType::none:
          Error(l.file, "$.newFeatureType", "a feature needs a kind");
          break;
        case NewFeatureType::card:
          if (nf.cardInfo.empty()) Error(l.file, "$.cardInfo", "a card feature names its card");
          break;
        case NewFeatureType::item:
          if (nf.itemData.empty()) Error(l.file, "$.itemData", "an item feature names its item");
          break;
        case NewFeatureType::tab:
          if (nf.icon.empty()) Error(l.file, "$.icon", "a tab feature shows its icon");
          break;
        case NewFeatureType::perk:
          if (nf.itemPerkInfo.itemPerkType() == ItemPerkType::none)
            Error(l.file, "$.itemPerkInfo", "a perk feature describes its perk");
          break;
      }
    }
    // Having no list matters only if there are features to announce; content without either
    // passes.
    if (c_.featureLists().empty() && !c_.features().empty())
      Error(std::string(NewFeatureInfoList::kContentFolder) + "/", "",
            "no feature list: the features are never announced");
    for (const auto& l : c_.featureLists()) {
      std::set<const NewFeatureInfo*> listed;
      // Null references are ignored by the && before the insert, so a dangling entry is not
      // mistaken for a repeat.
      for (size_t i = 0; i < l.record->newFeatures.size(); ++i)
        if (auto* nf = l.record->newFeatures[i].get(); nf && !listed.insert(nf).second)
          Error(l.file, Idx("$.newFeatures", i), "listed twice");
      for (const auto& nf : c_.features())
        if (!listed.count(nf.record.get()))
          Error(l.file, "$.newFeatures", "'" + nf.key + "' is missing");
    }
  }

  // [SECTION] templates and files

  // Art is drawn alongside the content: a missing file is only an error once its folder has
  // art in it.
  bool FolderHasArt(const fs::path& dir) {
    // Stores false first and corrects it below, so each folder is searched once and later calls
    // return the stored answer. Map iterators stay valid, so `it` can be written to after the
    // search.
    auto [it, fresh] = folderHasArt_.emplace(dir.string(), false);
    if (!fresh) return it->second;
    std::error_code ec;
    // With the error code, a folder that does not exist yields false instead of an exception. The
    // search does not enter subfolders, and the extension must be exactly .svg.
    if (fs::is_directory(dir, ec))
      for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.path().extension() == ".svg") {
          it->second = true;
          break;
        }
    return it->second;
  }

  static bool IsTemplateName(const std::string& name) {
    // The lambda takes unsigned char because isalnum is undefined for negative values, which a
    // plain char can hold for non-ASCII text. An empty name would pass, but Scan handles that case
    // before calling this.
    return std::all_of(name.begin(), name.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '_'; });
  }
  // What a record may leave out: a card's mini icon, a space item's ultimate and slot picture
  // (it has neither) and the perk of a feature that announces something else.
  template <class T>
  static bool MayBeLeftOut(const std::string& path, const T& record) {
    // Matches the end of the path, so the field is found at any depth; the rules below compare
    // with paths counted from the record itself.
    if (path.ends_with("._miniIcon")) return true;
    // if constexpr is required here: isSpace exists in ItemData, and an ordinary if would not
    // compile for the other record types.
    if constexpr (std::is_same_v<T, ItemData>)
      return record.isSpace && (path == "$.ultimateSprite" || path == "$.WeaponCircleObject");
    if constexpr (std::is_same_v<T, NewFeatureInfo>)
      return record.newFeatureType != NewFeatureType::perk && path.starts_with("$.itemPerkInfo.");
    return false;
  }

  template <class T>
  void Scan(const std::string& file, T& record) {
    // Leaves that are neither template references nor asset paths fall through both branches
    // untouched. The test is made on the type at compile time because members such as Resolve or
    // In belong to just one of the two.
    af::content::WalkLeaves(record, [&](const std::string& path, auto& leaf) {
      using L = std::remove_cvref_t<decltype(leaf)>;
      if constexpr (std::is_same_v<L, af::TemplateRef>) {
        if (leaf.empty()) {
          // The catalog's empty templates are reported by its own rule.
          if (!std::is_same_v<T, PM_Info> && !MayBeLeftOut(path, record))
            Error(file, path, "names no template");
        } else if (!IsTemplateName(leaf.name))
          Error(file, path, "odd template name '" + leaf.name + "': letters, digits and _ only");
        else if (!leaf.Resolve())
          Warn(file, path, "no object template named '" + leaf.name + "' is registered yet");
      } else if constexpr (std::is_same_v<L, AssetPath>) {
        if (leaf.empty()) {
          if (!MayBeLeftOut(path, record)) Error(file, path, "names no file");
          return;
        }
        const fs::path full = leaf.In(assetsRoot_.string());
        std::error_code ec;
        // A folder at that path does not count as the file. Any failure to read the file's status
        // also gives false and leads on to the missing-file messages.
        if (fs::is_regular_file(full, ec)) return;
        // If a folder holds a.svg but not b.svg, the reference to b is an error. While the folder
        // has no .svg at all, the same reference is a warning, so adding a first picture can turn
        // several warnings into errors.
        if (FolderHasArt(full.parent_path()))
          Error(file, path, "missing file '" + leaf.path + "'");
        else
          Warn(file, path, "file '" + leaf.path + "' is not drawn yet");
      }
    });
  }

  template <class T>
  void ScanAll(const ContentLibrary::List<T>& list) {
    // The walk visits fields through the records' non-const Fields(); nothing is changed.
    for (const auto& l : list) Scan(l.file, const_cast<T&>(*l.record));
  }

  void CheckTemplatesAndFiles() {
    // The catalog can be null when it failed to load. It is a single record, not a list, so it
    // goes to Scan directly.
    if (c_.catalog()) Scan(kCatalogFile, const_cast<PM_Info&>(*c_.catalog()));
    ScanAll(c_.items());
    ScanAll(c_.weapons());
    ScanAll(c_.levels());
    ScanAll(c_.themes());
    ScanAll(c_.cards());
    ScanAll(c_.features());
    ScanAll(c_.audio());
  }

  const ContentLibrary& c_;
  Problems& errors_;
  Problems& warnings_;
  fs::path assetsRoot_;
  // Keyed by the folder's path text. It lives as long as the Checker, so files added during a run
  // may go unnoticed.
  std::map<std::string, bool> folderHasArt_;
};

}  // namespace

// Adds to both lists without clearing them and returns nothing, so the caller learns the outcome
// from the lists. Whatever they held before the call stays in front of the new problems or is
// merged as Problems::Add defines.
void CheckContent(const ContentLibrary& content, Problems& errors, Problems& warnings) {
  Checker(content, errors, warnings).Run();
}
