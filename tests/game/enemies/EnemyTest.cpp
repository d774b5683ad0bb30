// The enemies' rules on the real level scene: planks letting enemies in, shots and bites on
// the character, eggs, crabs, snakes and the boss, with the player record they save into.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/combat/Character_Controller.h"
#include "game/common/Tools.h"
#include "game/content/LevelInfo.h"
#include "game/enemies/DangerZone.h"
#include "game/enemies/EnemyBoar.h"
#include "game/enemies/EnemyBoss.h"
#include "game/enemies/EnemyBullet.h"
#include "game/enemies/EnemyCrab.h"
#include "game/enemies/EnemyEgg.h"
#include "game/enemies/EnemyFlash.h"
#include "game/enemies/EnemyHits.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemySnail.h"
#include "game/enemies/EnemySnake.h"
#include "game/enemies/EnemySnakeBody.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainAnchor.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/world/HP_Bar.h"
#include "game/world/LevelController.h"
#include "game/world/Plank.h"
#include "game/world/RockChunkManager.h"
#include "tests/support/LevelFixture.h"

namespace {

using DataManagement::DataManager;
using DataManagement::PDM;

// Runs the enemies inside the real level scene. The helpers reach its singletons and gather
// enemies by walking the hierarchy, so they depend on StartToLevel having built the scene first.
class EnemyTest : public af::test::LevelFixture {
 protected:
  PDM& Record() { return DataManager<PDM>::Data(); }
  EnemyManager& Manager() { return *EnemyManager::Instance(); }

  // Everything below the view wakes at once.
  void WakeAll() { Manager().BottomPoint->localPosition.y = -1000.0f; }
  // The level scene is up with the battle running, as if START had been pressed; with
  // `inBackpack` it stays in the backpack phase.
  void StartToLevel(bool inBackpack = false) {
    // The scene has to be up before the flag is set, because the GameManager being changed belongs
    // to it.
    LevelFixture::StartToLevel();
    GameManager::Instance()->battleStarted = !inBackpack;
  }

