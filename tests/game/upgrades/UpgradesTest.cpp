// Daggers, piggy banks and axes on the real level scene: their rings, targets, damage and
// timing, what the pigs count and scatter, the cards that tune the axes, and the ultimates.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "game/combat/Aim_Controller.h"
#include "game/combat/Character_Controller.h"
#include "game/combat/UI_Weapon.h"
#include "game/combat/UI_Weapons.h"
#include "game/content/ContentLibrary.h"
#include "game/currencies/UI_CoinManager.h"
#include "game/flow/GameManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/pickables/Pickable.h"
#include "game/templates/EnemyTemplates.h"
#include "game/ultimates/UpgradeUltimates.h"
#include "game/upgrades/Dagger.h"
#include "game/upgrades/Pig.h"
#include "game/upgrades/SlotUpgrades.h"
#include "game/upgrades/UI_Pigs.h"
#include "game/upgrades/Ultimate_Dagger.h"
#include "game/upgrades/UpgradeAxe.h"
#include "game/upgrades/UpgradeTally.h"
#include "game/world/LevelController.h"
#include "game/world/LevelDataManager.h"
#include "game/world/Rock.h"
#include "game/world/RockGold.h"
#include "tests/support/LevelFixture.h"

namespace {

using DataManagement::DataManager;
using DataManagement::PDM;

// An enemy as the upgrades see one: a unit on the enemy layer that the aim knows about.
class TestEnemy : public Unit {
 public:
  // An enemy becomes known to the aim when it starts, not when it is made, so tests step once
  // before relying on it. OnDestroy takes it off again, so the aim keeps no pointer to an enemy
  // that is gone.
  void Start() override { Aim_Controller::RegisterEnemy(this); }
  void OnDestroy() override { Aim_Controller::UnregisterEnemy(this); }
};

// Brings an angle into 0 up to, but not including, 360. fmod keeps the sign, so the inner result
// is lifted by one turn and reduced again: -90 becomes 270, and 450 becomes 90.
float Angle360(float deg) {
  return std::fmod(std::fmod(deg, 360.0f) + 360.0f, 360.0f);
}

class UpgradesTest : public af::test::LevelFixture {
 protected:
  PDM& Record() { return DataManager<PDM>::Data(); }
  DataManagement::LevelStatsData& Stats() { return Record().levelStatsData; }
  Character_Controller& Character() { return *Character_Controller::Instance(); }
  af::Vec3 Me() { return Character().transform().position(); }
  af::Scene& Level() { return Character().gameObject().scene(); }

