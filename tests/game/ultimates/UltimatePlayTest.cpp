// Ultimates in the real level scene, used the way a player does: an item merged by pointer to
// level 3, the battle started, the panel's button tapped by a synthetic touch.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/SweptMover.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/time/Clock.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/Bullet.h"
#include "game/combat/BulletManager.h"
#include "game/combat/Character_Controller.h"
#include "game/combat/HologramController.h"
#include "game/combat/UI_Weapon.h"
#include "game/combat/UI_Weapons.h"
#include "game/combat/WeaponObject.h"
#include "game/combat/WeaponTally.h"
#include "game/content/ItemData.h"
#include "game/content/PM.h"
#include "game/content/WeaponInfo.h"
#include "game/currencies/UI_CoinManager.h"
#include "game/enemies/EnemyHits.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/DamageText.h"
#include "game/feedback/FX_InfoText.h"
#include "game/flow/GameManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/ultimates/UI_Ultimate.h"
#include "game/ultimates/UI_UltimateManager.h"
#include "game/ultimates/UltimateParticle.h"
#include "game/ultimates/Ultimate_Magnet.h"
#include "game/upgrades/UpgradeTally.h"
#include "game/world/LevelController.h"
#include "game/world/RockGold.h"
#include "game/world/SceneBackground.h"
#include "tests/support/LevelFixture.h"

namespace {

using DataManagement::DataManager;
using DataManagement::PDM;
using DataManagement::UltimateData;

// Plays battles in the loaded level and checks what an ultimate does to slots, bullets, health,
// rocks and coins. A test first fills the saved data, because StartToLevel builds the level from
// it; then StartShooting presses start and waits for the first shot, and Tap presses an ultimate's
// button by its object name. Results are read from the scene's singletons, whose counters run on
// through the battle, so tests compare them with a value taken beforehand. Steps are frames at
// sixty a second, and the lengths are chosen to end clearly inside or clearly past an effect.
class UltimatePlayTest : public af::test::LevelFixture {
 protected:
  // The first levels' soft rock and small boss fall to a merged pistol's ultimate within
  // seconds; these battles play a level that lasts the minute they need.
  static constexpr int kLongLevel = 7;
  // A quiet level for a battle of a few seconds: few enemies, so no level-up pauses it.
  static constexpr int kShortLevel = 1;
  static PDM& Data() { return DataManager<PDM>::Data(); }

  // A level in progress with a pistol on the grid and these ultimates already collected.
  void ResumeLevelWith(std::vector<UltimateData> ultimates) {
    PDM& d = Data();
    d.level = kLongLevel;
    // Makes the level resume; a level begun afresh would clear the ultimate records set below.
    d.levelStarted = true;
    d.rerollNum = 1;
    d.tutorialTapToAimShown = true;  // the first touch counts as done when the battle starts
    // Item, the two numbers of its cell, merge level: a level-0 pistol on the cell that the drags
    // below call cell/2,1.
    d.gridDatas = {{ItemID::glock, 2, 1, 0}};
    d.ultimateDatas = std::move(ultimates);
    StartToLevel();
    Step(20);
  }
  // Presses start and runs until the first slot shoots.
  void StartShooting() {
    Tap("start");
    // Waits at most 240 frames, four seconds, so a battle that does not start fails below instead
    // of hanging.
    for (int i = 0; i < 240 && !UI_Weapons::Instance()->shootingStarted; ++i) Step();
    ASSERT_TRUE(UI_Weapons::Instance()->shootingStarted);
    Step(15);  // the panel has slid in
  }
  static UI_UltimateManager& Panel() { return *UI_UltimateManager::Instance(); }
  // Null when the item has no record. The pointer leads into the saved vector, so it is fetched
  // again after anything that may add, clear or reload records.
  static const UltimateData* Record(ItemID id) {
    for (const UltimateData& u : Data().ultimateDatas)
      if (u.itemID == id) return &u;
    return nullptr;
  }
  // Game times of the frames in which `count` grew, over `seconds`.
  template <class F>
  std::vector<double> TimesOf(F count, float seconds) {
    std::vector<double> at;
    // Taken before the first frame, so that whatever was counted earlier adds no entry.
    int last = count();
    for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
      Step();
      // One entry per frame however far the count jumped, so two shots in a single frame would
      // leave one time.
      if (count() != last) at.push_back(af::Time::time());
      last = count();
    }
    return at;
  }
  static float GlockReloadingTime() {
    return PM::Instance()->Data->GetItemData(ItemID::glock)->weaponInfo->basicReloadingTime();
  }
};

