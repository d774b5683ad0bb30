// Card and perk texts: the numbers come from the values and from how the weapons read them.
#include <gtest/gtest.h>

#include <string>

#include "game/content/CardInfo.h"
#include "game/content/ContentLibrary.h"
#include "game/content/ItemData.h"
#include "game/content/PM_Info.h"
#include "game/progression/CardTexts.h"
#include "tests/game/world/RecordFields.h"

namespace {

CardInfo MakeCard(CardID id, float value, const std::string& text = "{effect}") {
  CardInfo card;
  af::test::SetRecordField(card, "_cardID", id);
  af::test::SetRecordField(card, "_value", value);
  af::test::SetRecordField(card, "_description", text);
  return card;
}

TEST(CardTextsTest, TheEffectIsWhatTheWeaponsReallyGain) {
  const struct {
    CardID id;
    float value;
    const char* effect;
  } cases[] = {
      {CardID::saw_damage, 0.2f, "10%"},     // saws take half of a damage bonus
      {CardID::bulletDamage, 0.15f, "32%"},  // counted at the shot and again in the bullet
      {CardID::glockDamage, 0.2f, "44%"},    // in the slot's damage and again at the shot
      {CardID::machinegunDamage, 0.2f, "44%"},
      {CardID::shotgunDamage, 0.1f, "21%"},
      {CardID::uziDamage, 0.25f, "56%"},
      {CardID::grenadeSize, 0.15f, "+0.15"},  // world units of blast radius
      {CardID::glockClipCount, 1.0f, "1 more clip"},
      {CardID::uziClipCount, 2.5f, "2 more clips"},  // halves to even, as the card adds
      {CardID::shotgunClipCount, 1.5f, "2 more clips"},
      {CardID::machinegun_enemy_damage, 0.0f, "50%"},
      {CardID::shotgun_pellet_count, 0.0f, "40%"},
      {CardID::axeSpeed, 0.1f, "10%"},
      {CardID::clipTime, 0.1f, "10%"},
      {CardID::doubleShootChance, 0.075f, "7.5%"},
      {CardID::heal, 250.0f, "250"},
  };
  for (const auto& c : cases) EXPECT_EQ(CardEffect(MakeCard(c.id, c.value)), c.effect) << c.value;
  EXPECT_EQ(CardDescription(
                MakeCard(CardID::axeSpeed, 0.1f, "Spin {effect} faster, hit {effect} harder")),
            "Spin 10% faster, hit 10% harder");
}

TEST(CardTextsTest, PerksOfTheSawAndTheGrenadeSayWhatTheyAdd) {
  const ContentLibrary& content = ContentLibrary::Current();
  const ItemData* saw = content.catalog()->GetItemData(ItemID::saw);
  const ItemData* grenade = content.catalog()->GetItemData(ItemID::granade);
  ASSERT_TRUE(saw && grenade);
  EXPECT_EQ(PerkDescription(ItemID::saw, saw->perks.at(0)), "Saws hit 7.5% harder");
  EXPECT_EQ(PerkDescription(ItemID::saw, saw->perks.at(2)), "Saws spin 15% faster");
  EXPECT_EQ(PerkDescription(ItemID::granade, grenade->perks.at(2)), "Grenade blast radius +0.15");
}

// A number written into a text goes stale when its value is tuned: every shown number of the
// shipped cards and perks must come from "{effect}".
TEST(CardTextsTest, NoShippedTextWritesItsNumberByHand) {
  const ContentLibrary& content = ContentLibrary::Current();
  auto handWritten = [](const std::string& text) {
    return text.find('%') != std::string::npos || text.find("{effect") == std::string::npos;
  };
  for (const auto& ref : content.GetCardInfoList()->allCards) {
    const CardInfo& card = *ref.get();
    const bool hasNumber = !CardEffect(card).empty();
    if (hasNumber) {
      EXPECT_FALSE(handWritten(card.description())) << card.title();
    }
    EXPECT_EQ(CardDescription(card).find('{'), std::string::npos) << card.title();
  }
  for (const auto& ref : content.catalog()->itemDataList()->itemDatas) {
    for (const ItemPerkInfo& perk : ref.get()->perks) {
      if (perk.value() == 0.0f) continue;
      EXPECT_FALSE(handWritten(perk.description())) << perk.description();
      EXPECT_EQ(PerkDescription(ref.get()->itemID, perk).find('{'), std::string::npos);
    }
  }
}

}  // namespace
