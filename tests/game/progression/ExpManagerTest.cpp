// Experience: the level-up loop and its requirement, stars that count only on arrival, the
// experience in flight across a level-up and a resumed level, nothing after victory.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Template.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Clock.h"
#include "engine/ui/Graphic.h"
#include "game/flow/GameManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/progression/ExpDrops.h"
#include "game/progression/ExpManager.h"
#include "game/progression/ExpStar.h"
#include "game/scenes/LevelFlow.h"
#include "game/templates/ProgressionTemplates.h"
#include "tests/support/GameFixture.h"

namespace {

using DataManagement::DataManager;
using DataManagement::PDM;

PDM& Record() {
  return DataManager<PDM>::Data();
}

// Runs the experience bar with a level flow, a physics world and the star templates, so that stars
// can really fly. Experience moves in two stages: a burst adds its whole amount to exp_air, and
// each arriving star shifts its share into exp, where level-ups are paid. Tests that burst stars
// call Step() first, because the starting flow clears the level.
class ExpTest : public af::test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    physics = std::make_unique<af::PhysicsWorld>(*rt);
    RegisterProgressionTemplates();
    gm = Make("GameManager")->AddComponent<GameManager>();
    WireLevelFlow(*gm);
    af::GameObject* bar = Make("ExpBar");
    exp = bar->AddComponent<ExpManager>();
    exp->ExpImage = Make("fill", bar)->AddComponent<af::Image>();
    exp->Point = &Make("Point")->transform();
    exp->Point->localPosition = af::Vec3(0.0f, 8.0f, 0.0f);
  }
  // The physics world is built on top of the base fixture's setup, so it goes first, in reverse
  // order.
  void TearDown() override {
    physics.reset();
    GameFixture::TearDown();
  }
  int Stars() const {
    int n = 0;
    for (const af::GameObject* go : scene->rootObjects()) n += go->GetComponent<ExpStar>() ? 1 : 0;
    return n;
  }

  std::unique_ptr<af::PhysicsWorld> physics;
  GameManager* gm = nullptr;
  ExpManager* exp = nullptr;
};

TEST_F(ExpTest, EachLevelUpNeedsSeventyMoreAndKeepsTheRest) {
  struct Case {
    float startExp, startLevel, gain;
    float exp, level;
    int cards;
  };
  // A level-up costs 100 plus 70 for each level already reached: 100, 170, 240. A gain of 300 pays
  // for two and leaves 300 - 100 - 170 = 30, while 510 pays for exactly three. Meeting the
  // requirement exactly is enough, as 99 against 100 shows from the other side.
  const Case cases[] = {
      {0, 0, 99, 99, 0, 0}, {0, 0, 100, 0, 1, 1},  {0, 0, 300, 30, 2, 2},
      {0, 0, 510, 0, 3, 3}, {50, 1, 120, 0, 2, 1}, {60, 2, 200, 20, 3, 1},
  };
  for (const Case& c : cases) {
    PDM& d = Record();
    d.exp = c.startExp;
    d.expLevel = c.startLevel;
    d.expNewCardCount = 0;
    // AddExp() also takes the gain out of exp_air, so it is announced there first and must end at
    // zero.
    d.exp_air = c.gain;
    exp->AddExp(c.gain);
    EXPECT_FLOAT_EQ(d.exp, c.exp) << "gain " << c.gain << " from level " << c.startLevel;
    EXPECT_FLOAT_EQ(d.expLevel, c.level) << "gain " << c.gain;
    EXPECT_EQ(d.expNewCardCount, c.cards) << "gain " << c.gain;
    EXPECT_FLOAT_EQ(d.exp_air, 0.0f);
    EXPECT_FLOAT_EQ(exp->ExpImage->fillAmount,
                    c.exp / static_cast<float>(ExpManager::RequiredExp()));
  }
}

TEST_F(ExpTest, TheDeveloperKeyGivesExactlyOneLevelUpWhereverTheBarStands) {
  PDM& d = Record();
  d.expLevel = 1;
  d.exp = 30;
  // The whole requirement of level 1 is added, not just the 140 still missing: 30 + 170 - 170
  // leaves the bar at 30.
  exp->AddRequiredExp();
  EXPECT_FLOAT_EQ(d.expLevel, 2);
  EXPECT_FLOAT_EQ(d.exp, 30);
  EXPECT_FLOAT_EQ(d.exp_air, 0);
  EXPECT_EQ(d.expNewCardCount, 1);
}

