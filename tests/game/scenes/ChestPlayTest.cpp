// A chest played open: packed weapons, the battle started by the player, a finger held on the
// chest, and the chest's coins followed to the counter they belong to.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/WorldPoint.h"
#include "game/combat/Character_Controller.h"
#include "game/currencies/UI_CoinManager.h"
#include "game/flow/GameManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/pickables/Pickable.h"
#include "game/pickables/PickableFly.h"
#include "game/pickables/PickablesManager.h"
#include "tests/support/LevelFixture.h"

namespace {

using DataManagement::DataManager;
using DataManagement::PDM;

class ChestPlayTest : public af::test::LevelFixture {};

TEST_F(ChestPlayTest, AChestShotOpenSendsItsCoinsToTheCoinCounter) {
  PDM& d = DataManager<PDM>::Data();
  d.level = 2;  // its first chest, near the top, holds coins
  d.levelStarted = true;
  d.tutorialTapToAimShown = true;
  d.gridDatas = {{ItemID::uzi, 3, 2, 2}, {ItemID::glock, 1, 1, 2}};
  StartToLevel();
  Step(20);
  Tap("start");
  Step(60);
  ASSERT_TRUE(GameManager::Instance()->battleStarted);
  input->QueueKey("w", true);
  Step();
  input->QueueKey("w", false);
  Step();
  ASSERT_TRUE(GameManager::Instance()->TEST_InfinityBullets);
  // The snails let in by the first plank must not end the run first.
  Character_Controller::Instance()->MaxHP = Character_Controller::Instance()->currentHP = 1e6f;

  Pickable* chest = nullptr;
  for (const auto& p : PickablesManager::Instance()->pickables)
    if (p && p->pickableReward.pickableRewardType == PickableRewardType::coins) chest = p.get();
  ASSERT_NE(chest, nullptr);
  const af::Ref<Pickable> watched(chest);
  const af::Vec3 chestAt = chest->transform().position();
  const UI_CoinManager* counter = UI_CoinManager::Instance();

  // The finger holds on the chest, following it as it is knocked loose and drops, until it
  // breaks. The chest's coins are followed from the frame they appear until they are gone.
  af::Ref<PickableFly> coins;
  int amount = 0, before = 0;
  float startDistance = 0.0f, lastDistance = 0.0f;
  bool arrived = false;
  auto toCounter = [&](af::Vec3 at) {
    return glm::distance(af::Vec2(at), af::Vec2(af::WorldPositionOf(*counter->Point, at.z)));
  };
  auto onScreen = [](af::Vec3 at) {
    const af::Vec3 s = af::Camera::main()->WorldToScreenPoint(at);
    return af::CanvasToPortrait(af::Screen::ScreenToCanvas({s.x, s.y}));
  };
  Touch(0, onScreen(chestAt));
  bool holding = true;
  af::Vec3 brokeAt = chestAt;  // where the chest was last seen whole
  for (int i = 0; i < 60 * 120 && !arrived && !GameManager::Instance()->levelEnded; ++i) {
    if (CardOffered()) {  // a level-up's card comes first: the finger lifts to take it
      if (holding) Touch(2, onScreen(chestAt));
      TakeOfferedCard();
      if (holding) Touch(0, onScreen(watched ? watched->transform().position() : chestAt));
    } else if (holding && watched && !watched->isDead()) {
      brokeAt = watched->transform().position();
      Touch(1, onScreen(brokeAt));
    } else if (holding) {
      Touch(2, onScreen(chestAt));
      holding = false;
    } else {
      Step();
    }
    if (amount == 0)
      if (PickableFly* f = af::Runtime::Current().FindFirstActive<PickableFly>();
          f && f->kind == PickableRewardType::coins) {
        coins = f;
        amount = f->amount;
        startDistance = toCounter(brokeAt);
      }
    if (coins) {
      lastDistance = toCounter(coins->transform().position());
      if (!coins->paid()) before = d.coins;
    } else if (amount > 0) {
      arrived = true;
    }
  }
  ASSERT_TRUE(arrived) << "the chest's coins never came; the chest has "
                       << (watched ? watched->currentHP() : 0.0f) << " hit points; outcome \""
                       << GameManager::Instance()->outcome() << "\"";
  EXPECT_FALSE(watched && !watched->isDead()) << "the chest was opened";
  EXPECT_EQ(PickablesManager::Instance()->opened[static_cast<int>(ChestKind::ordinary)], 1);
  EXPECT_GT(amount, 0);
  EXPECT_GE(d.coins, before + amount) << "paid on arrival";
  // They flew from the chest to the counter on the screen: a frame before paying they were
  // almost there. (How far depends on where the chest broke: on the softer first levels the
  // character is lower when it does, the chest nearer the counter.)
  EXPECT_GT(startDistance, 1.5f);
  EXPECT_LT(lastDistance, 0.2f * startDistance);
  EXPECT_EQ(PickablesManager::Instance()->collected[static_cast<int>(PickableRewardType::coins)],
            1);
}

}  // namespace