// The length of one default Step, used to round expected waits to whole frames.
constexpr float kFrame = 1.0f / 60.0f;

TEST_F(UltimatePlayTest, APistolMergedToLevelThreeGainsAnUltimateThatFiresInBattle) {
  PDM& d = Data();
  d.level = kShortLevel;
  d.levelStarted = true;
  d.rerollNum = 1;
  d.tutorialTapToAimShown = true;
  d.gridDatas = {{ItemID::glock, 2, 1, 2}};
  // Offered at level 2 beside a level-2 pistol on the grid; merging the two makes the level 3 that
  // grants an ultimate.
  d.newItems = {{ItemID::glock, 2}};
  StartToLevel();
  Step(20);
  // Nothing is owned before the drag, so the record found after it must come from the merge.
  ASSERT_TRUE(Data().ultimateDatas.empty());
  Drag(OfferNamed(ItemID::glock), "cell/2,1");
  ASSERT_NE(Record(ItemID::glock), nullptr) << "the merge to level 3 gains the pistol's ultimate";
  EXPECT_EQ(*Record(ItemID::glock), (UltimateData{ItemID::glock, 1, 1, 0.0f}));
  EXPECT_NE(rt->FindFirstActive<UltimateParticle>(), nullptr) << "its icon rises from the item";
  Step(120);
  EXPECT_EQ(rt->FindFirstActive<UltimateParticle>(), nullptr) << "and flies into the start button";
  ASSERT_NE(Panel().ButtonFor(ItemID::glock), nullptr);

  StartShooting();
  EXPECT_NEAR(Panel().rectTransform->anchoredPosition.y, Panel().shownY, 1e-3);
  UI_Weapons* strip = UI_Weapons::Instance();
  Tap("ultimate/glock");
  EXPECT_TRUE(Panel().weaponUltimateIsRunning);
  Step(30);
  EXPECT_GT(strip->ultimateVolleys, 1);
  EXPECT_TRUE(strip->_doubleGunPanel->activeSelf());
  EXPECT_LT(SceneBackground::Instance()->t, 1.0f + 1e-6f);
  EXPECT_GT(SceneBackground::Instance()->t, 0.0f) << "the backdrop dims";
  // Taken half a second into the ultimate, when the slot has already stopped. The slot's shots and
  // the volleys have separate counters, which is what lets the next check tell them apart.
  const int slotShots = strip->currentWeapon->shotsFired;
  Step(60);
  EXPECT_EQ(strip->currentWeapon->shotsFired, slotShots) << "the slot waits for the volleys";
  // Together with the 90 frames above this is 7.5 s since the tap, well past the six the ultimate
  // lasts.
  Step(6 * 60);
  EXPECT_FALSE(Panel().weaponUltimateIsRunning);
  EXPECT_FALSE(strip->_doubleGunPanel->activeSelf());
  Step(60);
  EXPECT_GT(strip->currentWeapon->shotsFired, slotShots) << "and shoots again after them";
  // About 8.5 s after the tap the 40 s recharge is still far from done, so the spent charge is not
  // back.
  EXPECT_EQ(Record(ItemID::glock)->readyButtonsCount, 0);
  EXPECT_EQ(UpgradeTally::Instance()->ultimatesFired[ItemID::glock], 1);
}