TEST_F(ExpTest, StarsCountOnlyWhenTheyArriveTwoAtATime) {
  Step();
  ExpDrops::FromEnemy(af::Vec3(0.0f, -2.0f, 0.0f), 10.0f);
  EXPECT_EQ(Stars(), 5);
  EXPECT_FLOAT_EQ(Record().exp_air, 10.0f) << "announced in flight at the burst";
  EXPECT_FLOAT_EQ(Record().exp, 0.0f);
  Step(50);  // they hang for at least 0.9 s
  EXPECT_FLOAT_EQ(Record().exp, 0.0f);
  std::vector<float> seen{0.0f};
  for (int i = 0; i < 240 && Stars() > 0; ++i) {
    Step();
    // Sampled once per step, so two stars landing in the same step would merge into one rise and
    // miss the expected six entries, the starting zero included.
    if (Record().exp != seen.back()) seen.push_back(Record().exp);
  }
  EXPECT_EQ(Stars(), 0);
  ASSERT_EQ(seen.size(), 6u) << "one rise per star";
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_NEAR(seen[i] - seen[i - 1], 2.0f, 1e-4f);
  EXPECT_NEAR(Record().exp_air, 0.0f, 1e-4f);
}

TEST_F(ExpTest, StarsHangInGameTimeButFlyOnThroughAPause) {
  Step();
  ExpDrops::FromEgg(af::Vec3(0.0f, -2.0f, 0.0f), 20.0f);
  EXPECT_EQ(Stars(), 10);
  // At scale 0 the hanging time stands still however many steps pass. The flight does not depend
  // on the scale, which the second pause checks.
  af::Time::SetTimeScale(0.0f);
  Step(200);
  EXPECT_EQ(Stars(), 10) << "paused before they left: they still hang";
  EXPECT_FLOAT_EQ(Record().exp, 0.0f);
  af::Time::SetTimeScale(1.0f);
  Step(90);  // every star has left by 1.4 s
  af::Time::SetTimeScale(0.0f);
  for (int i = 0; i < 240 && Stars() > 0; ++i) Step();
  EXPECT_EQ(Stars(), 0) << "stars in flight arrive while the game is paused";
  EXPECT_NEAR(Record().exp, 20.0f, 1e-3f);
  af::Time::SetTimeScale(1.0f);
}

TEST_F(ExpTest, ExperienceInFlightStaysRightAcrossALevelUp) {
  Step();  // the level flow starts (and clears the level) first
  PDM& d = Record();
  d.exp = 95.0f;
  exp->SpawnExpFromEnemy(af::Vec3(0.0f, -2.0f, 0.0f), 50.0f);
  EXPECT_FLOAT_EQ(d.exp_air, 50.0f);
  // Ends at the step in which the first star lands. It brings a fifth of 50, so 95 + 10 - 100
  // leaves 5, with 40 still in exp_air.
  for (int i = 0; i < 240 && d.expLevel < 1.0f; ++i) Step();
  ASSERT_FLOAT_EQ(d.expLevel, 1.0f);
  // The first star to arrive fills the bar; the other four are still in the air.
  EXPECT_NEAR(d.exp, 5.0f, 1e-4f);
  EXPECT_NEAR(d.exp_air + d.exp, 45.0f, 1e-3f) << "nothing lost or counted twice";
  for (int i = 0; i < 240 && Stars() > 0; ++i) Step();
  EXPECT_NEAR(d.exp, 45.0f, 1e-3f);
  EXPECT_NEAR(d.exp_air, 0.0f, 1e-4f);
  EXPECT_FLOAT_EQ(d.expLevel, 1.0f);
  EXPECT_EQ(d.expNewCardCount, 1);
}

TEST_F(ExpTest, AResumedLevelCreditsWhatWasInFlightAtOnce) {
  PDM& d = Record();
  d.exp = 40.0f;
  // Credited at once, 40 + 140 = 180 pays the first 100 and leaves 80 towards the next 170.
  d.exp_air = 140.0f;
  exp->Init();
  EXPECT_FLOAT_EQ(d.exp_air, 0.0f);
  EXPECT_FLOAT_EQ(d.expLevel, 1.0f);
  EXPECT_FLOAT_EQ(d.exp, 80.0f);
  EXPECT_EQ(d.expNewCardCount, 1);
  EXPECT_FLOAT_EQ(exp->ExpImage->fillAmount, 80.0f / 170.0f);
  // New exp_air must survive a second Init(), or stars still flying would be credited here and
  // again on arrival.
  d.exp_air = 10.0f;
  exp->Init();  // once per scene
  EXPECT_FLOAT_EQ(d.exp_air, 10.0f);
}

TEST_F(ExpTest, AfterVictoryNeitherTheAirNorTheExperienceChanges) {
  Step();
  exp->SpawnExpFromEnemy(af::Vec3(0.0f, -2.0f, 0.0f), 10.0f);
  gm->victory = true;
  exp->AddExpAir(50.0f);
  exp->AddRequiredExp();
  for (int i = 0; i < 300 && Stars() > 0; ++i) Step();
  EXPECT_EQ(Stars(), 0) << "the stars still fly home";
  EXPECT_FLOAT_EQ(Record().exp, 0.0f);
  // Still the 10 announced before victory: the later 50 is refused, and the arriving stars take
  // nothing out.
  EXPECT_FLOAT_EQ(Record().exp_air, 10.0f);
  EXPECT_FLOAT_EQ(Record().expLevel, 0.0f);
}

}  // namespace
