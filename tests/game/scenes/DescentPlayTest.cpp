// A player who packs a gun, presses START and only watches: the automatic aim alone carries
// the character down the shaft.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/combat/Aim_Controller.h"
#include "game/combat/Character_Controller.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainAnchor.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/world/Unit.h"
#include "tests/support/LevelFixture.h"

namespace {

using DataManagement::DataManager;
using DataManagement::PDM;

class DescentPlayTest : public af::test::LevelFixture {
 protected:
  // Level `level` with a level-1 pistol packed, START pressed and endless ammunition; the
  // character is made tough enough that the shooters cannot end the run.
  void Watch(int level) {
    PDM& d = DataManager<PDM>::Data();
    d.level = level;
    d.levelStarted = true;
    d.tutorialTapToAimShown = true;
    d.gridDatas = {{ItemID::glock, 1, 1, 0}};
    StartToLevel();
    Step(20);
    Tap("start");
    Key("w");
    ASSERT_TRUE(GameManager::Instance()->TEST_InfinityBullets);
    Character_Controller* ch = Character_Controller::Instance();
    ch->MaxHP = ch->currentHP = 1e6f;
  }
  // Steps `seconds` of game time without a touch, but for the level-up cards a player must
  // take to go on; `each` runs every frame.
  void Run(float seconds, const std::function<void()>& each = {}) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
      if (TakeOfferedCard()) continue;
      Step();
      if (each) each();
    }
  }
  float AnchorY() { return MainAnchor::Instance()->transform().position().y; }
};

TEST_F(DescentPlayTest, TheAutomaticAimAloneGoesDownThreeUnitsAMinute) {
  for (int level : {1, 3}) {
    SCOPED_TRACE(level);
    TearDown();
    SetUp();
    Watch(level);
    const float start = AnchorY();
    // Two minutes of watching, or less when the shaft is cleared and the boss falls first.
    int frames = 0;
    Run(120.0f, [&] { frames += GameManager::Instance()->levelEnded ? 0 : 1; });
    const GameManager* gm = GameManager::Instance();
    EXPECT_TRUE(!gm->levelEnded || gm->victory) << "only a victory ends the watch";
    const float minutes = static_cast<float>(frames) / 3600.0f;
    ASSERT_GT(minutes, 0.0f);
    EXPECT_GT((start - AnchorY()) / minutes, 3.0f) << "units a minute";
  }
}

TEST_F(DescentPlayTest, WithNothingToFightTheAimWorksTheRockUnderTheAnchor) {
  Watch(3);  // rock that takes a few shots a block, so the aim dwells on it
  const MainAnchor* anchor = MainAnchor::Instance();
  const Aim_Controller* aim = Aim_Controller::Instance();
  const af::BoxCollider& box = *anchor->checkerCollder;
  int idle = 0, underAnchor = 0;
  float swing = 0.0f;
  Run(30.0f, [&] {
    if (!aim->enemyList.empty() || aim->afkTimer < 2.0f) return;
    ++idle;
    const af::Vec3 c = box.transform().position() + box.center;
    const af::Vec3 f = aim->FingerPoint->position();
    // The aim point trails a moving target a little: a quarter unit of slack.
    if (std::abs(f.x - c.x) <= box.size.x * 0.5f + 0.25f &&
        std::abs(f.y - c.y) <= box.size.y * 0.5f + 0.5f)
      ++underAnchor;
    swing += std::abs(Character_Controller::Instance()->transform().position().x -
                      anchor->transform().position().x);
  });
  ASSERT_GT(idle, 60 * 5) << "long stretches with nothing to fight";
  EXPECT_GT(underAnchor, idle * 9 / 10);
  // Pinned against one side the character hangs about 1.1 units off the line.
  EXPECT_LT(swing / static_cast<float>(idle), 0.75f)
      << "the recoil leaves the character near the anchor's line";
}

TEST_F(DescentPlayTest, ChestsAreTakenWhenNearOrOnTheWayDownNotAcrossTheShaft) {
  Watch(1);
  const af::Vec3 c = Character_Controller::Instance()->transform().position();
  const float line = MainAnchor::Instance()->transform().position().x;
  const float away = c.x >= line ? 1.0f : -1.0f;  // towards the wall the character is nearer
  struct Case {
    float x, y;
    bool taken;
  } cases[] = {
      {c.x + 1.5f * away, c.y, true},          // beside the character
      {c.x - 2.8f * away, c.y - 0.5f, false},  // across the shaft at the same depth
      {line + 0.5f, c.y - 6.0f, true},         // far below, where the anchor goes
      {line + 2.5f, c.y - 6.0f, false},        // far below, off to the side
      {line, c.y + 4.0f, false},               // on the line but above, left behind
  };
  Aim_Controller* aim = Aim_Controller::Instance();
  for (const Case& k : cases) {
    af::GameObject* go = MainAnchor::Instance()->gameObject().scene().CreateGameObject("Chest");
    go->transform().SetPosition(af::Vec3(k.x, k.y, 0.0f));
    Unit* chest = go->AddComponent<Unit>();
    EXPECT_EQ(aim->ChestsInReach({chest}).size(), k.taken ? 1u : 0u) << k.x << ", " << k.y;
  }
}

}  // namespace