TEST_F(UltimatePlayTest, AMergeToLevelFourAddsTheSecondChargeOnlyWhenTheFirstWasGained) {
  for (bool gained : {true, false}) {
    // Fetched again on each pass, because the pass before ended by restarting the app.
    PDM& d = Data();
    d.levelStarted = true;
    d.rerollNum = 1;
    d.GetItemSaveData(ItemID::glock)->level = 3;  // the arsenal perk that merges one level higher
    d.gridDatas = {{ItemID::glock, 2, 1, 3}};
    d.newItems = {{ItemID::glock, 3}};
    // The first pass saves its record, and the restarted app would load it into the second pass,
    // which needs to begin with none.
    d.ultimateDatas.clear();
    // The one charge is spent with 25 s to go. Level 4 is expected to raise the charges to two,
    // make one ready and drop the wait, giving {2, 1, 0}.
    if (gained) d.ultimateDatas = {{ItemID::glock, 1, 0, 25.0f}};
    StartToLevel();
    Step(20);
    Drag(OfferNamed(ItemID::glock), "cell/2,1");
    if (gained) {
      ASSERT_NE(Record(ItemID::glock), nullptr);
      EXPECT_EQ(*Record(ItemID::glock), (UltimateData{ItemID::glock, 2, 1, 0.0f}));
      // One of two charges is ready and yet the look is plain ready, since no recharge is running.
      // The same counts with 17.5 s left show readySecondCharging in the resume test below.
      EXPECT_EQ(Panel().ButtonFor(ItemID::glock)->look(), UI_Ultimate::Look::ready);
      EXPECT_NE(rt->FindFirstActive<UltimateParticle>(), nullptr);
    } else {
      EXPECT_EQ(Record(ItemID::glock), nullptr)
          << "level 4 without the level-3 record adds nothing";
      EXPECT_EQ(rt->FindFirstActive<UltimateParticle>(), nullptr);
    }
    DataManager<PDM>::Save();
    RestartApp();
  }
}

TEST_F(UltimatePlayTest, TheVolleyComesEveryThreeQuartersOfAShotWaitAndFasterUnderTheClip) {
  // Two pistol charges, one for each pass of the loop below, and a clip charge for the second
  // pass.
  ResumeLevelWith({{ItemID::glock, 2, 2, 0.0f}, {ItemID::clip, 1, 1, 0.0f}});
  GameManager::Instance()->TEST_InfinityBullets = true;  // a minute of shooting
  StartShooting();
  // A minute among the shaft's enemies: no death and no level-up's card menu (it pauses)
  // may cut into the timing.
  DataManager<PDM>::Data().expLevel = 100000;
  Character_Controller* ch = Character_Controller::Instance();
  // Both are raised, so that current health stays within its maximum.
  ch->MaxHP = ch->currentHP = 1e9f;
  UI_Weapons* strip = UI_Weapons::Instance();
  auto volleys = [strip] { return strip->ultimateVolleys; };
  const float wait = GlockReloadingTime();
  // First the plain pace, then the pace under the clip ultimate, which is tapped just before the
  // pistol's so that the two run together.
  for (const float k : {1.0f, 0.6f}) {
    if (k < 1.0f) Tap("ultimate/clip");
    Tap("ultimate/glock");
    ASSERT_TRUE(Panel().weaponUltimateIsRunning);
    // Half a second short of the ultimate's six, so that its end does not fall inside the
    // measurement.
    const std::vector<double> at = TimesOf(volleys, 5.5f);
    ASSERT_GT(at.size(), 3u);
    // Each volley waits whole frames until its timer reaches 1.
    const float interval = wait * k * 0.75f;
    // For a wait of 0.5 s under the clip the interval is 0.5 * 0.6 * 0.75 = 0.225 s, or 13.5
    // frames, which becomes 14. The small subtraction keeps an interval that is a whole number of
    // frames from being rounded up to one more by float error.
    const float expected = std::ceil(interval / kFrame - 1e-3f) * kFrame;
    // Starts from the second entry, as the time from the tap to the first volley is no interval.
    for (size_t i = 1; i < at.size(); ++i)
      EXPECT_NEAR(at[i] - at[i - 1], expected, 1e-3) << "k " << k << ", volley " << i;
    Step(60);
    EXPECT_FALSE(Panel().weaponUltimateIsRunning) << "six seconds in all";
  }
  // Under the clip ultimate a slot's shot waits are 0.6 of their length too.
  ASSERT_FALSE(Panel().clipUltimateIsActive);
  UI_Weapon* slot = strip->currentWeapon;
  auto shots = [slot] { return slot->shotsFired; };
  const std::vector<double> plain = TimesOf(shots, 1.5f);
  // The recharge began when the clip's effect ended, and the plain shots measured above have
  // already used up some of it.
  Step(40 * 60);  // the clip's charge comes back
  Tap("ultimate/clip");
  ASSERT_TRUE(Panel().clipUltimateIsActive);
  const std::vector<double> fast = TimesOf(shots, 1.5f);
  ASSERT_GT(plain.size(), 2u);
  ASSERT_GT(fast.size(), 2u);
  // The gap between the second and third shots seen, both of them inside the window. Two gaps
  // rounded to whole frames can differ from the exact ratio, hence the tolerance of a frame below.
  const double slotWait = plain[2] - plain[1];
  EXPECT_NEAR(fast[2] - fast[1], slotWait * 0.6, kFrame + 1e-3);
}