  template <class T>
  std::vector<T*> All() {
    // Walks whole object trees, unlike the fixture for upgrades without a level, which looks at
    // roots only. Rings and widgets sit below other objects and would be missed otherwise.
    std::vector<T*> out;
    for (af::GameObject* r : Level().rootObjects())
      for (T* t : r->GetComponentsInChildren<T>()) out.push_back(t);
    return out;
  }
  TestEnemy* EnemyAt(af::Vec3 p, float hp) {
    af::GameObject* go = Level().CreateGameObject("Enemy");
    go->layer = kEnemyLayer;
    go->transform().SetPosition(p);
    go->AddComponent<af::SphereCollider>()->radius = 0.3f;
    auto* e = go->AddComponent<TestEnemy>();
    e->Init(hp);
    return e;
  }
  Rock* RockAt(af::Vec3 p, float hp) {
    af::GameObject* go = af::Instantiate("Rock", nullptr, p);
    auto* rock = go->GetComponent<Rock>();
    // Set before Init, so that the rock starts with currentHP equal to hp, the figure the tests
    // subtract from.
    rock->MaxHP = hp;
    rock->Init();
    return rock;
  }
  template <class T>
  T* UnderCharacter(const char* name) {
    af::GameObject* go = af::Instantiate(name, &Character().transform());
    // Centred on the character, so the ring turns around it and distances can be measured from
    // Me().
    go->transform().localPosition = af::Vec3(0.0f);
    return go->GetComponent<T>();
  }
  // Returns the budget when the condition was never seen, and does not look again after the last
  // step. Tests therefore check the state themselves afterwards.
  int StepUntil(const std::function<bool()>& done, int budget) {
    for (int i = 0; i < budget; ++i) {
      if (done()) return i;
      Step();
    }
    return budget;
  }
  float Tally(ItemID kind) {
    const auto& d = UpgradeTally::Instance()->damage;
    const auto it = d.find(kind);
    return it == d.end() ? 0.0f : it->second;
  }
  // The rocks of the shaft out of the way, so only what a test places can be hit.
  void ClearShaft() {
    // A copy of the list, so the loop stays valid even if killing a rock changes the original.
    auto rocks = LevelController::Instance()->rocks;
    for (const af::Ref<Rock>& r : rocks)
      if (r) r->InstantKill();
  }
};

// ---- daggers

TEST_F(UpgradesTest, ADaggerRingHasOneDaggerPerLevelStepSharingTheUpgradesDamage) {
  StartToLevel();
  // Levels count from 0 and an upgrade of level n brings n + 1 daggers, so {0, 1} gives 1 + 2 = 3.
  // Bonus and card add up before they multiply: 300 * (1 + 0.5 + 0.25) = 525, where multiplying
  // them in turn would give 562.5.
  struct Case {
    std::vector<int> levels;
    float bonus, card;
    std::vector<float> damages;
  } cases[] = {
      {{0}, 0, 0, {300}},
      {{2}, 0, 0, {400, 400, 400}},
      {{0, 1}, 0, 0, {300, 300, 300}},
      {{3}, 0, 0, {600, 600, 600, 600}},
      {{1}, 0.5f, 0.25f, {525, 525}},
  };
  for (const Case& c : cases) {
    // Written before Init, which works out the damage of the daggers.
    Stats().bonusDaggerDamage = c.bonus;
    Stats().daggerDamage = c.card;
    auto* ring = UnderCharacter<DaggerController>("DaggerController");
    ring->Init(c.levels);
    ASSERT_EQ(ring->daggers.size(), c.damages.size());
    const float step = 360.0f / static_cast<float>(c.damages.size());
    for (size_t i = 0; i < c.damages.size(); ++i) {
      EXPECT_FLOAT_EQ(ring->daggers[i]->damage, c.damages[i]) << i;
      const float z = ring->daggerAxises[i]->transform().localEulerAngles().z;
      // The 0.01 is added before wrapping so that a rounding error just below 0 does not come out
      // as nearly 360 and fail the comparison.
      EXPECT_NEAR(Angle360(z - step * static_cast<float>(i) + 0.01f), 0.01f, 1e-3f) << i;
      EXPECT_NEAR(glm::length(ring->daggers[i]->transform().localPosition), 1.0f, 1e-5f);
    }
    // Removed at once, so the next case starts with no ring on the character.
    af::DestroyImmediate(&ring->gameObject());
  }
}

TEST_F(UpgradesTest, DaggersWaitForThePopInThenHomeInOneOnEachEnemyOnScreen) {
  StartToLevel();
  ClearShaft();
  auto* ring = UnderCharacter<DaggerController>("DaggerController");
  ring->Init({2});  // three daggers of 400
  TestEnemy* a = EnemyAt(Me() + af::Vec3(-1.5f, -1.5f, 0), 1000);
  TestEnemy* b = EnemyAt(Me() + af::Vec3(1.5f, -1.5f, 0), 1000);
  TestEnemy* off = EnemyAt(Me() + af::Vec3(0, -40, 0), 1000);  // far below the screen
  TestEnemy* dead = EnemyAt(Me() + af::Vec3(0, -2, 0), 1000);
  // Lets the four enemies start and register. The one killed next was therefore known to the aim,
  // and its being passed over is due to its death.
  Step();
  dead->GetDamage(5000, DamageAnimType::permanentDamage);
  // Frame 15 is still inside the pop-in. Eight frames later, at about 0.38 s, two of the three
  // daggers have left the ring.
  Step(14);  // 0.25 s: still popping in
  EXPECT_EQ(ring->daggers.size(), 3u) << "no dagger is thrown while the ring pops in";
  Step(8);
  EXPECT_EQ(ring->daggers.size(), 1u) << "one dagger for each of the two living enemies on screen";
  EXPECT_TRUE(ring->Targets(a));
  EXPECT_TRUE(ring->Targets(b));
  EXPECT_FALSE(ring->Targets(off));
  EXPECT_FALSE(ring->Targets(dead));

  StepUntil([&] { return a->currentHP() < 1000 && b->currentHP() < 1000; }, 120);
  // 1000 - 400. Both enemies have been hit once by now, so the tally stands at 2 * 400 = 800.
  EXPECT_FLOAT_EQ(b->currentHP(), 600.0f);
  EXPECT_FLOAT_EQ(Tally(ItemID::dagger), 800.0f);
  // A hit frees its target: the last dagger goes to the first enemy listed again.
  Step(2);
  EXPECT_TRUE(ring->daggers.empty());
  StepUntil([&] { return a->currentHP() < 600; }, 120);
  // Two hits of 400 on the first enemy. With the single hit on the second that makes the three
  // counted below.
  EXPECT_FLOAT_EQ(a->currentHP(), 200.0f);
  EXPECT_FLOAT_EQ(b->currentHP(), 600.0f);
  EXPECT_FLOAT_EQ(off->currentHP(), 1000.0f);
  EXPECT_EQ(UpgradeTally::Instance()->hits[ItemID::dagger], 3);
}

TEST_F(UpgradesTest, ADaggerWhoseTargetDiesOnTheWayFadesWithoutDamage) {
  StartToLevel();
  ClearShaft();
  auto* ring = UnderCharacter<DaggerController>("DaggerController");
  ring->Init({0});
  // Far enough down that the dagger is still in flight when its target is killed after 21 frames.
  TestEnemy* e = EnemyAt(Me() + af::Vec3(0, -3.5f, 0), 1000);
  Step(21);
  ASSERT_TRUE(ring->daggers.empty()) << "thrown";
  // A thrown dagger leaves the ring's list but lives on in the scene, where All still finds it.
  ASSERT_EQ(All<Dagger>().size(), 1u);
  e->GetDamage(5000, DamageAnimType::permanentDamage);
  Step(10);
  EXPECT_TRUE(All<Dagger>().empty()) << "faded and gone";
  // The test's own 5000 damage was dealt directly and is not booked as dagger damage.
  EXPECT_FLOAT_EQ(Tally(ItemID::dagger), 0.0f);
}

TEST_F(UpgradesTest, TheDaggerUltimateCutsEnemiesOnceAndSparesTheShaft) {
  StartToLevel();
  ClearShaft();
  ASSERT_TRUE(FireUpgradeUltimate(ItemID::dagger));
  // The sweep covers the screen, so targets are placed relative to the camera. Its z is left out,
  // as the targets lie in the plane z = 0.
  const af::Vec3 cam = af::Camera::main()->transform().position();
  TestEnemy* e = EnemyAt(af::Vec3(cam.x, cam.y - 2.0f, 0), 5000);
  Rock* rock = RockAt(af::Vec3(cam.x + 1.0f, cam.y - 1.0f, 0), 5000);
  af::GameObject* box = af::Instantiate("Pickable", nullptr, af::Vec3(cam.x - 1.0f, cam.y, 0));
  auto* chest = box->GetComponent<Pickable>();
  chest->Init(5000.0f);
  Step(2);
  std::vector<Ultimate_Dagger*> ults = All<Ultimate_Dagger>();
  ASSERT_EQ(ults.size(), 1u);
  EXPECT_EQ(ults[0]->knives.size(), 21u);
  EXPECT_EQ(All<Ultimate_DaggerKnife>().size(), 21u);
  // Frame 62, about 1.03 s into the 1.5 s sweep.
  Step(60);  // past the middle of the sweep
  EXPECT_FLOAT_EQ(e->currentHP(), 3800.0f) << "one knife of 1200";
  EXPECT_FLOAT_EQ(rock->currentHP(), 5000.0f);
  EXPECT_FLOAT_EQ(chest->currentHP(), 5000.0f) << "a chest is no enemy";
  // Frame 102, or 1.7 s: the sweep has ended, and an enemy cut twice would have dropped to 2600.
  Step(40);
  EXPECT_TRUE(All<Ultimate_Dagger>().empty()) << "gone after its 1.5 s sweep";
  EXPECT_FLOAT_EQ(e->currentHP(), 3800.0f) << "each column crosses an enemy once";
}

// ---- piggy banks

TEST_F(UpgradesTest, APigWidgetCountsHalfTheGoldPerLevelStepRoundedUp) {
  StartToLevel();
  UI_Pigs* pigs = UI_Pigs::Instance();
  ASSERT_NE(pigs, nullptr);
  // A level-0 widget counts half the gold and a level-1 widget all of it. The sum is rounded and
  // not the parts: three coins of 1 make 1.5, shown as 2, while rounding each would show 3. The
  // bonus multiplies: 4 * 0.5 * 1.5 = 3.
  struct Case {
    int level;
    float bonus;
    std::vector<int> gold;
    const char* shown;
  } cases[] = {{1, 0, {10}, "10"},
               {0, 0, {3}, "2"},
               {0, 0, {1, 1, 1}, "2"},
               {2, 0, {3}, "6"},
               {0, 0.5f, {4}, "3"}};
  for (const Case& c : cases) {
    Stats().bonusPigReward = c.bonus;
    UI_Pig* pig = pigs->AddPig(c.level);
    ASSERT_NE(pig, nullptr);
    EXPECT_EQ(pig->_coinText->text, "0");
    for (int g : c.gold) pigs->AddCoin(g);
    EXPECT_EQ(pig->_coinText->text, c.shown) << "level " << c.level;
    // AddCoin reaches the widgets in this list, so the old one is taken off before it is destroyed
    // and the next case finds only its own.
    pigs->pigs.clear();
    af::DestroyImmediate(&pig->gameObject());
  }
}

// The widgets count gold the moment it breaks loose, not when it reaches the counter; an
// experience ore gives them nothing.
TEST_F(UpgradesTest, APigWidgetCountsTheGoldOfABrokenGoldRockAtOnce) {
  StartToLevel();
  UI_Pigs* pigs = UI_Pigs::Instance();
  ASSERT_NE(pigs, nullptr);
  Stats().bonusPigReward = 0.0f;
  UI_Pig* pig = pigs->AddPig(1);
  ASSERT_NE(pig, nullptr);
  struct Case {
    OreType ore;
    const char* shown;
  } cases[] = {{OreType::exp, "0"}, {OreType::gold, "7"}};
  // Both ores feed the same widget, so the order matters: experience first must leave it at 0,
  // then the gold brings it to 7, counted in full by a level-1 widget.
  for (const Case& c : cases) {
    af::GameObject* go = af::Instantiate("RockGold", nullptr, af::Vec3(0.0f, -40.0f, 0.0f));
    auto* ore = go ? go->GetComponent<RockGold>() : nullptr;
    ASSERT_NE(ore, nullptr);
    ore->oreType = c.ore;
    ore->cost = 7;
    ore->GetDamage(1.0e6f, DamageAnimType::permanentDamage);
    // Read without a step in between, which is what shows that the count does not wait for the
    // gold's flight.
    EXPECT_EQ(pig->_coinText->text, c.shown) << static_cast<int>(c.ore);
  }
}

TEST_F(UpgradesTest, BrokenGoldIsCountedByEveryListedWidget) {
  StartToLevel();
  UI_Pigs* pigs = UI_Pigs::Instance();
  UI_Pig* low = pigs->AddPig(0);
  UI_Pig* high = pigs->AddPig(1);
  RockGold* gold = nullptr;
  // The cast gives null for rocks of other types, and those are skipped. The last gold rock in the
  // list is the one kept.
  for (const af::Ref<Rock>& r : LevelController::Instance()->rocks)
    if (auto* g = dynamic_cast<RockGold*>(r.get()); g && g->oreType == OreType::gold) gold = g;
  ASSERT_NE(gold, nullptr) << "the first level has gold";
  ASSERT_GT(gold->cost, 0);
  gold->GetDamage(1e9f, DamageAnimType::permanentDamage);
  // coinCount holds the unrounded amount; rounding up concerns the text shown and the bank thrown.
  EXPECT_FLOAT_EQ(low->coinCount, 0.5f * gold->cost);
  EXPECT_FLOAT_EQ(high->coinCount, 1.0f * gold->cost);
}

TEST_F(UpgradesTest, ABurstingBankScattersUpToFortyCoinsThatReachTheCounter) {
  StartToLevel();
  ClearShaft();
  // One coin for each full 5 of gold, at most 40, and each coin's worth rounded up. 100 gives 20
  // coins of 5. 210 would give 42, is held to 40, and 210 / 40 = 5.25 becomes 6, so 240 is
  // scattered. 4 gives no coins.
  struct Case {
    int coins, n, each;
  } cases[] = {{100, 20, 5}, {1000, 40, 25}, {4, 0, 0}, {210, 40, 6}};
  for (const Case& c : cases) {
    EXPECT_EQ(Pig::CoinCount(c.coins), c.n) << c.coins;
    // The counter adds up over bursts, so it starts from 0 in each case.
    UI_Pigs::Instance()->coinsScattered = 0;
    af::GameObject* go = af::Instantiate("Pig", nullptr, Me() + af::Vec3(0, -2, 0));
    Pig* pig = go->GetComponent<Pig>();
    pig->Init(af::Vec3(0.0f), c.coins, 0);
    EXPECT_FLOAT_EQ(pig->GetMaxHP(), 50.0f);
    // 49 leaves one point of health and the next hit of 1 breaks the bank. The coins exist as soon
    // as that call returns, with no step needed.
    EXPECT_FALSE(pig->GetDamage(49.0f, DamageAnimType::permanentDamage).killed);
    EXPECT_TRUE(pig->GetDamage(1.0f, DamageAnimType::permanentDamage).killed);
    std::vector<PigCoin*> coins = All<PigCoin>();
    ASSERT_EQ(static_cast<int>(coins.size()), c.n) << c.coins;
    for (PigCoin* coin : coins) {
      EXPECT_EQ(coin->amount, c.each);
      EXPECT_TRUE(coin->goToUI_CoinManager);
    }
    EXPECT_EQ(UI_Pigs::Instance()->coinsScattered, c.n * c.each);
    // Destroyed before they can reach the counter, because coinsEarned is expected to be exactly
    // 100 at the end of the test.
    for (PigCoin* coin : coins) af::DestroyImmediate(&coin->gameObject());
    Step();
  }
  // Coins fly up, then to the counter, and are earned there.
  UI_CoinManager* counter = UI_CoinManager::Instance();
  const int before = counter->earnedCoinsAtLevel;
  const int inAir = counter->coins_in_air;
  Pig* pig = af::Instantiate("Pig", nullptr, Me() + af::Vec3(0, -2, 0))->GetComponent<Pig>();
  pig->Init(af::Vec3(0.0f), 100, 0);
  pig->GetDamage(50.0f, DamageAnimType::permanentDamage);
  EXPECT_EQ(counter->coins_in_air - inAir, 100) << "announced while in flight";
  StepUntil([&] { return All<PigCoin>().empty(); }, 60 * 4);
  EXPECT_EQ(counter->earnedCoinsAtLevel - before, 100);
  EXPECT_EQ(UI_Pigs::Instance()->coinsEarned, 100);
}

TEST_F(UpgradesTest, CoinsSentToAWidgetAreCountedThereAndCoinsAfterAVictoryAreNotEarned) {
  StartToLevel();
  ClearShaft();
  UI_Pig* widget = UI_Pigs::Instance()->AddPig(1);
  PigCoin* coin = af::Instantiate("PigCoin", nullptr, Me())->GetComponent<PigCoin>();
  // A coin given a widget flies there and not to the counter, so goToUI_CoinManager stays false.
  coin->Init(6, widget);
  EXPECT_FALSE(coin->goToUI_CoinManager);
  StepUntil([&] { return All<PigCoin>().empty(); }, 60 * 4);
  EXPECT_FLOAT_EQ(widget->coinCount, 6.0f) << "a level-2 widget counts the coin's 6 in full";

  UI_CoinManager* counter = UI_CoinManager::Instance();
  const int before = counter->earnedCoinsAtLevel;
  // Set before the bank breaks. The 100 / 5 = 20 coins still appear and fly, but neither the
  // counter nor coinsEarned moves.
  GameManager::Instance()->victory = true;
  Pig* pig = af::Instantiate("Pig", nullptr, Me() + af::Vec3(0, -2, 0))->GetComponent<Pig>();
  pig->Init(af::Vec3(0.0f), 100, 0);
  pig->GetDamage(50.0f, DamageAnimType::permanentDamage);
  EXPECT_EQ(All<PigCoin>().size(), 20u) << "shown";
  StepUntil([&] { return All<PigCoin>().empty(); }, 60 * 4);
  EXPECT_EQ(counter->earnedCoinsAtLevel, before) << "but not earned";
  // The coin of 6 that went to the widget does not count as earned either.
  EXPECT_EQ(UI_Pigs::Instance()->coinsEarned, 0);
}

TEST_F(UpgradesTest, ReleasedWidgetsThrowTheirBanksOneAfterAnother) {
  StartToLevel();
  UI_Pigs* pigs = UI_Pigs::Instance();
  UI_Pig* first = pigs->AddPig(0);
  UI_Pig* second = pigs->AddPig(1);
  pigs->AddCoin(7);  // 3.5 and 7
  // The order of this list is the order in which the banks are thrown.
  std::vector<af::Ref<UI_Pig>> slot{first, second};
  pigs->ReleaseAll(slot);
  // The widgets leave the list at once, while their objects are still sliding out.
  EXPECT_TRUE(pigs->pigs.empty());
  Step();
  std::vector<Pig*> banks = All<Pig>();
  ASSERT_EQ(banks.size(), 1u) << "the first at once";
  // The first widget's 3.5 is rounded up to 4.
  EXPECT_EQ(banks[0]->coinAmount, 4);
  // Frame 13, about 0.22 s, is too early for the second bank. Eight frames later, at 0.35 s, the
  // 0.3 s pause is over.
  Step(12);
  EXPECT_EQ(All<Pig>().size(), 1u);
  Step(8);
  banks = All<Pig>();
  ASSERT_EQ(banks.size(), 2u) << "the second 0.3 s later";
  EXPECT_EQ(banks[1]->coinAmount, 7);
  EXPECT_TRUE(All<UI_Pig>().empty()) << "the widgets slid out and went";
  EXPECT_EQ(pigs->banksThrown, 2);
}

TEST_F(UpgradesTest, BanksLyingInTheShaftBurstHalfASecondAfterADefeat) {
  StartToLevel();
  ClearShaft();
  Pig* pig = af::Instantiate("Pig", nullptr, Me() + af::Vec3(0, -2, 0))->GetComponent<Pig>();
  pig->Init(af::Vec3(0.0f), 100, 0);
  af::Ref<Pig> ref(pig);
  Step();
  GameManager::Instance()->EndLevel_Defeated();
  // 25 frames are about 0.42 s, and the ten after that bring it to 0.58 s, so the two checks stand
  // on either side of the half second.
  Step(25);
  ASSERT_TRUE(ref) << "not before 0.5 s";
  Step(10);
  EXPECT_FALSE(ref);
  EXPECT_EQ(All<PigCoin>().size(), 20u);
  // A bank thrown after the defeat bursts by itself too.
  Pig* late = af::Instantiate("Pig", nullptr, Me())->GetComponent<Pig>();
  // With 4 gold this bank scatters no coins, so the check rests on the bank itself being gone.
  late->Init(af::Vec3(0.0f), 4, 0);
  af::Ref<Pig> lateRef(late);
  Step(35);
  EXPECT_FALSE(lateRef);
}

TEST_F(UpgradesTest, TheUltimateBankIsToughAndRich) {
  StartToLevel();
  Pig* pig = UI_Pigs::Instance()->CreateUltimatePig();
  ASSERT_NE(pig, nullptr);
  EXPECT_TRUE(pig->isUltimate);
  EXPECT_FLOAT_EQ(pig->GetMaxHP(), 400.0f);
  // The amount is not a fixed figure, so the test accepts a range.
  EXPECT_GE(pig->coinAmount, 403);
  EXPECT_LE(pig->coinAmount, 456);
  EXPECT_TRUE(FireUpgradeUltimate(ItemID::pig));
  // One bank comes from the direct call above and one from the ultimate, so both ways lead to a
  // bank in the scene.
  EXPECT_EQ(All<Pig>().size(), 2u);
}

// ---- axes

TEST_F(UpgradesTest, AnAxeRingHasOneAxePerLevelStepEachWithTheFullDamage) {
  StartToLevel();
  // As with daggers, level n brings n + 1 axes, but a mixed ring keeps each upgrade's own damage:
  // {0, 1} has one axe of 2.5 followed by two of 4. The bonus multiplies: 2.5 * 1.2 = 3.
  struct Case {
    std::vector<int> levels;
    float bonus;
    std::vector<float> rock;
  } cases[] = {{{0}, 0, {2.5f}},
               {{2}, 0, {6.4f, 6.4f, 6.4f}},
               {{0, 1}, 0, {2.5f, 4.0f, 4.0f}},
               {{0}, 0.2f, {3.0f}}};
  for (const Case& c : cases) {
    Stats().bonusAxeDamage = c.bonus;
    auto* ring = UnderCharacter<UpgradeAxeAxis>("UpgradeAxeAxis");
    ring->Init(c.levels);
    ASSERT_EQ(ring->upgradeAxeList.size(), c.rock.size());
    const float step = 360.0f / static_cast<float>(c.rock.size());
    for (size_t i = 0; i < c.rock.size(); ++i) {
      UpgradeAxe* axe = ring->upgradeAxeList[i];
      EXPECT_NEAR(axe->damage, c.rock[i], 1e-4f) << i;
      // The angle belongs to the axe's parent, the pivot it hangs from, so that is where the
      // spacing is read.
      const float z = axe->transform().parent()->localEulerAngles().z;
      EXPECT_NEAR(Angle360(z - step * static_cast<float>(i) + 0.01f), 0.01f, 1e-3f) << i;
    }
    af::DestroyImmediate(&ring->gameObject());
  }
}

TEST_F(UpgradesTest, AxesChopRockByTheirDamageAndEverythingElseFifteenTimesHarder) {
  StartToLevel();
  ClearShaft();
  auto* ring = UnderCharacter<UpgradeAxeAxis>("UpgradeAxeAxis");
  // The list follows the order of the levels: index 0 is the level-0 axe with 2.5, and index 1 the
  // first of the three with 6.4.
  ring->Init({0, 2});
  Rock* rock = RockAt(Me() + af::Vec3(0, -5, 0), 1000);
  TestEnemy* enemy = EnemyAt(Me() + af::Vec3(0, -6, 0), 1000);
  Pig* pig = af::Instantiate("Pig", nullptr, Me() + af::Vec3(2, -6, 0))->GetComponent<Pig>();
  pig->Init(af::Vec3(0.0f), 10, 0);
  // Chop is called directly, so the result does not depend on where the ring has turned or on
  // physics contacts.
  ring->upgradeAxeList[0]->Chop(*rock);
  ring->upgradeAxeList[1]->Chop(*enemy);
  ring->upgradeAxeList[1]->Chop(*pig);
  EXPECT_FLOAT_EQ(rock->currentHP(), 1000.0f - 2.5f);
  // 6.4 * 15 = 96, the same blow the bank receives.
  EXPECT_FLOAT_EQ(enemy->currentHP(), 1000.0f - 96.0f);
  EXPECT_TRUE(pig->isDead()) << "96 breaks a 50 HP bank";
  // The bank had 50 to lose: the tally counts what the chops took off.
  EXPECT_FLOAT_EQ(Tally(ItemID::axe), 2.5f + 96.0f + 50.0f);
}

TEST_F(UpgradesTest, ATurningRingMeetsWhatLiesOnItsCircle) {
  StartToLevel();
  ClearShaft();
  auto* ring = UnderCharacter<UpgradeAxeAxis>("UpgradeAxeAxis");
  ring->Init({0});
  Step(40);  // unfolded
  // The radius carries a sign, negative for an axe above its pivot, so its size is what places the
  // targets.
  const float r = std::abs(ring->upgradeAxeList[0]->radius);
  ASSERT_GT(r, 0.5f);
  Rock* rock = RockAt(Me() + af::Vec3(r, 0, 0), 1000);
  TestEnemy* enemy = EnemyAt(Me() + af::Vec3(-r, 0, 0), 1000);
  Rock* outside = RockAt(Me() + af::Vec3(0, -(r + 1.5f), 0), 1000);
  // The single axe meets rock and enemy half a turn apart. The loop ends once both are hit, before
  // the first is reached again, so each has lost exactly one chop: 2.5, and 2.5 * 15 = 37.5.
  StepUntil([&] { return rock->currentHP() < 1000 && enemy->currentHP() < 1000; }, 60 * 4);
  EXPECT_FLOAT_EQ(rock->currentHP(), 1000.0f - 2.5f);
  EXPECT_FLOAT_EQ(enemy->currentHP(), 1000.0f - 37.5f);
  EXPECT_FLOAT_EQ(outside->currentHP(), 1000.0f);
}

TEST_F(UpgradesTest, AxeCardsRetuneTheRingWhileItTurns) {
  StartToLevel();
  auto* ring = UnderCharacter<UpgradeAxeAxis>("UpgradeAxeAxis");
  ring->Init({1});
  Step(40);
  UpgradeAxe* axe = ring->upgradeAxeList[0];
  const float r = axe->radius;
  ASSERT_LT(r, 0.0f) << "the axe sits above its pivot";
  EXPECT_FLOAT_EQ(ring->speed, ring->startSpeed);
  Stats().axeRadius = 0.5f;
  Stats().axeDamage = 0.5f;
  Stats().axeSpeed = 0.2f;
  // Changing the stats alone does not touch a running ring; this call makes it take them over.
  ring->SetAxeTriggerData();
  Step(15);  // a quarter second: half way
  // Half way from r to 1.5 * r is 1.25 * r. The margin of 5 percent allows for where the frame
  // falls in the easing.
  EXPECT_NEAR(axe->radius, 1.25f * r, 0.05f * std::abs(r));
  Step(20);
  EXPECT_FLOAT_EQ(axe->radius, 1.5f * r);
  // The height is the radius with its sign turned, so a negative radius puts the axe above the
  // pivot.
  EXPECT_FLOAT_EQ(axe->transform().localPosition.y, -1.5f * r);
  EXPECT_FLOAT_EQ(axe->damage, 4.0f * 1.5f);
  EXPECT_FLOAT_EQ(ring->speed, ring->startSpeed * 1.2f);
  // The ring turns counter-clockwise at 10 degrees a second per unit of speed.
  const float before = ring->lifeTime;
  Step(6);
  // Six frames are 0.1 s. lifeTime runs in plain seconds and does not speed up with the ring,
  // which now turns 1.2 times as fast.
  EXPECT_NEAR(ring->lifeTime - before, 0.1f, 1e-4f);
}

TEST_F(UpgradesTest, TheAxeUltimateSpinsAWideRingForFiveAndAHalfSeconds) {
  StartToLevel();
  ASSERT_TRUE(FireUpgradeUltimate(ItemID::axe));
  Step(40);
  std::vector<Ultimate_axe*> ults = All<Ultimate_axe>();
  ASSERT_EQ(ults.size(), 1u);
  Ultimate_axe* u = ults[0];
  ASSERT_FALSE(u->_upgradeAxes.empty());
  for (UpgradeAxe* axe : u->_upgradeAxes) {
    EXPECT_NEAR(axe->damage, 10.24f, 1e-4f);
    EXPECT_FLOAT_EQ(axe->radius, -3.5f);
  }
  EXPECT_FLOAT_EQ(u->transform().localScale.x, 1.0f);
  const float z0 = u->lifeTime;
  // The ring turns 300 degrees a second, and its angle was set from lifeTime one frame earlier, 5
  // degrees back. The added 1 keeps a tiny negative error from wrapping to 360.
  EXPECT_NEAR(Angle360(u->transform().localEulerAngles().z - (z0 - 1.0f / 60.0f) * 300.0f + 1.0f),
              1.0f, 0.01f);
  // Frame 340, about 5.67 s. Another 60 frames make 6.67 s, past the growing, the 5.5 s and the
  // shrink together.
  Step(60 * 5);
  EXPECT_EQ(All<Ultimate_axe>().size(), 1u) << "still turning";
  Step(60 * 1);
  EXPECT_TRUE(All<Ultimate_axe>().empty()) << "5.5 s after growing, then a 0.2 s shrink";

  // The level's end cuts it short.
  FireUpgradeUltimate(ItemID::axe);
  Step(40);
  GameManager::Instance()->levelEnded = true;
  // About 0.27 s, enough for the 0.2 s shrink. Without the level's end this ring would have had
  // almost five seconds left.
  Step(16);
  EXPECT_TRUE(All<Ultimate_axe>().empty());
}

}  // namespace