  // The crabs an egg has hatched so far: they come out beside it.
  static std::vector<EnemyCrab*> CrabsBeside(EnemyEgg& egg) {
    // Looks through the egg's siblings, since crabs are parented next to the egg and not under it.
    // An egg without a parent gives an empty list, and a dead crab is still listed until its
    // object goes.
    std::vector<EnemyCrab*> out;
    if (af::Transform* parent = egg.transform().parent())
      for (af::GameObject* go : parent->gameObject().children())
        if (auto* crab = go->GetComponent<EnemyCrab>()) out.push_back(crab);
    return out;
  }
  // Takes the direct children of the enemy manager, in hierarchy order, that carry the component.
  // The dead are included until their objects are removed, so a test counting the living must ask
  // `isDead()` as well.
  template <class T>
  std::vector<T*> All() {
    std::vector<T*> out;
    for (af::GameObject* go : Manager().gameObject().children())
      if (T* t = go->GetComponent<T>()) out.push_back(t);
    return out;
  }
  // Leaves out planks that are gone. An index here therefore matches a plank's place in
  // `plankList` only while none before it has been removed.
  std::vector<Plank*> Planks() {
    std::vector<Plank*> out;
    for (const auto& p : LevelController::Instance()->plankList)
      if (p) out.push_back(p.get());
    return out;
  }
  // An empty object in the level scene.
  af::GameObject* Object(const char* name) {
    return Manager().gameObject().scene().CreateGameObject(name);
  }
  Character_Controller& Character() { return *Character_Controller::Instance(); }
  EnemyBoss& Boss() {
    auto bosses = All<EnemyBoss>();
    EXPECT_EQ(bosses.size(), 1u);
    return *bosses.front();
  }
  // A level in progress on `level` (nothing wiped at the start).
  void StartOnLevel(int level) {
    // The record is filled in before the scene is built, because the level is built from it.
    // `levelStarted` marks it as a level in progress, so the start keeps these values.
    Record().level = level;
    Record().levelStarted = true;
    StartToLevel();
  }
  // Steps frame by frame and returns how many frames it took; divided by 60 that is seconds. The
  // condition is tested before each step, so one that already holds gives 0. Running out returns
  // `budget`, which a timing check then sees as far too late.
  int StepUntil(const std::function<bool()>& done, int budget) {
    for (int i = 0; i < budget; ++i) {
      if (done()) return i;
      Step();
    }
    return budget;
  }
};

TEST_F(EnemyTest, PathsPlaceAndMeasureAlongTheirPoints) {
  StartToLevel();
  EnemyManager& m = Manager();
  // An L: 3 units down the left, then 4 to the right, away from the view's motion.
  std::vector<af::GameObject*> points;
  for (af::Vec3 p : {af::Vec3(0, 3, 0), af::Vec3(0, 0, 0), af::Vec3(4, 0, 0)}) {
    points.push_back(Object("P"));
    points.back()->transform().SetPosition(p);
  }
  m.CrabLeftPathPoints = {&points[0]->transform(), &points[1]->transform(),
                          &points[2]->transform()};
  // The segment lengths are kept, not worked out on demand, so they must be refreshed after the
  // points are replaced. Here they become 3 and 4, 7 in total.
  m.UpdatePaths();
  EXPECT_FLOAT_EQ(m.TotalLength(EnemyPathType::crabLeft), 7.0f);
  EXPECT_FLOAT_EQ(m.TotalLength(EnemyPathType::none), 1.0f);
  af::GameObject* target = Object("T");
  // Distance 5 uses up the 3 of the first segment and goes 2 into the second, giving x = 2. At
  // exactly 7 the segment is still 1. Past the end, at 9, the position is held at the last point
  // and the index becomes 2, one beyond the last segment.
  struct Case {
    float dist;
    af::Vec3 at;
    int segment;
    bool last;
  } cases[] = {{0.0f, {0, 3, 0}, 0, false},
               {1.5f, {0, 1.5f, 0}, 0, false},
               {5.0f, {2, 0, 0}, 1, true},
               {7.0f, {4, 0, 0}, 1, true},
               {9.0f, {4, 0, 0}, 2, true}};
  for (const Case& c : cases) {
    const auto [segment, last] =
        m.SetPositionAtDistance(target->transform(), c.dist, EnemyPathType::crabLeft);
    EXPECT_EQ(segment, c.segment) << "at " << c.dist;
    EXPECT_EQ(last, c.last) << "at " << c.dist;
    EXPECT_NEAR(glm::length(target->transform().position() - c.at), 0.0f, 1e-5f) << "at " << c.dist;
  }
  // The nearest point to (-1, 2) is (0, 2), one unit down the first segment. For (3, -2) it is (3,
  // 0), which is 3 + 3 = 6 along. Without a path the answer is 0.
  EXPECT_FLOAT_EQ(m.FindClosestDistanceOnPath({-1, 2, 0}, EnemyPathType::crabLeft), 1.0f);
  EXPECT_FLOAT_EQ(m.FindClosestDistanceOnPath({3, -2, 0}, EnemyPathType::crabLeft), 6.0f);
  EXPECT_FLOAT_EQ(m.FindClosestDistanceOnPath({3, -2, 0}, EnemyPathType::none), 0.0f);
}

TEST_F(EnemyTest, ChestGuardsFireTheirEventWhenTheLastGoes) {
  StartToLevel();
  EnemyManager& m = Manager();
  // Drops any guards the level itself registered, so that the count and the event depend on the
  // two objects below alone.
  m.chestEnemies.clear();
  int fired = 0;
  m.onChestEnemyRemove.AddListener([&] { ++fired; });
  af::GameObject* a = Object("A");
  af::GameObject* b = Object("B");
  m.AddChestEnemy(a);
  // The same guard added twice must be held once. A second entry would remain after its removal
  // and keep the event from firing when the last real guard goes.
  m.AddChestEnemy(a);
  m.AddChestEnemy(b);
  EXPECT_EQ(m.chestEnemies.size(), 2u);
  m.RemoveChestEnemy(a);
  EXPECT_EQ(fired, 0) << "a guard is left";
  m.RemoveChestEnemy(b);
  EXPECT_EQ(fired, 1);
}

TEST_F(EnemyTest, PlanksLetInThreeQuickSnailsFromAlternatingSidesAndBoarsWhereTheLevelSaysSo) {
  // The shipped levels bring boars from the sixth on (their plankBoars).
  struct Case {
    // Levels count from zero in the record, so 5 is the sixth. The pair 4 and 5 stands on either
    // side of the change.
    int level;
    bool boars;
  } cases[] = {{0, false}, {4, false}, {5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // Rebuilds the fixture for each case, because the scene and the record of the previous level
    // would otherwise carry over.
    TearDown();
    SetUp();
    StartOnLevel(c.level);
    const std::vector<Plank*> planks = Planks();
    ASSERT_GE(planks.size(), 2u);
    EXPECT_TRUE(All<EnemySnail>().empty()) << "planks below the view wait";
    // Lowers the wake line far below the shaft, so the planks begin on the next frames instead of
    // waiting for the view to reach them.
    WakeAll();
    Step(100);  // three at most 0.8 s apart
    for (Plank* p : planks) {
      EXPECT_EQ(p->snailsReleased, 3) << "plank " << p->saveNum;
      // Plank 0 gets no boar even on a level that has them, which is why one boar fewer than there
      // are planks is expected below.
      EXPECT_EQ(p->boarReleased, c.boars && p->saveNum > 0) << "plank " << p->saveNum;
    }
    // The first plank's snails: one from each side, then the first side again, all at the plank.
    std::vector<EnemySnail*> first;
    // Snails hold no link to their plank that the test uses, so they are picked out by height:
    // they stand 0.361 above the plank that let them in.
    for (EnemySnail* s : All<EnemySnail>())
      if (std::abs(s->transform().position().y - (planks[0]->transform().position().y + 0.361f)) <
          1e-3f)
        first.push_back(s);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_NE(first[0]->left, first[1]->left);
    EXPECT_EQ(first[0]->left, first[2]->left);
    EXPECT_EQ(static_cast<int>(All<EnemyBoar>().size()),
              c.boars ? static_cast<int>(planks.size()) - 1 : 0);
    // Then one more only 5 to 6 seconds after the third.
    Step(60 * 4 + 20);
    // 100 + 260 = 360 frames, six seconds since waking. The third snail came within the first 100,
    // and its long pause is not over yet.
    EXPECT_EQ(planks[0]->snailsReleased, 3);
    // Brings the total to 520 frames, about 8.7 s. Even the latest fourth snail is out by then:
    // two gaps of 0.8 s and a pause of 6 s make 7.6 s.
    Step(60 * 2 + 40);
    EXPECT_EQ(planks[0]->snailsReleased, 4);
  }
}

TEST_F(EnemyTest, ASnailWalksInFromTheEdgeAndStopsAtItsSpot) {
  StartToLevel();
  const float y = Character().transform().position().y - 3.0f;
  af::GameObject* go = af::Instantiate("EnemySnail", &Manager().transform(), {3.3f, y, 0.0f});
  auto* snail = go->GetComponent<EnemySnail>();
  // The 2.0 is the x of its spot, 45 its health, and the final 2 the plank's number from the top.
  // That number adds 2 * 5 = 10 to the level's own snail damage.
  snail->Init(true, 2.0f, nullptr, 45.0f, 0.0f, 2);
  // The level's first-plank shot and 5 more for each plank further down.
  const int first = LevelController::Instance()->levelInfo->snail_damage;
  EXPECT_FLOAT_EQ(snail->damage, static_cast<float>(first + 10)) << "5 per plank + the level's";
  EXPECT_FLOAT_EQ(snail->currentHP(), 45.0f);
  const int frames = StepUntil([&] { return snail->standing(); }, 600);
  // It has 1.3 units to cover, from 3.3 to 2.0, at its own speed. The check allows six frames
  // either way.
  EXPECT_NEAR(frames / 60.0f, (3.3f - 2.0f) / snail->speed, 0.1f);
  // The spot is met exactly, so the last step may not carry the snail past it.
  EXPECT_FLOAT_EQ(snail->transform().position().x, 2.0f);
  EXPECT_FLOAT_EQ(snail->transform().position().y, y) << "it walks along its plank";
}

TEST_F(EnemyTest, HitsFlashTheEnemyAndShowOnItsBar) {
  StartToLevel();
  af::GameObject* go = af::Instantiate("EnemySnail", &Manager().transform(), {3.3f, -5.0f, 0.0f});
  auto* snail = go->GetComponent<EnemySnail>();
  snail->Init(true, 2.0f, nullptr, 45.0f, 0.0f, 0);
  Step(2);
  af::SpriteRenderer* sprite = snail->flash->sprites.front();
  // A copy taken before the hit, to compare the flash with and to recognise the colour coming
  // back.
  const af::Color own = sprite->color;
  EXPECT_FALSE(snail->_HP_Bar->axis->activeSelf());
  snail->GetDamage(9.0f, DamageAnimType::permanentDamage);
  EXPECT_NE(sprite->color, own);
  EXPECT_TRUE(snail->_HP_Bar->axis->activeSelf());
  // 45 - 9 = 36 health left, and 36 / 45 = 0.8 is the width of the bar's value part.
  EXPECT_NEAR(snail->_HP_Bar->value->localScale.x, 0.8f, 1e-4f);
  Step(15);
  EXPECT_EQ(sprite->color, own) << "back to its own colour";
  EXPECT_TRUE(snail->GetDamage(99.0f, DamageAnimType::permanentDamage).killed);
  EXPECT_NE(sprite->color, own) << "the dead are greyed";
  EXPECT_FALSE(snail->_rb->isKinematic()) << "and fall";
  // A dead enemy answers a further hit with no damage and no kill, so a later bullet cannot claim
  // the same kill twice.
  EXPECT_EQ(snail->GetDamage(5.0f, DamageAnimType::permanentDamage), (DamageResult{0.0f, false}));
}

TEST_F(EnemyTest, ProjectilesHurtTheCharacterOnceAndBoarShotsPushIt) {
  StartToLevel();
  struct Case {
    const char* prefab;
    EnemyKind kind;
    float damage;
    bool pushes;
  } cases[] = {{"SnailBullet", EnemyKind::snail, 11.0f, false},
               {"BoarBullet", EnemyKind::boar, 35.0f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefab);
    Character_Controller& ch = Character();
    // Refilled for each projectile, so that `MaxHP - currentHP` is the loss from this one alone.
    ch.currentHP = ch.MaxHP;
    const af::Vec3 at = ch.transform().position();
    // From the left, at the character.
    af::GameObject* go = af::Instantiate(c.prefab, nullptr, at + af::Vec3(-1.2f, 0.0f, 0.0f));
    auto* bullet = go->GetComponent<EnemyBullet>();
    bullet->Init(af::Vec3(1.0f, 0.0f, 0.0f), c.damage);
    // The projectile removes itself, so it is followed through a Ref, which turns false once the
    // object is gone. The condition tests that before it reads `dead`.
    af::Ref<EnemyBullet> ref(bullet);
    // The statistics are a running sum per kind of enemy, so the test compares the growth and not
    // the total.
    const float before = Manager().stats[static_cast<int>(c.kind)].damageDealt;
    StepUntil([&] { return !ref || ref->dead; }, 120);
    EXPECT_FLOAT_EQ(ch.MaxHP - ch.currentHP, c.damage);
    // The record keeps health as a fraction of the maximum and is already up to date once the hit
    // has landed.
    EXPECT_FLOAT_EQ(Record().characterHP, ch.currentHP / ch.MaxHP);
    EXPECT_FLOAT_EQ(Manager().stats[static_cast<int>(c.kind)].damageDealt - before, c.damage);
    Step(30);
    EXPECT_FALSE(ref) << "a spent projectile fades and goes";
    // Half a second later the loss is still that of one hit, although the spent projectile stayed
    // at the character while it faded.
    EXPECT_FLOAT_EQ(ch.MaxHP - ch.currentHP, c.damage) << "it hits once";
  }
}

TEST_F(EnemyTest, AProjectileThatMissesIsGoneAfterAboutFourSeconds) {
  StartToLevel();
  // Starts three units below the character and flies downwards, away from it, so just its lifetime
  // can end it.
  const af::Vec3 at = Character().transform().position() + af::Vec3(0.0f, -3.0f, 0.0f);
  af::GameObject* go = af::Instantiate("SnailBullet", nullptr, at);
  go->GetComponent<EnemyBullet>()->Init(af::Vec3(0.0f, -1.0f, 0.0f), 11.0f);
  af::Ref<af::GameObject> ref(go);
  // At 240 frames, 4 s, it must still exist; 30 frames more, at 4.5 s, it must be gone.
  Step(60 * 4);
  EXPECT_TRUE(ref);
  Step(30);
  EXPECT_FALSE(ref);
  EXPECT_FLOAT_EQ(Character().currentHP, Character().MaxHP);
}

TEST_F(EnemyTest, BreakingAPlankKillsEveryEnemyItLetInAndSavesItAsBroken) {
  StartOnLevel(5);  // a level whose planks let in boars
  WakeAll();
  Step(100);
  // The second plank, because the first lets in no boar and the test needs both kinds behind one
  // plank.
  Plank* plank = Planks()[1];
  // Held as Refs to the common base, so snails and boars share one list and the entries can still
  // be asked after their objects are destroyed.
  std::vector<af::Ref<Unit>> own;
  for (EnemySnail* s : All<EnemySnail>())
    if (std::abs(s->transform().position().y - plank->transform().position().y - 0.361f) < 1e-3f)
      own.emplace_back(s);
  for (EnemyBoar* b : All<EnemyBoar>())
    if (std::abs(b->transform().position().y - plank->transform().position().y - 0.361f) < 1e-3f)
      own.emplace_back(b);
  ASSERT_EQ(own.size(), 4u) << "three snails and a boar";
  // Counted before the plank breaks: the snails in the scene less the three of this plank. The
  // same number must be alive afterwards.
  const int others = static_cast<int>(All<EnemySnail>().size()) - 3;
  const DamageResult r = plank->GetDamage(1e9f, DamageAnimType::permanentDamage);
  EXPECT_TRUE(r.killed);
  // No frame has run since the hit, so the plank has to kill its enemies within the call itself.
  for (const auto& u : own) EXPECT_TRUE(u->isDead());
  EXPECT_EQ(Record().planksHP[plank->saveNum], 0.0f);
  int alive = 0;
  for (EnemySnail* s : All<EnemySnail>()) alive += s->isDead() ? 0 : 1;
  EXPECT_EQ(alive, others) << "other planks' snails live on";
  EXPECT_EQ(Manager().stats[static_cast<int>(EnemyKind::boar)].killed, 1);
  Step(60 * 3 + 10);
  for (const auto& u : own) EXPECT_FALSE(u) << "the dead fall away and go";
}

TEST_F(EnemyTest, ASavedPlankComesBackDamagedWithItsBarShown) {
  Record().levelStarted = true;
  // Health is saved as fractions, one entry per plank in `saveNum` order: the first plank at half,
  // the second whole. With `levelStarted` set, the start does not reset them.
  Record().planksHP = {0.5f, 1.0f};
  StartToLevel();
  Plank* plank = Planks()[0];
  EXPECT_FLOAT_EQ(plank->currentHP(), plank->GetMaxHP() * 0.5f);
  EXPECT_TRUE(plank->_HP_Bar->axis->activeSelf());
  EXPECT_FALSE(Planks()[1]->_HP_Bar->axis->activeSelf()) << "a whole plank hides its bar";
}

TEST_F(EnemyTest, EggsHatchFiveCrabsABurstThreeSecondsApartOnceInView) {
  StartToLevel();  // the first level's record holds one egg
  ASSERT_EQ(Manager().enemyEggs.size(), 1u);
  EnemyEgg* egg = Manager().enemyEggs.front();
  // A crab's health is a twelfth of its egg's maximum, so tougher eggs bring tougher crabs.
  EXPECT_FLOAT_EQ(egg->crabHP, egg->GetMaxHP() / 12.0f);
  Step(60);
  EXPECT_EQ(egg->crabsHatched, 0) << "below the view it sleeps";
  WakeAll();
  // Its chunk of the shaft comes into view as well.
  RockChunkManager::Instance()->BottomBorder->localPosition.y = -1000.0f;
  // Raises the upper limit as well, so the egg lies between the two limits wherever the level put
  // it.
  Manager().TopPoint->localPosition.y = 1000.0f;
  const int crack = StepUntil([&] { return egg->crabsHatched > 0; }, 120);
  EXPECT_NEAR(crack / 60.0f, 1.0f, 0.05f) << "the crack opens for a second first";
  EXPECT_NEAR(egg->_crackTransform->localScale.x, EnemyEgg::kCrackScale, 1e-4f);
  // Counted from the first crab to the fifth, which is four gaps of 0.25 s and so one second, not
  // five gaps.
  const int burst = StepUntil([&] { return egg->crabsHatched >= 5; }, 120);
  EXPECT_NEAR(burst / 60.0f, 1.0f, 0.05f) << "five, 0.25 s apart";
  // From the fifth crab to the sixth it takes the usual 0.25 s and the rest of 3 s, together 3.25
  // s.
  const int rest = StepUntil([&] { return egg->crabsHatched > 5; }, 60 * 5);
  EXPECT_NEAR(rest / 60.0f, 3.25f, 0.05f) << "then three seconds' rest";
  StepUntil([&] { return egg->crabsHatched >= 10; }, 120);
  EXPECT_EQ(egg->crabsHatched, 10);
  for (EnemyCrab* crab : All<EnemyCrab>()) EXPECT_FLOAT_EQ(crab->GetMaxHP(), egg->crabHP);
}

TEST_F(EnemyTest, NothingActsOrHurtsInTheBackpack) {
  // Everything is in view and awake: only the battle not running holds it back.
  StartToLevel(/*inBackpack=*/true);
  WakeAll();
  RockChunkManager::Instance()->BottomBorder->localPosition.y = -1000.0f;
  Manager().TopPoint->localPosition.y = 1000.0f;
  ASSERT_EQ(Manager().enemyEggs.size(), 1u);
  EnemyEgg* egg = Manager().enemyEggs.front();
  EnemyBoss& boss = Boss();
  af::GameObject* go =
      af::Instantiate("EnemySnake", &Manager().transform(), Manager().BottomPoint->position());
  auto* snake = go->GetComponent<EnemySnake>();
  // The slot in `levelItemsHP` that this snake saves its health into. A snake placed by hand has
  // to be given one.
  snake->saveDataNum = 0;
  snake->Init(80.0f, 4, 1.0f);
  const float hp = Character().currentHP;
  // Twenty seconds, far beyond the second an egg needs to crack and the pause between two snails,
  // so anything not held back would have shown itself.
  Step(60 * 20);
  EXPECT_EQ(egg->crabsHatched, 0);
  EXPECT_TRUE(CrabsBeside(*egg).empty());
  EXPECT_TRUE(All<EnemySnail>().empty()) << "no plank lets snails in";
  EXPECT_FALSE(boss.awake);
  EXPECT_EQ(boss.punches, 0);
  EXPECT_TRUE(snake->bodyParts.empty()) << "the snake has not come out";
  // Tries both ways of hurting the character, directly and through the enemies' shared hit
  // function. The second one also has to report that nothing was hit.
  Character().GetDamage(10.0f);
  EXPECT_FALSE(EnemyHits::HitCharacter(EnemyKind::crab, 10.0f));
  EXPECT_FLOAT_EQ(Character().currentHP, hp) << "nothing hurts before the battle";

  // START: the same level comes alive.
  GameManager::Instance()->battleStarted = true;
  Step(60 * 3);
  EXPECT_GT(egg->crabsHatched, 0);
  EXPECT_FALSE(All<EnemySnail>().empty());
  EXPECT_TRUE(boss.awake);
  EXPECT_FALSE(snake->bodyParts.empty());
}

TEST_F(EnemyTest, HatchedCrabsDropThroughTheRockOntoTheirPath) {
  StartToLevel();
  ASSERT_EQ(Manager().enemyEggs.size(), 1u);
  EnemyEgg* egg = Manager().enemyEggs.front();
  // The egg four units above the bottom of the band, in the rock.
  const af::Vec3 at(0.0f, Manager().BottomY() + 4.0f, 0.0f);
  egg->transform().SetPosition(at);
  RockChunkManager::Instance()->BottomBorder->localPosition.y = -1000.0f;
  Manager().TopPoint->localPosition.y = 1000.0f;
  Step(2);
  // Makes sure there really is rock two units below the egg. In an empty shaft the crabs would
  // simply fall, and the test would pass without showing anything.
  ASSERT_FALSE(af::Physics::OverlapBox(af::Vec3(at.x, at.y - 2.0f, 0.0f),
                                       af::Vec3(0.5f, 0.8f, 1.0f), af::QuatIdentity(),
                                       MainAnchor::Instance()->rocksLayerMask)
                   .empty())
      << "the fixture needs rock under the egg";
  StepUntil([&] { return egg->crabsHatched >= 5; }, 60 * 3);
  ASSERT_EQ(egg->crabsHatched, 5);
  Step(60 * 2);
  const std::vector<EnemyCrab*> crabs = CrabsBeside(*egg);
  ASSERT_EQ(crabs.size(), 5u);
  for (EnemyCrab* crab : crabs) {
    EXPECT_TRUE(crab->onPath) << "stuck at y " << crab->transform().position().y;
    // More than three units down is past the rock probed at two units, so the crabs went through
    // it and did not slide along its top.
    EXPECT_LT(crab->transform().position().y, at.y - 3.0f);
  }
}

TEST_F(EnemyTest, AnEggKeepsOnlyItsShareOfCrabsAlive) {
  StartToLevel();
  ASSERT_EQ(Manager().enemyEggs.size(), 1u);
  EnemyEgg* egg = Manager().enemyEggs.front();
  // Below the five of a normal burst, so the limit has to cut in during a burst and not merely
  // between two of them.
  egg->maxCrabs = 3;
  WakeAll();
  RockChunkManager::Instance()->BottomBorder->localPosition.y = -1000.0f;
  Manager().TopPoint->localPosition.y = 1000.0f;
  // Crabs bite during these 15 s. The huge health keeps the character alive, so the battle goes
  // on.
  Character().MaxHP = Character().currentHP = 1e6f;
  Step(60 * 15);
  EXPECT_EQ(egg->crabsHatched, 3);
  EXPECT_EQ(egg->LiveCrabs(), 3);
  CrabsBeside(*egg).front()->GetDamage(1e9f, DamageAnimType::permanentDamage);
  // The place is free at the moment of death, without a frame passing and although the dead crab's
  // object may still be in the scene.
  EXPECT_EQ(egg->LiveCrabs(), 2);
  // Four seconds outlast the rest of 3 s and the 0.25 s gap. Exactly one crab follows, 3 + 1 = 4
  // hatched, because it fills the limit again.
  Step(60 * 4);
  EXPECT_EQ(egg->crabsHatched, 4) << "one more once one is gone";
  EXPECT_EQ(egg->LiveCrabs(), 3);
}

TEST_F(EnemyTest, EggsComeBackFromTheirSavedHealth) {
  struct Case {
    float saved;
    bool present;
  } cases[] = {{0.5f, true}, {0.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    TearDown();
    SetUp();
    Record().levelStarted = true;
    // The egg's own entry is index 2. The two missing entries at the end are filled with full
    // health, which gives five.
    Record().levelItemsHP = {1.0f, 1.0f, c.saved};  // shorter than the items: padded with 1
    StartToLevel();
    EXPECT_EQ(Record().levelItemsHP.size(), 5u);
    EXPECT_EQ(Record().levelItemsHP[4], 1.0f);
    // A saved health of 0 means the egg was destroyed before, so it is not built again at all.
    ASSERT_EQ(Manager().enemyEggs.size(), c.present ? 1u : 0u);
    if (!c.present) continue;
    EnemyEgg* egg = Manager().enemyEggs.front();
    EXPECT_FLOAT_EQ(egg->currentHP(), egg->GetMaxHP() * 0.5f);
    EXPECT_TRUE(egg->_HP_Bar->axis->activeSelf());
    egg->GetDamage(egg->GetMaxHP() * 0.25f, DamageAnimType::permanentDamage);
    // The saved half less a quarter of the maximum leaves 0.25, written to the record by the hit
    // itself.
    EXPECT_FLOAT_EQ(Record().levelItemsHP[2], 0.25f);
    egg->GetDamage(1e9f, DamageAnimType::permanentDamage);
    EXPECT_EQ(Record().levelItemsHP[2], 0.0f);
    EXPECT_TRUE(Manager().enemyEggs.empty());
  }
}

TEST_F(EnemyTest, CrabsBiteAtTheEndOfTheirPathAndAreKnockedOffOnTheWayUp) {
  StartToLevel();
  EnemyManager& m = Manager();
  // Puts a crab straight onto the left path and skips the fall from an egg. The body is made
  // kinematic so that physics does not pull it off, and `distanceTravelled` sets how far along it
  // begins.
  auto crabAt = [&](float dist, int hp) {
    af::GameObject* go = af::Instantiate("EnemyCrab", &m.transform(), m.BottomPoint->position());
    auto* crab = go->GetComponent<EnemyCrab>();
    crab->Init(static_cast<float>(hp));
    crab->onPath = true;
    crab->left = true;
    crab->_rb->SetKinematic(true);
    crab->distanceTravelled = dist;
    return crab;
  };
  EnemyCrab* biter = crabAt(m.TotalLength(EnemyPathType::crabLeft) - 0.05f, 100);
  Step(30);
  EXPECT_TRUE(biter->attack);
  // A path of n points has n - 1 segments, so the last one has index n - 2.
  EXPECT_EQ(biter->segmentNum, static_cast<int>(m.CrabLeftPathPoints.size()) - 2);
  EXPECT_FLOAT_EQ(Character().currentHP, Character().MaxHP) << "the claws rise first";
  StepUntil([&] { return biter->bites > 0; }, 120);
  // Stepping stops on the frame of the first bite, so the loss is exactly one bite's damage.
  EXPECT_FLOAT_EQ(Character().MaxHP - Character().currentHP, biter->damage);

  // One unit beyond the first segment's length puts it on segment 1, where the path climbs the
  // wall.
  EnemyCrab* climber = crabAt(m.leftCrabSegmentLengths[0] + 1.0f, 10);
  Step(20);  // grown up
  ASSERT_EQ(climber->segmentNum, 1);
  EXPECT_TRUE(climber->GetDamage(50.0f, DamageAnimType::permanentDamage).killed);
  EXPECT_FALSE(climber->onPath) << "knocked off the wall";
  EXPECT_FALSE(climber->_rb->isKinematic());

  // Still on the first segment, the floor. A crab killed here has nothing to fall from, so it
  // stays on the path, unlike the climber.
  EnemyCrab* walker = crabAt(0.2f, 10);
  Step(20);
  EXPECT_TRUE(walker->GetDamage(50.0f, DamageAnimType::permanentDamage).killed);
  EXPECT_TRUE(walker->onPath) << "on the floor it just dies";
}

TEST_F(EnemyTest, SnakesComeBackShortenedAndDieWhenOnePartIsLeft) {
  StartToLevel();
  EnemyManager& m = Manager();
  af::GameObject* go = af::Instantiate("EnemySnake", &m.transform(), m.BottomPoint->position());
  auto* snake = go->GetComponent<EnemySnake>();
  snake->saveDataNum = 0;
  // Twenty segments at full health, half of it left: 10 segments come back, and the head makes 11
  // parts.
  snake->Init(80.0f, 20, 0.5f);
  Step(3);
  ASSERT_EQ(snake->bodyParts.size(), 11u) << "the head and ten segments";
  Step(60);
  EXPECT_GT(snake->time, 0.0f) << "it crawls";
  af::Ref<EnemySnake> ref(snake);
  // Kept from the start, so that the head can still be asked after the snake has died.
  EnemySnakeBody* head = snake->bodyParts.front();
  // `left` is the number of parts before each kill, taken from the tail. After the first, 9
  // segments remain besides the head, and 9 / 20 = 0.45 is saved.
  for (int left = 11; left > 1; --left) {
    snake->bodyParts.back()->GetDamage(1e9f, DamageAnimType::permanentDamage);
    // The last round is left out, because with just the head remaining the snake dies and the
    // record gets a value below zero instead of 0 / 20.
    if (left - 1 > 1) {
      EXPECT_FLOAT_EQ(Record().levelItemsHP[0], (left - 2) / 20.0f);
    }
  }
  EXPECT_TRUE(head->isDead()) << "the last part dies with the snake";
  EXPECT_LT(Record().levelItemsHP[0], 0.0f) << "saved as gone";
  Step(2);
  EXPECT_FALSE(ref);
  EXPECT_EQ(m.stats[static_cast<int>(EnemyKind::snake)].killed, 1);
}

TEST_F(EnemyTest, TheHeadBitesAtTheEndOfThePath) {
  StartToLevel();
  EnemyManager& m = Manager();
  af::GameObject* go = af::Instantiate("EnemySnake", &m.transform(), m.BottomPoint->position());
  auto* snake = go->GetComponent<EnemySnake>();
  snake->saveDataNum = 0;
  snake->Init(80.0f, 4, 1.0f);
  Step(3);
  // Places the snake at the end of its path, where 1 is the full length. The parts keep a `time`
  // of their own, so they have to be moved along with it.
  snake->time = 1.0f;
  for (EnemySnakeBody* part : snake->bodyParts) part->time = 1.0f;
  EnemySnakeBody* head = snake->bodyParts.front();
  StepUntil([&] { return head->bites > 0; }, 120);
  EXPECT_EQ(head->bites, 1);
  EXPECT_FLOAT_EQ(Character().MaxHP - Character().currentHP, snake->damage);
  EXPECT_TRUE(head->atTheEnd);
}

TEST_F(EnemyTest, TheBossKeepsItsSavedHealthAndIgnoresHitsWhileAsleep) {
  Record().levelStarted = true;
  Record().bossHP = 0.25f;
  StartToLevel();
  EnemyBoss& boss = Boss();
  EXPECT_FLOAT_EQ(boss.currentHP(), boss.GetMaxHP() * 0.25f);
  // The number shown is rounded up to a whole, so a boss with a fraction of a point left does not
  // read as zero.
  EXPECT_EQ(boss._HP_Text->text, Tools::FormatN0(std::ceil(boss.GetMaxHP() * 0.25f)));
  EXPECT_TRUE(boss._HP_Bar->axis->activeSelf());
  EXPECT_EQ(boss.GetDamage(10.0f, DamageAnimType::permanentDamage), (DamageResult{0.0f, false}))
      << "asleep: a piercing bullet loses nothing";
  EXPECT_FLOAT_EQ(boss.currentHP(), boss.GetMaxHP() * 0.25f);
  WakeAll();
  Step(2);
  ASSERT_TRUE(boss.awake);
  // Awake, the same kind of hit counts: 0.25 of the maximum less 0.05 leaves 0.2 in the record.
  boss.GetDamage(boss.GetMaxHP() * 0.05f, DamageAnimType::permanentDamage);
  EXPECT_NEAR(Record().bossHP, 0.2f, 1e-5f);
}

TEST_F(EnemyTest, TheBossPunchesEveryEndOfItsWalk) {
  StartToLevel();
  EnemyBoss& boss = Boss();
  Character().MaxHP = Character().currentHP = 1e6f;  // lives through the punches
  WakeAll();
  StepUntil([&] { return boss.awake; }, 10);
  // Counted from the frame on which the boss woke, so the time is the wake delay and the wind-up
  // of the punch.
  const int first = StepUntil([&] { return boss.punches > 0; }, 60 * 10);
  EXPECT_NEAR(first / 60.0f, EnemyBoss::kWakeDelay + EnemyBoss::kPunchDelay, 0.05f);
  EXPECT_FLOAT_EQ(Character().MaxHP - Character().currentHP, static_cast<float>(boss.damage));
  // The first punch comes from the right end of the walk, x = 2. The second is expected at x = -2,
  // which shows that it crossed over in between.
  EXPECT_NEAR(boss.EnemyObject->transform().position().x, 2.0f, 1e-4f);
  // Then: 1.5 s, a 4 s walk to the other side, 2 s, the wind-up: the next punch on the left.
  const int second = StepUntil([&] { return boss.punches > 1; }, 60 * 12);
  EXPECT_NEAR(second / 60.0f,
              EnemyBoss::kAfterPunch + EnemyBoss::kWalkSeconds + 2.0f + EnemyBoss::kPunchDelay,
              0.1f);
  EXPECT_NEAR(boss.EnemyObject->transform().position().x, -2.0f, 1e-4f);
}

TEST_F(EnemyTest, TheBossDyingWinsTheLevelOnce) {
  StartToLevel();
  // Copied before the win, because the record's own level moves on with it.
  const int level = Record().level;
  EnemyBoss& boss = Boss();
  WakeAll();
  Step(2);
  int victories = 0;
  GameManager* gm = GameManager::Instance();
  EXPECT_TRUE(boss.GetDamage(1e9f, DamageAnimType::permanentDamage).killed);
  victories += gm->victory ? 1 : 0;
  EXPECT_EQ(gm->outcome(), "victory");
  EXPECT_EQ(Record().level, level + 1);
  // The dead boss reports neither damage nor a kill, so a late bullet cannot start a second
  // victory.
  EXPECT_EQ(boss.GetDamage(1e9f, DamageAnimType::permanentDamage), (DamageResult{0.0f, false}));
  // Calls the victory directly a second time. The manager itself must ignore it, or the player
  // would skip a level.
  gm->EndLevel_Victory();
  EXPECT_EQ(Record().level, level + 1) << "a second win changes nothing";
  EXPECT_EQ(victories, 1);
  EXPECT_EQ(Manager().stats[static_cast<int>(EnemyKind::boss)].killed, 1);
}

TEST_F(EnemyTest, TheBossWarningSignPulsesNearTheBottomOnceThenGoes) {
  StartToLevel();
  Record().bossHP = 1.0f;
  MainAnchor& anchor = *MainAnchor::Instance();
  ASSERT_NE(anchor.BottomLine, nullptr);
  // Read once, before the anchor is moved, so that the heights below are measured from one fixed
  // line.
  const float bottom = anchor.BottomLine->position().y;
  GameManager::Instance()->battleStarted = true;
  // The warning sign is created at the root of the scene, so the search covers the root objects
  // and not the enemy manager's children.
  auto signs = [&] {
    std::vector<DangerZone*> out;
    for (af::GameObject* go : anchor.gameObject().scene().rootObjects())
      if (auto* d = go->GetComponent<DangerZone>()) out.push_back(d);
    return out;
  };
  anchor.transform().SetPosition(af::Vec3(0.0f, bottom + 20.0f, 0.0f));
  Step(5);
  EXPECT_TRUE(signs().empty()) << "too far above the bottom";
  // The sign must be absent at 20 units above the bottom and present at 12, so its limit lies
  // between the two.
  anchor.transform().SetPosition(af::Vec3(0.0f, bottom + 12.0f, 0.0f));
  Step(2);
  ASSERT_EQ(signs().size(), 1u);
  af::Ref<DangerZone> sign(signs().front());
  // Its height is tied to the bottom line, 5.5 units above it, and not to where the view is at
  // that moment.
  EXPECT_NEAR(sign->transform().position().y, bottom + 5.5f, 1e-3f);
  ASSERT_NE(sign->sign, nullptr);
  // Each starts at the opposite extreme, so the first sample replaces it and the two end up
  // holding the real range of the alpha.
  float lowest = 1.0f, highest = 0.0f;
  for (int i = 0; i < 60; ++i) {
    Step();
    // The sign removes itself when it is done, so it is checked after each frame before its colour
    // is read.
    if (!sign) break;
    lowest = std::min(lowest, sign->sign->color.a);
    highest = std::max(highest, sign->sign->color.a);
  }
  EXPECT_LT(lowest, 0.6f) << "it pulses";
  EXPECT_GT(highest, 0.9f);
  Step(60 * 2);
  EXPECT_FALSE(sign) << "gone once its pulses and fade are over";
  // Still within range and closer than before, so only the memory of having shown the sign can
  // keep a second one away.
  anchor.transform().SetPosition(af::Vec3(0.0f, bottom + 11.0f, 0.0f));
  Step(10);
  EXPECT_TRUE(signs().empty()) << "shown once per level";
}

}  // namespace