TEST_F(UltimatePlayTest, TheDamageUltimateDoublesNewBulletsForSixSeconds) {
  ResumeLevelWith({{ItemID::extraDamage, 1, 1, 0.0f}});
  StartShooting();
  BulletManager* bm = BulletManager::Instance();
  auto newest = [&] {
    const int before = bm->spawned;
    // Up to two seconds for the next bullet. Waiting for a new one matters, because bullets
    // already in flight keep the damage they were fired with.
    for (int i = 0; i < 120 && bm->spawned == before; ++i) Step();
    EXPECT_GT(bm->spawned, before);
    // The spawn count can grow while the list is empty again, if the bullet is already gone; 0 is
    // returned then.
    return bm->bullets.empty() ? 0.0f : bm->bullets.back()->damage;
  };
  const float plain = newest();
  ASSERT_GT(plain, 0.0f);
  Tap("ultimate/extraDamage");
  ASSERT_TRUE(Panel().damageUltimateIsActive);
  EXPECT_NEAR(newest(), 2.0f * plain, 1e-3f);
  const WeaponObject* model = Character_Controller::Instance()->weaponObject1;
  EXPECT_NE(model->weaponSprite->color, af::Color{}) << "the weapon takes the fire look";
  // Five frames past six seconds, on top of the frames newest() has already used.
  Step(6 * 60 + 5);
  EXPECT_FALSE(Panel().damageUltimateIsActive);
  EXPECT_NEAR(newest(), plain, 1e-3f);
  EXPECT_EQ(Character_Controller::Instance()->weaponObject1->weaponSprite->color, af::Color{});
}

// The caption an ultimate rose with, if it is still on screen.
bool CaptionShown(af::Runtime& rt, const std::string& text) {
  // Goes through the root objects of the loaded scenes and compares the text of the captions
  // beneath them, so it finds a caption wherever it was spawned.
  for (const auto& scene : rt.scenes())
    for (const af::GameObject* root : scene->rootObjects())
      for (const FX_InfoText* fx : root->GetComponentsInChildren<FX_InfoText>())
        if (fx->damageText && fx->damageText->text == text) return true;
  return false;
}

TEST_F(UltimatePlayTest, TheTwinBarrelFiresEveryShotTwiceForSixSeconds) {
  ResumeLevelWith({{ItemID::double_shot_chance, 1, 1, 0.0f}});
  StartShooting();
  BulletManager* bm = BulletManager::Instance();
  UI_Weapon* slot = UI_Weapons::Instance()->currentWeapon;
  // Bullets per shot of the slot over `seconds` (a copy still due 0.1 s later counts too).
  auto perShot = [&](float seconds) {
    // Both counters are read in the same frame, so that bullets and shots cover the same stretch
    // of time.
    const int bullets = bm->spawned, shots = slot->shotsFired;
    Step(static_cast<int>(seconds * 60.0f));
    const int fired = slot->shotsFired - shots;
    // Seven frames, just over the 0.1 s by which a copy may follow its shot. The shot count is
    // read before them, so copies of the last shot are counted without adding to the divisor.
    Step(7);
    EXPECT_GT(fired, 2);
    return fired > 0 ? static_cast<double>(bm->spawned - bullets - 0) / fired : 0.0;
  };
  // A shot that falls in the seven extra frames adds a bullet but no shot. With the minimum of
  // three shots that is at most 4 / 3, so 0.34 allows for one such bullet.
  EXPECT_NEAR(perShot(1.5f), 1.0, 0.34) << "a plain pistol";
  Tap("ultimate/double_shot_chance");
  ASSERT_TRUE(Panel().doubleShotUltimateIsActive);
  EXPECT_TRUE(CaptionShown(*rt, "TWIN BARREL!"));
  EXPECT_EQ(Record(ItemID::double_shot_chance)->readyButtonsCount, 0) << "the charge is spent";
  EXPECT_NEAR(perShot(4.5f), 2.0, 0.2);
  // Adds to the 277 frames of the measurement above and makes 367, just past the six seconds.
  Step(90);
  EXPECT_FALSE(Panel().doubleShotUltimateIsActive);
  EXPECT_NEAR(perShot(1.5f), 1.0, 0.34) << "and single again";
}

