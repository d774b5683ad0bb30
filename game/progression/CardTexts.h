#pragma once
// What a card or a perk says on screen, with its numbers worked out from the value it adds and
// from how the weapons read that value, so a text cannot promise more (or less) than it does.
// Authored descriptions hold "{effect}" where the number goes.
#include <string>

#include "game/content/ItemID.h"

class CardInfo;
class ItemPerkInfo;

// Saws take half of their damage bonuses (cards and perks alike).
inline constexpr float kSawDamageBonusShare = 0.5f;

// "{effect}" replaced; "10%", "2 more clips", "+0.15", "250".
std::string CardDescription(const CardInfo& card);
std::string CardEffect(const CardInfo& card);
// The perk of `item`'s arsenal upgrade.
std::string PerkDescription(ItemID item, const ItemPerkInfo& perk);

// 0.1 -> "10%", 0.075 -> "7.5%", 0.3225 -> "32%": a tenth only below 10%, none when it is 0.
std::string Percent(float fraction);
