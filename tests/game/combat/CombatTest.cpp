/*
 * Plays small fights and checks the numbers that come out: aim, shield and health, bullets against
 * units, chests and walls, double shots, and the timing of weapon slots. A test places its
 * targets, fires a bullet directly or through the bullet manager, and calls Step to advance the
 * frames in which bullets move and hit. Results are read from the units, the character, the
 * manager's counters and the shared PDM record, which some tests also write beforehand. The slot
 * tests count frames, so that game time becomes a number they can compare.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Core.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SweptMover.h"
#include "engine/ui/Graphic.h"
#include "game/combat/Aim_Controller.h"
#include "game/combat/Bullet.h"
#include "game/combat/BulletManager.h"
#include "game/combat/Character_Controller.h"
#include "game/combat/Character_Sprites.h"
#include "game/combat/UI_Weapon.h"
#include "game/combat/WeaponTally.h"
#include "game/content/ContentLibrary.h"
#include "game/content/ItemData.h"
#include "game/content/PM.h"
#include "game/flow/GameManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/pickables/Pickable.h"
#include "game/scenes/LevelFlow.h"
#include "game/templates/CombatTemplates.h"
#include "game/world/Unit.h"
#include "tests/support/GameFixture.h"

namespace {

using DataManagement::DataManager;
using DataManagement::PDM;

// A character with a right hand aiming straight down, the aim controller, the bullet manager
// and a physics world; no level around them.
class CombatTest : public af::test::GameFixture {
 protected:
  // The physics world takes the fixture's runtime, so the base SetUp runs first. The catalogue,
  // templates and layers are in place before the character or a bullet is made.
  void SetUp() override {
    GameFixture::SetUp();
    physics = std::make_unique<af::PhysicsWorld>(*rt);
    Make("PM")->AddComponent<PM>()->Data = ContentLibrary::Current().catalog();
    RegisterCombatTemplates();
    SetCombatLayers();
    af::GameObject* chGo = Make("Character");
    character = chGo->AddComponent<Character_Controller>();
    af::GameObject* hand = Make("Hand", chGo);
    hand->transform().SetLocalEulerAngles(af::Vec3(0, 0, -90));  // its right axis points down
    character->WeaponAxis_R = &hand->transform();
    af::GameObject* muzzle = Make("Muzzle", hand);
    character->ShootingPoint = &muzzle->transform();
    aim = Make("Aim")->AddComponent<Aim_Controller>();
    bullets = Make("Bullets")->AddComponent<BulletManager>();
  }
  void TearDown() override {
    physics.reset();  // it leaves the runtime's systems
    GameFixture::TearDown();
  }
  // A radius of 0.2 keeps units placed 1 apart from touching, so a bullet meets them one after
  // another.
  Unit* UnitAt(af::Vec3 p, float hp) {
    af::GameObject* go = Make("Unit");
    go->transform().localPosition = p;
    go->AddComponent<af::SphereCollider>()->radius = 0.2f;
    auto* u = go->AddComponent<Unit>();
    u->Init(hp);
    return u;
  }
  // Makes the bullet straight from its template, past the manager's spawn call, so no weapon is
  // named for it. The returned pointer is good only while the bullet exists.
  Bullet* Fire(float pool, af::Vec3 from = af::Vec3(0.0f), af::Vec3 dir = {0, -1, 0}) {
    af::GameObject* go = af::Instantiate("BulletPistolBullet", nullptr, from);
    Bullet* b = go->GetComponent<Bullet>();
    b->Init(dir, pool);
    return b;
  }
  std::unique_ptr<af::PhysicsWorld> physics;
  Character_Controller* character = nullptr;
  Aim_Controller* aim = nullptr;
  BulletManager* bullets = nullptr;
};

TEST_F(CombatTest, TheAimHourIsAClockwiseTurnFromStraightUp) {
  // The hour is the clockwise turn divided by 360: a tip at (1, 1) is 45 degrees round, 0.125.
  // Straight up gives 1 rather than 0, and so does a tip on the centre, which has no direction.
  struct Case {
    af::Vec2 tip;
    float hour;
  } cases[] = {{{0, 1}, 1.0f},   {{1, 0}, 0.25f},  {{0, -1}, 0.5f},
               {{-1, 0}, 0.75f}, {{1, 1}, 0.125f}, {{0, 0}, 1.0f}};
  for (const Case& c : cases)
    EXPECT_NEAR(aim->GetHour({0, 0}, c.tip), c.hour, 1e-5f) << c.tip.x << "," << c.tip.y;
  // The offset is (0, -3), kept as the unit vector (0, -1).
  aim->GetHour({1, 1}, {1, -2});
  EXPECT_EQ(aim->direction, af::Vec2(0, -1));
}

TEST_F(CombatTest, TheRigFacesTheSideItAimsAt) {
  auto* rig = Make("Rig")->AddComponent<Character_Sprites>();
  rig->Head_axis = &Make("Head")->transform();
  rig->Hand_R_axis = &Make("R")->transform();
  rig->Hand_L_axis = &Make("L")->transform();
  // The hand angle follows 270 - 360 * hour: 0.25 gives 180 and 0.75 gives 0. The head is mirrored
  // at hours 0 and 0.25 and plain at 0.5 and 0.75.
  struct Case {
    float hour, headScale, hand;
  } cases[] = {
      {0.25f, -1.0f, 180.0f}, {0.5f, 1.0f, 90.0f}, {0.75f, 1.0f, 0.0f}, {0.0f, -1.0f, 270.0f}};
  for (const Case& c : cases) {
    rig->UpdateRotation(c.hour);
    EXPECT_EQ(rig->Head_axis->localScale.x, c.headScale) << c.hour;
    // Angles come back in -180..180.
    const float got = rig->Hand_R_axis->localEulerAngles().z;
    // Compares angles that may differ by a full turn: -90 against 270 gives -90 - 270 + 720 = 360,
    // which fmod makes 0. The 720 keeps the sum from going negative.
    EXPECT_NEAR(std::fmod(got - c.hand + 720.0f, 360.0f), 0.0f, 1e-3f) << c.hour << " got " << got;
  }
}

TEST_F(CombatTest, TheShieldTakesHitsFirstAndOnlyDamageIsStored) {
  character->MaxHP = 100.0f;
  // A hit of 8 on a shield of 5 lets 3 through, so 100 falls to 97 and the stored share to 0.97. A
  // hit of 4 stays in the shield and leaves 1.
  struct Case {
    float shield, hit, shieldAfter, hpAfter;
  } cases[] = {{5, 8, 0, 97}, {5, 4, 1, 100}, {0, 30, 0, 70}};
  for (const Case& c : cases) {
    character->currentHP = 100.0f;
    DataManager<PDM>::Data().characterHP = 1.0f;
    character->SetShieldHP(c.shield);
    character->GetDamage(c.hit);
    EXPECT_FLOAT_EQ(character->_currentShieldHP, c.shieldAfter) << c.shield << " " << c.hit;
    EXPECT_FLOAT_EQ(character->currentHP, c.hpAfter);
    EXPECT_FLOAT_EQ(DataManager<PDM>::Data().characterHP, c.hpAfter / 100.0f);
  }
  // The last case left 70 of 100. Healing stops at MaxHP, while the record keeps the 0.7 from the
  // last hit.
  character->Heal(500.0f);
  EXPECT_FLOAT_EQ(character->currentHP, 100.0f);
  EXPECT_FLOAT_EQ(DataManager<PDM>::Data().characterHP, 0.7f);  // healing is not stored
}

TEST_F(CombatTest, OutsideARunningBattleOrDeadTheCharacterTakesNoDamage) {
  // The GameManager brings these rules in: the shield test has none, and there the character is
  // hurt at once.
  auto* gm = Make("GM")->AddComponent<GameManager>();
  WireLevelFlow(*gm);
  character->MaxHP = character->currentHP = 10.0f;
  character->GetDamage(5.0f);
  EXPECT_FLOAT_EQ(character->currentHP, 10.0f) << "the backpack: the battle has not started";
  // Both flags count: a battle that has started but ended shields the character just like one not
  // yet begun.
  gm->battleStarted = true;
  gm->levelEnded = true;
  character->GetDamage(5.0f);
  EXPECT_FLOAT_EQ(character->currentHP, 10.0f);
  gm->levelEnded = false;
  character->GetDamage(50.0f);
  EXPECT_TRUE(character->isDead);
  EXPECT_TRUE(gm->defeated);
  // Raising the health by hand does not revive: isDead is still set, so the next hit is ignored
  // and the 3 stays.
  character->currentHP = 3.0f;
  character->GetDamage(1.0f);
  EXPECT_FLOAT_EQ(character->currentHP, 3.0f);
}

TEST_F(CombatTest, ABulletsPoolPiercesWeakUnitsAndStopsInAStrongOne) {
  Unit* a = UnitAt({0, -1, 0}, 10);
  Unit* b = UnitAt({0, -2, 0}, 10);
  Unit* c = UnitAt({0, -3, 0}, 20);
  Unit* far = UnitAt({0, -4, 0}, 5);
  // The pool of 30 loses what each unit takes: 10 in a, 10 in b and the last 10 in c, which keeps
  // 10 of its 20.
  Bullet* bullet = Fire(30.0f);
  Step(30);
  EXPECT_TRUE(a->isDead());
  EXPECT_TRUE(b->isDead());
  EXPECT_FALSE(c->isDead());
  EXPECT_FLOAT_EQ(c->currentHP(), 10.0f);
  EXPECT_FALSE(far->isDead()) << "the bullet died in the strong unit";
  EXPECT_FLOAT_EQ(far->currentHP(), 5.0f);
  (void)bullet;
}

TEST_F(CombatTest, ADeadUnitDoesNotTakeFromThePool) {
  Unit* dead = UnitAt({0, -1, 0}, 10);
  dead->GetDamage(100.0f, DamageAnimType::permanentDamage);
  // 25 tells the two outcomes apart: the full 30 kills this unit, while the 20 left after paying
  // for the dead one would not.
  Unit* next = UnitAt({0, -2, 0}, 25);
  Fire(30.0f);
  Step(30);
  EXPECT_TRUE(next->isDead());
}

// The uzi's chest card: a chest does not stop its bullets; they fly on with their pool doubled.
// Other guns, or the uzi without the card, stop in the chest.
TEST_F(CombatTest, TheUziCardsBulletsLeaveAChestWithTheirPoolDoubled) {
  // The chest loses 30 in each case, 1000 - 30 = 970, and only the uzi with the card flies on,
  // with 30 * 2 = 60. At 1000 health neither target dies, so the loss shows the whole pool.
  const struct {
    const char* bullet;
    bool card;
    float behind;  // what the unit behind the chest takes
  } cases[] = {
      {"BulletUzi", true, 60.0f},
      {"BulletUzi", false, 0.0f},
      {"BulletPistolBullet", true, 0.0f},
  };
  for (const auto& c : cases) {
    // The card is a flag in the shared record, so each case writes it, also to switch it off
    // again.
    DataManager<PDM>::Data().levelStatsData.uzi_chest_damage = c.card;
    af::GameObject* box = Make("Chest");
    box->transform().localPosition = {0, -1, 0};
    box->AddComponent<af::SphereCollider>()->radius = 0.2f;
    auto* chest = box->AddComponent<Pickable>();
    chest->Init(1000.0f);
    Unit* behind = UnitAt({0, -2, 0}, 1000.0f);
    af::GameObject* go = af::Instantiate(c.bullet, nullptr, af::Vec3(0.0f));
    go->GetComponent<Bullet>()->Init({0, -1, 0}, 30.0f);
    Step(30);
    EXPECT_FLOAT_EQ(chest->currentHP(), 970.0f) << c.bullet << " card " << c.card;
    EXPECT_FLOAT_EQ(1000.0f - behind->currentHP(), c.behind) << c.bullet << " card " << c.card;
    // Both targets go, and a frame passes, before the next case puts new ones in the same places.
    af::Destroy(box);
    af::Destroy(&behind->gameObject());
    Step();
  }
}

TEST_F(CombatTest, BulletsDieOnTheWalls) {
  af::GameObject* wall = Make("Wall");
  wall->tag = "Wall";
  wall->transform().localPosition = af::Vec3(3.5f, 0, 0);
  // One unit thick round x = 3.5, so the near face is at x = 3.
  wall->AddComponent<af::BoxCollider>()->size = af::Vec3(1, 20, 1);
  Bullet* b = Fire(100.0f, af::Vec3(0.0f), {1, 0, 0});
  // Taken while the bullet exists. It turns false once the object is destroyed, when the raw
  // pointer b may no longer be used.
  af::Ref<af::GameObject> go(&b->gameObject());
  Step(10);
  // Death has two stages: the bullet is first marked dead and leaves the manager's list while its
  // object can still be read, and the object goes later.
  EXPECT_TRUE(b->isDead);
  EXPECT_LT(b->transform().position().x, 3.5f);
  EXPECT_TRUE(bullets->bullets.empty());
  Step(10);
  EXPECT_FALSE(go) << "a dead bullet shrinks and is destroyed";
}

TEST_F(CombatTest, ADoubleShotFollowsOnceATenthOfASecondLater) {
  struct Case {
    float chance;
    int bullets;
  } cases[] = {{0.0f, 5}, {1.0f, 10}};
  for (const Case& c : cases) {
    bullets->spawned = 0;
    bullets->SpawnMultipleBullet("BulletPistolBullet", false, 10.0f, 5, 40.0f, 0.0f, c.chance, 1.0f,
                                 AudioType::none);
    EXPECT_EQ(bullets->spawned, 5);
    // Twelve frames are 0.2 seconds at 60 a second, twice the delay, so the five copies are out.
    // Twelve more would reveal a copy of a copy.
    Step(12);
    EXPECT_EQ(bullets->spawned, c.bullets) << c.chance;  // the copy never doubles again
    Step(12);
    EXPECT_EQ(bullets->spawned, c.bullets);
  }
}

TEST_F(CombatTest, TheDoubleShotRollUsesTheGamesSeededRandom) {
  // Each run reseeds and counts from zero. Eight frames per shot outlast the 0.1 second delay of
  // about six, so a copy is counted before the next shot or the end of the run.
  auto run = [&](uint64_t seed) {
    af::Random::InitState(seed);
    bullets->spawned = 0;
    for (int i = 0; i < 20; ++i) {
      bullets->SpawnMultipleBullet("BulletPistolBullet", false, 1.0f, 1, 0.0f, 5.0f, 0.3f, 0.0f,
                                   AudioType::none);
      Step(8);
    }
    return bullets->spawned;
  };
  const int first = run(42);
  EXPECT_EQ(run(42), first);
  // No doubles would give 20 bullets and all doubles 40; a chance of 0.3 has to land strictly
  // between.
  EXPECT_GT(first, 20);
  EXPECT_LT(first, 40);
}

TEST_F(CombatTest, PelletsFanEvenlyRoundTheAim) {
  // A chance of -1 cannot come up, so exactly five bullets are listed. They share 40 degrees, so
  // neighbours are 40 / 4 = 10 apart.
  bullets->SpawnMultipleBullet("BulletPistolBullet", false, 1.0f, 5, 40.0f, 0.0f, -1.0f, 0.0f,
                               AudioType::none);
  ASSERT_EQ(bullets->bullets.size(), 5u);
  std::vector<float> angles;
  for (const Bullet* b : bullets->bullets) {
    const af::Vec3 v = b->mover->velocity;
    // Straight down is (0, -1), where atan2(0, 1) gives 0; a lean towards +x is positive. The
    // factor turns radians into degrees.
    angles.push_back(std::atan2(v.x, -v.y) * 57.29578f);  // from straight down, counter-clockwise
  }
  const float want[] = {-20.0f, -10.0f, 0.0f, 10.0f, 20.0f};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(angles[i], want[i], 1e-3f) << i;
}

TEST_F(CombatTest, BulletsCountTheirDamageForTheWeaponThatFiredThem) {
  auto* tally = Make("Tally")->AddComponent<WeaponTally>();
  Unit* a = UnitAt({0, -1, 0}, 10);
  Unit* b = UnitAt({0, -2, 0}, 10);
  Unit* c = UnitAt({0, -3, 0}, 20);
  Unit* far = UnitAt({0, -4, 0}, 5);
  // A certain double shot: its copy, a tenth of a second later, is the uzi's too.
  bullets->SpawnMultipleBullet("BulletPistolBullet", false, 30.0f, 1, 0.0f, 0.0f, 1.0f, 0.0f,
                               AudioType::none, ItemID::uzi);
  Step(60);
  EXPECT_EQ(bullets->spawned, 2);
  ASSERT_TRUE(a->isDead() && b->isDead() && c->isDead() && far->isDead());
  // The first brings 30, 20 and 10 to a, b and c and takes 10 off each; the second passes the
  // dead a and b without a count, then takes c's last 10 and the far one's 5. What counts is
  // what the hits took off, 45, not the 100 the bullets brought.
  EXPECT_FLOAT_EQ(tally->damage[ItemID::uzi], 45.0f);
  // Three hits by the first bullet and two by its copy.
  EXPECT_EQ(tally->hits[ItemID::uzi], 5);
  EXPECT_EQ(tally->damage.size(), 1u) << "nothing counted for any other weapon";

  // A bullet of no weapon (made outside a slot) counts for none.
  UnitAt({0, -1, 0}, 10);
  Fire(30.0f);
  Step(30);
  EXPECT_EQ(tally->damage.size(), 1u);
  EXPECT_EQ(tally->hits[ItemID::uzi], 5);
}

// A slot fires a level-1 pistol: clips and waits counted in game time.
class SlotTest : public CombatTest {
 protected:
  // Returns a slot that is set up but not shooting; tests call StartShooting themselves. The
  // weapon info is borrowed from the catalogue, which has to outlive the slot.
  UI_Weapon* Slot(std::vector<WeaponStats> upgrades) {
    const ItemData* glock = ContentLibrary::Current().catalog()->GetItemData(ItemID::glock);
    WeaponData data;
    data.weaponInfo = glock->weaponInfo.get();
    data.level = 1;
    data.weaponStats = std::move(upgrades);
    auto* slot = af::Instantiate("UI_Weapon")->GetComponent<UI_Weapon>();
    slot->Init(data, *glock);
    return slot;
  }
};

TEST_F(SlotTest, ClipsLastTheSameGameTimeAtAnyFrameRate) {
  const WeaponInfo& info =
      *ContentLibrary::Current().catalog()->GetItemData(ItemID::glock)->weaponInfo;
  const float expected = info.basicClipCount() * info.shotCount() * info.basicReloadingTime();
  for (float fps : {30.0f, 60.0f}) {
    UI_Weapon* slot = Slot({});
    slot->StartShooting();
    int frames = 0;
    // The frame cap keeps a slot that never runs empty from hanging the test.
    while (slot->clipCount > 0 && frames < 10000) {
      Step(1, fps);
      ++frames;
    }
    // The slack is one and a half frames for the whole run: 0.05 seconds at 30 frames a second,
    // 0.025 at 60.
    EXPECT_NEAR(frames / fps, expected, 1.5f / fps) << fps << " fps";
    EXPECT_EQ(slot->shotsFired, info.basicClipCount() * info.shotCount());
    // Removed at once, so the next round does not step this slot too.
    af::DestroyImmediate(&slot->gameObject());
  }
}

TEST_F(SlotTest, TheClipTimeCardShortensEveryWaitFromTheNextShot) {
  const WeaponInfo& info =
      *ContentLibrary::Current().catalog()->GetItemData(ItemID::glock)->weaponInfo;
  const float plain = info.basicClipCount() * info.shotCount() * info.basicReloadingTime();
  // A card of 0.25 divides the wait by 1.25, so 10 seconds would become 8, not 7.5.
  DataManagement::DataManager<DataManagement::PDM>::Data().levelStatsData.clipTime = 0.25f;
  UI_Weapon* slot = Slot({});
  slot->StartShooting();
  int frames = 0;
  while (slot->clipCount > 0 && frames < 10000) {
    Step();
    ++frames;
  }
  // Each wait ends on a whole frame: up to one frame more per shot.
  const int shots = info.basicClipCount() * info.shotCount();
  EXPECT_GE(frames / 60.0f, plain / 1.25f - 1.0f / 60.0f);
  EXPECT_LE(frames / 60.0f, plain / 1.25f + shots / 60.0f);
  // The upper bound above widens with the number of shots, so this one also demands a saving of
  // more than a second.
  EXPECT_LT(frames / 60.0f, plain - 1.0f);
  EXPECT_EQ(slot->shotsFired, shots) << "no shot more or less";
}

TEST_F(SlotTest, ClipUpgradesAddClipsAndShortenTheWait) {
  const WeaponInfo& info =
      *ContentLibrary::Current().catalog()->GetItemData(ItemID::glock)->weaponInfo;
  UI_Weapon* slot = Slot({{ItemID::clip, 2}, {ItemID::extraDamage, 1}, {ItemID::shield, 3}});
  slot->StartShooting();
  EXPECT_EQ(slot->clipCount, info.basicClipCount() + 2);
  // Added clips also speed up the slot: a gun with 4 clips that gains 2 would run at 6 / 4 = 1.5.
  EXPECT_FLOAT_EQ(slot->reloadingSpeedMultiplier,
                  static_cast<float>(info.basicClipCount() + 2) / info.basicClipCount());
  EXPECT_FLOAT_EQ(slot->damage, info.basicDamage() * 1.07f);
  // The shield upgrade lands on the character, not in the slot.
  EXPECT_FLOAT_EQ(character->_currentShieldHP, 80.0f);
  ASSERT_EQ(slot->clipImages.size(), static_cast<size_t>(slot->clipCount));
}

TEST_F(SlotTest, TheValueDrainsAcrossAClipAndAPipFadesWhenItIsSpent) {
  const WeaponInfo& info =
      *ContentLibrary::Current().catalog()->GetItemData(ItemID::glock)->weaponInfo;
  UI_Weapon* slot = Slot({});
  af::Image* fill = slot->_ValueImage;
  ASSERT_NE(fill, nullptr);
  slot->StartShooting();
  Step(1);
  EXPECT_GT(fill->fillAmount, 0.9f);
  // The frames one clip lasts. After the first step, clipFrames - 2 more stop one frame before its
  // end, with the value nearly drained; 3 more go two frames past it, and one clip is gone.
  const int clipFrames =
      static_cast<int>(std::round(info.shotCount() * info.basicReloadingTime() * 60.0f));
  Step(clipFrames - 2);
  EXPECT_LT(fill->fillAmount, 0.1f);
  Step(3);
  EXPECT_EQ(slot->clipCount, info.basicClipCount() - 1);
  // Pips are spent from the back of the list.
  EXPECT_FLOAT_EQ(slot->clipImages.back()->color.a, 0.2f);
}

}  // namespace