TEST_F(UltimatePlayTest, TheLongTriggerFiresOnForSixSecondsWithoutSpendingTheClip) {
  ResumeLevelWith({{ItemID::extraShootingTime, 1, 1, 0.0f}});
  StartShooting();
  UI_Weapon* slot = UI_Weapons::Instance()->currentWeapon;
  Step(30);
  Tap("ultimate/extraShootingTime");
  ASSERT_TRUE(Panel().extraShootingTimeUltimateIsActive);
  EXPECT_TRUE(CaptionShown(*rt, "LONG TRIGGER!"));
  EXPECT_EQ(Record(ItemID::extraShootingTime)->readyButtonsCount, 0) << "the charge is spent";
  // The state of the clip while the ultimate runs. The first two must stay as they are while
  // shotsFired goes on growing.
  const int clips = slot->clipCount, inClip = slot->shootNum, shots = slot->shotsFired;
  // A higher multiplier shortens the wait: 0.5 s at a multiplier of 2 is 0.25 s.
  const float wait = GlockReloadingTime() / slot->reloadingSpeedMultiplier;
  Step(static_cast<int>(5.5f * 60.0f));
  EXPECT_EQ(UI_Weapons::Instance()->currentWeapon, slot);
  EXPECT_EQ(slot->clipCount, clips);
  EXPECT_EQ(slot->shootNum, inClip);
  // The one shot taken off allows for where in its wait the slot was when counting began. A wait
  // of 0.5 s would ask for at least 11 - 1 = 10 shots.
  EXPECT_GE(slot->shotsFired - shots, static_cast<int>(5.5f / wait) - 1) << "at its usual pace";
  Step(60);
  EXPECT_FALSE(Panel().extraShootingTimeUltimateIsActive);
  // Packs both counts into one number, so that a change in either shows: 2 clips and 7 shots give
  // 207.
  const int after = slot->clipCount * 100 + slot->shootNum;
  // Three waits and two frames, enough for several shots to come off the clip.
  Step(static_cast<int>(3.0f * wait * 60.0f) + 2);
  EXPECT_NE(slot->clipCount * 100 + slot->shootNum, after) << "shots count again";
}

TEST_F(UltimatePlayTest, TheBulletRainFallsFromTheTopOfTheScreenAndHits) {
  ResumeLevelWith({{ItemID::bullet_rain, 1, 1, 0.0f}});
  StartShooting();
  Tap("ultimate/bullet_rain");
  EXPECT_TRUE(CaptionShown(*rt, "BULLET RAIN!"));
  EXPECT_EQ(Record(ItemID::bullet_rain)->readyButtonsCount, 0) << "the charge is spent";
  Step(30);
  const float characterY = Character_Controller::Instance()->transform().position().y;
  int falling = 0;
  for (const Bullet* b : BulletManager::Instance()->bullets) {
    // The slot fires its own bullets into the same list, and those do not have to fall.
    if (b->weapon != ItemID::bullet_rain) continue;
    ++falling;
    EXPECT_LT(b->mover->velocity.y, 0.0f);
    EXPECT_NEAR(b->mover->velocity.x, 0.0f, 1e-3f);
    // Measured from the world's x = 0, not from the character.
    EXPECT_LE(std::abs(b->transform().position().x), 3.0f);
  }
  EXPECT_GE(falling, 2);
  // The first ones left from above the character.
  bool above = false;
  for (const Bullet* b : BulletManager::Instance()->bullets)
    if (b->weapon == ItemID::bullet_rain && b->transform().position().y > characterY) above = true;
  EXPECT_TRUE(above);
  Step(6 * 60);
  EXPECT_GT(WeaponTally::Instance()->damage[ItemID::bullet_rain], 0.0f) << "it hit rock";
  const int spawned = BulletManager::Instance()->spawned;
  // Two more seconds for the last drops to land and leave the list before it is checked for them.
  Step(120);
  for (const Bullet* b : BulletManager::Instance()->bullets)
    EXPECT_NE(b->weapon, ItemID::bullet_rain) << "it stopped";
  EXPECT_GT(BulletManager::Instance()->spawned, spawned) << "while the slot fires on";
}

