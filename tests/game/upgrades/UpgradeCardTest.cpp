// The level-up cards that change grenades, dynamite, saws and drills, taken as the card menu
// takes them, with the values the game ships.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "game/content/CardInfo.h"
#include "game/content/ContentLibrary.h"
#include "game/upgrades/Drill.h"
#include "game/upgrades/Dynamite.h"
#include "game/upgrades/Grenade.h"
#include "game/upgrades/Saw.h"
#include "game/world/LevelDataManager.h"
#include "tests/game/upgrades/UpgradeFixture.h"

namespace {

class UpgradeCardTest : public af::test::UpgradeFixture {};

TEST_F(UpgradeCardTest, EachCardChangesItsUpgradeByItsValue) {
  auto* ldm = Make("LevelDataManager")->AddComponent<LevelDataManager>();
  // One drill serves the whole table. Its size is read before and after the card on the same
  // object, so a drill that already exists has to follow a card taken later.
  auto* drill = af::Instantiate("Drill")->GetComponent<Drill>();
  struct Case {
    CardID card;
    std::function<float()> measure;
    // Gets the figure measured before the card and the card's value. Most rows scale by 1 + v, the
    // grenade's radius adds v, and saw damage takes half: a value of 0.2 would make it 1.1 times
    // as large.
    std::function<float(float before, float v)> expected;
  } cases[] = {
      {CardID::grenadeDamage, [] { return Grenade::DamageAt(1); },
       [](float b, float v) { return b * (1 + v); }},
      {CardID::grenadeSize, [] { return Grenade::RadiusAt(1, false); },
       [](float b, float v) { return b + v; }},
      {CardID::dynamite_damage, [] { return Dynamite::DamageAt(1); },
       [](float b, float v) { return b * (1 + v); }},
      {CardID::saw_damage, [] { return Saw::DamageAt(1, false); },
       [](float b, float v) { return b * (1 + 0.5f * v); }},
      {CardID::saw_speed, [] { return Saw::AxisSpeedAt(5.0f, false); },
       [](float b, float v) { return b * (1 + v); }},
      {CardID::drillDamage, [] { return Drill::DamageAt(1); },
       [](float b, float v) { return b * (1 + v); }},
      {CardID::drillSize, [drill] { return drill->size(); },
       [](float b, float v) { return b * (1 + v); }},
  };
  for (const Case& c : cases) {
    // Cards add to the one shared stats record, so it is emptied to keep an earlier row out of
    // this measurement.
    Stats() = {};
    const CardInfo* card = ContentLibrary::Current().FindCard(c.card);
    ASSERT_NE(card, nullptr) << static_cast<int>(c.card);
    // With a value of 0 the figures before and after would be equal, and the row would pass
    // without the card doing anything.
    ASSERT_GT(card->value(), 0.0f);
    const float before = c.measure();
    ldm->AddCard(*card);
    EXPECT_FLOAT_EQ(c.measure(), c.expected(before, card->value())) << static_cast<int>(c.card);
  }
  // The ultimate's reach is its own.
  Stats() = {};
  ldm->AddCard(*ContentLibrary::Current().FindCard(CardID::grenadeSize));
  EXPECT_FLOAT_EQ(Grenade::RadiusAt(3, true), Grenade::kUltimateRadius);
}

}  // namespace
