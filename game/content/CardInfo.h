/*
 * Describes the perk cards: which card a record stands for, how rare it is, what it adds and which
 * items it depends on. Content readers fill a CardInfo through Fields, with the EnumEntries tables
 * giving names to ids and rarities, and other code then reads it through const accessors.
 * CardInfoList refers to the card records and does not copy their data.
 */
#pragma once
// Level-up perk cards: identities, rarities and the card record.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/content/ContentRef.h"
#include "engine/content/Fields.h"
#include "game/content/ItemID.h"

// Numbering starts at 1 with none and skips 14, 17 and 20. Zero is therefore not a named card, so
// a CardID has to be set to none explicitly, as _cardID is, and not left to zero initialisation.
enum class CardID : int32_t {
  none = 1,
  bulletDamage = 2,
  doubleShootChance = 3,
  clipTime = 4,
  grenadeSize = 5,
  grenadeDamage = 6,
  drillSize = 7,
  drillDamage = 8,
  axeRadius = 9,
  axeSpeed = 10,
  axeDamage = 11,
  glockClipCount = 12,
  glockDamage = 13,
  machinegunClipCount = 15,
  machinegunDamage = 16,
  shotgunClipCount = 18,
  shotgunDamage = 19,
  glock_throw_two_granade = 21,
  shotgun_pellet_count = 22,
  machinegun_enemy_damage = 23,
  uzi_chest_damage = 24,
  uziDamage = 25,
  uziClipCount = 26,
  space_1x1 = 27,
  heal = 28,
  dagger_damage = 29,
  saw_speed = 30,
  saw_damage = 31,
  dynamite_damage = 32,
};
constexpr const char* StoredTypeName(CardID) {
  return "CardID";
}

// A card's content file takes its name from its row here: CheckCards expects heal.json for
// CardID::heal. Renaming a row means renaming that file.
inline constexpr af::content::EnumEntry<CardID> kCardIDEntries[] = {
    {"none", CardID::none},
    {"bulletDamage", CardID::bulletDamage},
    {"doubleShootChance", CardID::doubleShootChance},
    {"clipTime", CardID::clipTime},
    {"grenadeSize", CardID::grenadeSize},
    {"grenadeDamage", CardID::grenadeDamage},
    {"drillSize", CardID::drillSize},
    {"drillDamage", CardID::drillDamage},
    {"axeRadius", CardID::axeRadius},
    {"axeSpeed", CardID::axeSpeed},
    {"axeDamage", CardID::axeDamage},
    {"glockClipCount", CardID::glockClipCount},
    {"glockDamage", CardID::glockDamage},
    {"machinegunClipCount", CardID::machinegunClipCount},
    {"machinegunDamage", CardID::machinegunDamage},
    {"shotgunClipCount", CardID::shotgunClipCount},
    {"shotgunDamage", CardID::shotgunDamage},
    {"glock_throw_two_granade", CardID::glock_throw_two_granade},
    {"shotgun_pellet_count", CardID::shotgun_pellet_count},
    {"machinegun_enemy_damage", CardID::machinegun_enemy_damage},
    {"uzi_chest_damage", CardID::uzi_chest_damage},
    {"uziDamage", CardID::uziDamage},
    {"uziClipCount", CardID::uziClipCount},
    {"space_1x1", CardID::space_1x1},
    {"heal", CardID::heal},
    {"dagger_damage", CardID::dagger_damage},
    {"saw_speed", CardID::saw_speed},
    {"saw_damage", CardID::saw_damage},
    {"dynamite_damage", CardID::dynamite_damage},
};
constexpr std::span<const af::content::EnumEntry<CardID>> EnumEntries(CardID) {
  return kCardIDEntries;
}

// The member name is shown on the card.
enum class CardRarity : int32_t { common = 0, rare = 1, epic = 2 };
// Must match the number of rarities, whose values must stay 0 to kCardRarityCount - 1: the content
// check sizes an array by this count and uses the rarity value as its index.
inline constexpr int kCardRarityCount = 3;
inline constexpr af::content::EnumEntry<CardRarity> kCardRarityEntries[] = {
    {"common", CardRarity::common}, {"rare", CardRarity::rare}, {"epic", CardRarity::epic}};
constexpr std::span<const af::content::EnumEntry<CardRarity>> EnumEntries(CardRarity) {
  return kCardRarityEntries;
}

// One perk card (content record, one file per card).
class CardInfo {
 public:
  static constexpr const char* kContentFolder = "cards";

  CardID cardID() const { return _cardID; }
  CardRarity rarity() const { return _rarity; }
  float value() const { return _value; }  // the amount the card adds
  // Items that must be in this level's pool for the card to be offered (none entries ignored).
  const std::vector<ItemID>& requiredItemsID() const { return _requiredItemsID; }
  bool requirePerk() const { return _requirePerk; }  // offered only once unlocked by a perk
  const std::string& title() const { return _title; }
  const std::string& description() const { return _description; }
  const af::content::AssetPath& icon() const { return _icon; }
  const af::content::AssetPath& miniIcon() const { return _miniIcon; }  // optional

  // Stored with the record but not read by the card flow.
  ItemID itemID = ItemID::none;
  int itemLevel = 0;

  void Save() {}  // authoring only

  // Not const, because a visitor receives references it may write through. Code that only inspects
  // a const record has to cast the const away first, as ScanAll does.
  template <class V>
  void Fields(V& v) {
    v("_cardID", _cardID, af::content::kRequired);
    v("_rarity", _rarity, af::content::kRequired);
    v("_value", _value);
    v("_requiredItemsID", _requiredItemsID);
    v("_requirePerk", _requirePerk);
    v("_title", _title, af::content::kRequired);
    v("_description", _description);
    v("_icon", _icon);
    v("_miniIcon", _miniIcon);
    v("_requiredItemID", _requiredItemID);
    v("itemID", itemID);
    v("itemLevel", itemLevel);
  }

 private:
  // A record left at this default is reported by CheckCards, which accepts none neither as a card
  // to offer nor as an id that needs a card.
  CardID _cardID = CardID::none;
  CardRarity _rarity = CardRarity::common;
  float _value = 0.0f;
  // An empty list sets no condition: the offer check then counts the card for any item pool. With
  // several ids, all of them must be in the pool.
  std::vector<ItemID> _requiredItemsID;
  bool _requirePerk = false;
  std::string _title;
  std::string _description;
  af::content::AssetPath _icon;
  af::content::AssetPath _miniIcon;
  ItemID _requiredItemID = ItemID::none;
};

// Every card, in authoring order (content record).
struct CardInfoList {
  static constexpr const char* kContentFolder = "card_lists";
  // CheckCards expects each card here exactly once. A reference can resolve to null, so test get()
  // before using it.
  std::vector<af::content::ContentRef<CardInfo>> allCards;

  template <class V>
  void Fields(V& v) {
    v("allCards", allCards);
  }
};