TEST_F(UltimatePlayTest, TheMagnetPullsTheOreWithinReachAndItsCoinsArrive) {
  ResumeLevelWith({{ItemID::magnet, 1, 1, 0.0f}});
  StartShooting();
  // Two gold lumps of the rock in view put beside the character, one beyond the magnet's reach.
  const af::Vec3 at = Character_Controller::Instance()->transform().position();
  std::vector<RockGold*> gold;
  // The list mixes kinds of rock, so the cast picks out RockGold; lumps that are dead, inactive or
  // of another ore are passed over.
  for (const auto& r : LevelController::Instance()->rocks)
    if (auto* g = dynamic_cast<RockGold*>(r.get());
        g && !g->isDead() && g->oreType == OreType::gold && g->gameObject().activeInHierarchy())
      gold.push_back(g);
  ASSERT_GE(gold.size(), 3u);
  // These two lie about 1.8 and 2.9 units from the character.
  gold[0]->transform().SetPosition(at + af::Vec3(-1.0f, -1.5f, 0.0f));
  gold[1]->transform().SetPosition(at + af::Vec3(1.5f, -2.5f, 0.0f));
  gold[2]->transform().SetPosition(at + af::Vec3(0.0f, -(Ultimate_Magnet::kReach + 3.0f), 0.0f));
  // A pulled lump is destroyed once broken: watched through references, its pay taken now.
  const int expected =
      UI_CoinManager::Instance()->earnedCoinsAtLevel + gold[0]->cost + gold[1]->cost;
  const af::Ref<RockGold> near1(gold[0]), near2(gold[1]);
  Tap("ultimate/magnet");

  EXPECT_TRUE(CaptionShown(*rt, "MAGNET!"));
  EXPECT_EQ(Record(ItemID::magnet)->readyButtonsCount, 0) << "the charge is spent";
  Step(30);
  // A broken lump may be destroyed already or still be waiting for that as a dead object; both
  // count as pulled in.
  EXPECT_TRUE(!near1 || near1->isDead());
  EXPECT_TRUE(!near2 || near2->isDead());
  Step(3 * 60);
  // At least, not exactly, as the battle may earn other coins meanwhile. The far lump's cost is
  // not part of the sum.
  EXPECT_GE(UI_CoinManager::Instance()->earnedCoinsAtLevel, expected)
      << "their coins flew to the counter";
  EXPECT_GT(UpgradeTally::Instance()->damage[ItemID::magnet], 0.0f);
  Step(4 * 60);
  EXPECT_EQ(rt->FindFirstActive<Ultimate_Magnet>(), nullptr) << "done after six seconds";
}

