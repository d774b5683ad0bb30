// The level HUD as the level scene builds it: singletons found, references wired, authored
// values applied, nothing initialised until the level flow asks.
#include "game/scenes/LevelHud.h"

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/currencies/UI_CoinManager.h"
#include "game/currencies/UI_GemManager.h"
#include "game/currencies/UI_Popups.h"
#include "game/currencies/UI_RedGemManager.h"
#include "game/currencies/UI_ResourceManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/world/LevelDataManager.h"
#include "tests/support/GameFixture.h"

namespace {

using DataManagement::DataManager;
using DataManagement::PDM;

class LevelHudTest : public af::test::GameFixture {};

TEST_F(LevelHudTest, BuildsTheWiredCountersAndLeavesInitToTheFlow) {
  // Set before the HUD is built, so the empty label further down shows that the builder leaves a
  // balance it could already read alone.
  DataManager<PDM>::Data().coins = 77;
  const LevelHud hud = BuildLevelHud(*scene);
  ASSERT_NE(hud.canvas, nullptr);
  // The pointers handed back must be the very singletons, since code elsewhere reaches the
  // counters through `Instance()` and would otherwise talk to a different object from the one
  // wired here.
  EXPECT_EQ(UI_CoinManager::Instance(), hud.coins);
  EXPECT_EQ(UI_ResourceManager::Instance(), hud.resources);
  EXPECT_EQ(UI_GemManager::Instance(), hud.gems);
  EXPECT_EQ(UI_RedGemManager::Instance(), hud.redGems);
  EXPECT_EQ(UI_Popups::Instance(), hud.popups);
  EXPECT_EQ(LevelDataManager::Instance(), hud.levelDataManager);

  UI_CoinManager& coins = *hud.coins;
  ASSERT_NE(coins.Point, nullptr);
  ASSERT_NE(coins.coinsCount, nullptr);
  ASSERT_NE(coins._axisTransform, nullptr);
  ASSERT_NE(coins.horizontalLayoutGroupRT, nullptr);
  EXPECT_NE(coins.newPosition, af::Vec2(0.0f)) << "read from level_hud.json";
  EXPECT_NE(hud.resources->Point, nullptr);
  EXPECT_NE(hud.gems->Point, nullptr);
  EXPECT_EQ(coins.coinsCount->text, "") << "shown by Init, not by the builder";

  coins.Init();
  EXPECT_EQ(coins.coinsCount->text, "77");
  coins.StartBattle();
  // The counter must land on the authored position read at build time, not on a value fixed in
  // code.
  EXPECT_EQ(coins._axisTransform->anchoredPosition, coins.newPosition);

  // The red gems wait for the defeat screen.
  Step();
  ASSERT_NE(hud.redGems->_canvasGroup, nullptr);
  // The label is filled with a new record's 20 although nobody called Init on it: the first frame
  // did that, while the group stays transparent.
  EXPECT_EQ(hud.redGems->_canvasGroup->alpha, 0.0f);
  EXPECT_EQ(hud.redGems->gemCountText->text, "20");

  hud.popups->NonEnoughItems();
  // The popup is parented to the popup object itself, which starts with no children, so one call
  // leaves exactly one.
  EXPECT_EQ(hud.popups->transform().childCount(), 1);
}

}  // namespace
