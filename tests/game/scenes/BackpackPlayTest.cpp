// The backpack played the way a player does: only pointer events, aimed at what the screen
// shows (the same map the report writes).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "game/backpack/GridController.h"
#include "game/backpack/Item.h"
#include "game/backpack/NewItemsManager.h"
#include "game/content/ItemData.h"
#include "game/currencies/UI_PopupText.h"
#include "game/currencies/UI_Popups.h"
#include "game/flow/GameManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/scenes/UiMap.h"
#include "tests/support/LevelFixture.h"

namespace {

using DataManagement::DataManager;
using DataManagement::PDM;

class BackpackPlayTest : public af::test::LevelFixture {};

TEST_F(BackpackPlayTest, PlaceMergeStartAndFindItAgainAfterARestart) {
  // The first level, resumed with coins for one reroll.
  PDM& d = DataManager<PDM>::Data();
  d.levelStarted = true;
  d.coins = 10;
  StartToLevel();
  Step(20);  // the panel pops in

  Drag(OfferNamed(ItemID::glock), "cell/2,1");
  GridController* grid = GridController::Instance();
  ASSERT_EQ(grid->items.size(), 1u) << "the pistol did not land";
  EXPECT_EQ(grid->items[0]->adressGridCell->adress, (GridAdress{2, 1}));

  Tap("reroll");
  EXPECT_EQ(DataManager<PDM>::Data().coins, 0);
  Drag(OfferNamed(ItemID::glock), "item/2,1");
  ASSERT_EQ(grid->items.size(), 1u);
  EXPECT_EQ(grid->items[0]->level, 1) << "the two pistols did not merge";

  Tap("start");
  EXPECT_TRUE(GameManager::Instance()->startButtonPressed);
  Step(60);
  EXPECT_TRUE(GameManager::Instance()->battleStarted);

  RestartApp();
  StartToLevel();
  const PDM& again = DataManager<PDM>::Data();
  ASSERT_EQ(again.gridDatas.size(), 1u);
  EXPECT_EQ(again.gridDatas[0], (DataManagement::GridData{ItemID::glock, 2, 1, 1}));
  grid = GridController::Instance();
  ASSERT_EQ(grid->items.size(), 1u);
  EXPECT_EQ(grid->items[0]->level, 1);
  EXPECT_EQ(grid->GetGridCellByAdress(2, 1)->item.get(), grid->items[0]);
}

TEST_F(BackpackPlayTest, ARerollWithoutCoinsChangesNothing) {
  StartToLevel();
  Step(20);
  const auto before = DataManager<PDM>::Data().newItems;
  Tap("reroll");
  EXPECT_EQ(DataManager<PDM>::Data().newItems, before);
  EXPECT_EQ(DataManager<PDM>::Data().rerollNum, 1);
  // Nothing placed: the start control refuses too.
  Tap("start");
  EXPECT_FALSE(GameManager::Instance()->startButtonPressed);
}

// The machine gun's shape leaves its bottom-right cell free; an item packed there is picked
// by a press on it even though the gun's box covers it (the gun is pasted last, so its box
// would win a tie).
TEST_F(BackpackPlayTest, AnItemInTheMachineGunsFreeCornerCanBePickedUp) {
  PDM& d = DataManager<PDM>::Data();
  d.levelStarted = true;
  d.gridDatas = {{ItemID::glock, 2, 1, 0}, {ItemID::machinegun, 2, 2, 0}};
  StartToLevel();
  Step(20);
  GridController* grid = GridController::Instance();
  ASSERT_EQ(grid->items.size(), 2u);
  Drag("item/2,1", "cell/4,1");
  Item* glock = grid->GetGridCellByAdress(4, 1)->item.get();
  ASSERT_NE(glock, nullptr) << "the pistol did not move";
  EXPECT_EQ(glock->itemData->itemID, ItemID::glock);
  Item* gun = grid->GetGridCellByAdress(2, 2)->item.get();
  ASSERT_NE(gun, nullptr);
  EXPECT_EQ(gun->itemData->itemID, ItemID::machinegun);
  EXPECT_EQ(gun->adressGridCell->adress, (GridAdress{2, 2})) << "the gun was taken instead";
  EXPECT_EQ(grid->GetGridCellByAdress(2, 1)->item.get(), nullptr);
}

// A successful reroll may leave fewer coins than the next one costs; only a refused one
// explains itself.
struct RerollCase {
  int coins;
  bool rerolls;
};
class RerollPopupTest : public af::test::LevelFixture,
                        public ::testing::WithParamInterface<RerollCase> {};

TEST_P(RerollPopupTest, OnlyARefusedRerollSaysNotEnoughCoins) {
  const RerollCase c = GetParam();
  PDM& d = DataManager<PDM>::Data();
  d.levelStarted = true;
  d.coins = c.coins;
  StartToLevel();
  Step(20);
  Tap("reroll");
  EXPECT_EQ(DataManager<PDM>::Data().rerollNum, c.rerolls ? 2 : 1);
  std::vector<std::string> shown;
  for (UI_PopupText* t : UI_Popups::Instance()->GetComponentsInChildren<UI_PopupText>())
    if (t->text) shown.push_back(t->text->text);
  EXPECT_EQ(shown,
            c.rerolls ? std::vector<std::string>{} : std::vector<std::string>{"Not enough coins"});
}

INSTANTIATE_TEST_SUITE_P(Coins, RerollPopupTest,
                         ::testing::Values(RerollCase{14, true},  // 4 left, the next costs 20
                                           RerollCase{30, true},  // exactly the next price left
                                           RerollCase{9, false}),
                         [](const auto& info) { return std::to_string(info.param.coins); });

}  // namespace