TEST_F(UltimatePlayTest, UnderTheShieldNothingHurtsAndEnemiesMiss) {
  // ResumeLevelWith would set this flag to true, so the level is set up by hand here.
  Data().tutorialTapToAimShown = false;  // no touch yet: no bullet flies before the tap
  PDM& d = Data();
  d.levelStarted = true;
  d.rerollNum = 1;
  d.gridDatas = {{ItemID::glock, 2, 1, 0}};
  d.ultimateDatas = {{ItemID::shield, 1, 1, 0.0f}};
  StartToLevel();
  Step(20);
  Tap("start");
  Step(60);
  Character_Controller* ch = Character_Controller::Instance();
  const float hp = ch->currentHP;
  Tap("ultimate/shield");
  ASSERT_TRUE(Panel().shieldUltimateIsActive);
  // False means that the hit missed. The same call is made again after the shield ends and must
  // then return true.
  EXPECT_FALSE(EnemyHits::HitCharacter(EnemyKind::crab, 30.0f));
  const DamageText* miss = rt->FindFirstActive<DamageText>();
  ASSERT_NE(miss, nullptr);
  EXPECT_EQ(miss->damageText->text, "MISS");
  // Goes straight to the character, past the miss check in EnemyHits, so the shield has to hold
  // here as well.
  ch->GetDamage(30.0f);
  EXPECT_EQ(ch->currentHP, hp);
  Step(60);
  EXPECT_GT(HologramController::Instance()->t, 0.9f) << "the hologram has faded in";
  // The battle goes on meanwhile: enemies shoot, and miss, while the shield lasts.
  int frames = 0;
  while (Panel().shieldUltimateIsActive && frames++ < 9 * 60) Step();
  // The loop gives up after 540 frames. With the 60 before it that makes ten seconds, so a shield
  // that outlasts its nine by that much fails here.
  EXPECT_FALSE(Panel().shieldUltimateIsActive);
  EXPECT_EQ(ch->currentHP, hp);
  EXPECT_TRUE(EnemyHits::HitCharacter(EnemyKind::crab, 30.0f));
  EXPECT_EQ(ch->currentHP, hp - 30.0f);
}

TEST_F(UltimatePlayTest, LifeStealHealsTwentyFourTimesAQuarterSecondApart) {
  ResumeLevelWith({{ItemID::lifesteal, 1, 1, 0.0f}});
  StartShooting();
  Character_Controller* ch = Character_Controller::Instance();
  // Low enough to leave room for the first pulses, so that each adds its full 10.
  ch->currentHP = 20.0f;
  AudioManager* audio = AudioManager::Instance();
  // Pulses are counted by their sound, because health stops rising once it reaches the maximum.
  const int heals = audio->played[AudioType::levelUp];
  Tap("ultimate/lifesteal");  // and the quarter of a second after the tap
  // Two pulses of 10 on top of 20.
  EXPECT_EQ(ch->currentHP, 40.0f) << "the first pulse at once, the second 0.25 s later";
  Step(60);
  // Four more pulses in a second make 80. The tolerance is one pulse, for one that falls just
  // before or just after the last frame.
  EXPECT_NEAR(ch->currentHP, 80.0f, 10.0f + 1e-3f);
  Step(5 * 60);
  EXPECT_FALSE(Panel().lifestealUltimateIsActive);
  // Six seconds at four pulses a second.
  EXPECT_EQ(audio->played[AudioType::levelUp] - heals, 24);
  EXPECT_EQ(ch->currentHP, ch->MaxHP);
}

TEST_F(UltimatePlayTest, ChargesAndCooldownsSurviveAResumedLevelAndANewLevelClearsThem) {
  // 17.5 has an exact float value, so the comparisons below can ask for equality.
  ResumeLevelWith({{ItemID::shotgun, 2, 1, 17.5f}});
  ASSERT_NE(Panel().ButtonFor(ItemID::shotgun), nullptr);
  EXPECT_EQ(Panel().ButtonFor(ItemID::shotgun)->look(), UI_Ultimate::Look::readySecondCharging);
  Step(120);
  EXPECT_EQ(Record(ItemID::shotgun)->cooldown, 17.5f) << "no recharge before the battle";
  DataManager<PDM>::Save();
  // Drops the running game, so what the next StartToLevel shows has come from the save.
  RestartApp();
  StartToLevel();
  Step(5);
  ASSERT_NE(Record(ItemID::shotgun), nullptr);
  EXPECT_EQ(*Record(ItemID::shotgun), (UltimateData{ItemID::shotgun, 2, 1, 17.5f}));
  ASSERT_NE(Panel().ButtonFor(ItemID::shotgun), nullptr);

  // Ending the level clears the records at once, before another level is loaded.
  GameManager::Instance()->EndLevel_Victory();
  EXPECT_TRUE(Data().ultimateDatas.empty()) << "the next level starts without them";
}

}  // namespace
