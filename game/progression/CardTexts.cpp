#include "game/progression/CardTexts.h"

#include <cmath>
#include <cstdio>

#include "game/combat/Bullet.h"
#include "game/combat/Weapon.h"
#include "game/common/Tools.h"
#include "game/content/CardInfo.h"
#include "game/content/ItemPerkInfo.h"

namespace {

std::string Replace(std::string text, const std::string& effect) {
  static const std::string kKey = "{effect}";
  for (size_t at = text.find(kKey); at != std::string::npos; at = text.find(kKey, at))
    text.replace(at, kKey.size(), effect), at += effect.size();
  return text;
}

std::string Clips(float value) {
  const int n = Tools::RoundToInt(value);
  return std::to_string(n) + (n == 1 ? " more clip" : " more clips");
}

std::string Units(float value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "+%.2f", static_cast<double>(value));
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

}  // namespace

std::string Percent(float fraction) {
  const double pct = static_cast<double>(fraction) * 100.0;
  char buf[32];
  // Tenths only where they matter: 7.5%, but 32% for 32.25%.
  const double tenths = std::round(pct * 10.0) / 10.0;
  if (std::abs(pct) < 10.0 && std::fmod(tenths, 1.0) != 0.0)
    std::snprintf(buf, sizeof buf, "%.1f%%", tenths);
  else
    std::snprintf(buf, sizeof buf, "%.0f%%", std::round(pct));
  return buf;
}

std::string CardEffect(const CardInfo& card) {
  const float v = card.value();
  switch (card.cardID()) {
    case CardID::bulletDamage:
      // Added once when the shot is fired and once more when the bullet starts.
      return Percent((1.0f + v) * (1.0f + v) - 1.0f);
    case CardID::glockDamage:
    case CardID::machinegunDamage:
    case CardID::shotgunDamage:
    case CardID::uziDamage:
      // Counted in the slot's damage when it starts and again at every shot: a slot started
      // after the card gets it twice.
      return Percent((1.0f + v) * (1.0f + v) - 1.0f);
    case CardID::saw_damage:
      return Percent(kSawDamageBonusShare * v);
    case CardID::grenadeSize:
      // Added to the blast radius itself, in world units.
      return Units(v);
    case CardID::glockClipCount:
    case CardID::machinegunClipCount:
    case CardID::shotgunClipCount:
    case CardID::uziClipCount:
      return Clips(v);
    case CardID::heal:
      return Tools::FormatF0(v);
    case CardID::machinegun_enemy_damage:
      return Percent(BulletMachinegun::kEnemyDamageFactor - 1.0f);
    case CardID::shotgun_pellet_count:
      return Percent(Weapon_Shotgun::kPelletPerkFactor - 1.0f);
    case CardID::space_1x1:
    case CardID::none:
    case CardID::glock_throw_two_granade:
    case CardID::uzi_chest_damage:
      return "";
    default:
      // The rest multiply their weapon's number by (1 + value).
      return Percent(v);
  }
}

std::string CardDescription(const CardInfo& card) {
  return Replace(card.description(), CardEffect(card));
}

std::string PerkDescription(ItemID item, const ItemPerkInfo& perk) {
  const float v = perk.value();
  std::string effect;
  switch (perk.itemPerkType()) {
    case ItemPerkType::add_damage:
      effect = Percent(item == ItemID::saw ? kSawDamageBonusShare * v : v);
      break;
    case ItemPerkType::add_clip_count:
      effect = std::to_string(Tools::RoundToInt(v));  // whole clips, as the slot adds them
      break;
    case ItemPerkType::add_size:
      // The grenade's perk widens the blast radius in world units; the pig's adds coins.
      effect = item == ItemID::granade ? Units(v) : Percent(v);
      break;
    default:
      effect = Percent(v);
      break;
  }
  return Replace(perk.description(), effect);
}
