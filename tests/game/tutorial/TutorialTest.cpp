// The lessons as a new player meets them, played by touches on the real level scene.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/backpack/GridCell.h"
#include "game/backpack/GridController.h"
#include "game/backpack/Item.h"
#include "game/backpack/NewItemsManager.h"
#include "game/content/ItemData.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainAnchor.h"
#include "game/flow/TimeController.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/tutorial/Tutorial_Game.h"
#include "game/ultimates/UI_Tutorial_Ultimate.h"
#include "tests/support/LevelFixture.h"

namespace af::test {
namespace {

using DataManagement::DataManager;
using DataManagement::PDM;

PDM& Record() {
  return DataManager<PDM>::Data();
}

class TutorialTest : public LevelFixture {
 protected:
  TutorialTest() { lessons = true; }

  // Starts the level and waits, as a person does, for the offers to settle in their row.
  void StartLevel() {
    StartToLevel();
    Step(30);
  }

  static Tutorial_Game& Lesson() { return *Tutorial_Game::Instance(); }

  // The item whose anchor is on this cell, or none.
  static ItemID At(int x, int y) {
    const GridController* grid = GridController::Instance();
    for (const Item* item : grid->items)
      if (item->adressGridCell && item->adressGridCell->adress == GridAdress{x, y})
        return item->itemData->itemID;
    return ItemID::none;
  }
  static size_t Offers() { return NewItemsManager::Instance()->items.size(); }
  static float SettingsAlpha() { return Lesson().SettingButtonCG->alpha; }

  // The first game's three placements, each checked where the lesson stands after it.
  void PlayGameLesson() {
    Drag(OfferNamed(ItemID::glock), "cell/1,1");
    Step(40);
    Drag(OfferNamed(ItemID::saw), "cell/3,2");
    Step(40);
    Drag("item/3,2", "cell/2,1");
    Step(2);
  }
};

TEST_F(TutorialTest, TheFirstGameGuidesThreePlacementsAndLocksEverythingElse) {
  StartLevel();
  ASSERT_NE(Tutorial_Game::Instance(), nullptr);
  Tutorial_Game& t = Lesson();
  EXPECT_EQ(t.stage_num, 1);
  EXPECT_EQ(t.requiredItemID, ItemID::glock);
  EXPECT_EQ(SettingsAlpha(), 0.0f) << "the settings button is hidden during the lesson";
  EXPECT_TRUE(OnScreen("tutorial/from") && OnScreen("tutorial/to")) << "a finger shows the move";

  Drag(OfferNamed(ItemID::saw), "cell/3,2");
  EXPECT_EQ(At(3, 2), ItemID::none) << "only the stage's item may be dragged";
  Drag(OfferNamed(ItemID::glock), "cell/2,1");
  EXPECT_EQ(At(2, 1), ItemID::none) << "the pistol goes back to the row from the wrong cell";
  EXPECT_EQ(Offers(), 2u);
  EXPECT_EQ(t.stage_num, 1);

  Drag(OfferNamed(ItemID::glock), "cell/1,1");
  EXPECT_EQ(At(1, 1), ItemID::glock);
  EXPECT_EQ(t.stage_num, -1);
  Step(40);
  ASSERT_EQ(t.stage_num, 2) << "the next stage comes half a second later";
  EXPECT_EQ(t.requiredItemID, ItemID::saw);

  Tap("start");
  EXPECT_FALSE(GameManager::Instance()->startButtonPressed) << "no battle during a stage";

  Drag(OfferNamed(ItemID::saw), "cell/3,2");
  Step(40);
  ASSERT_EQ(t.stage_num, 3);
  EXPECT_FALSE(t.requiredItemIsNew) << "the saw is moved on the grid now";
  Drag("item/1,1", "cell/4,1");
  EXPECT_EQ(At(1, 1), ItemID::glock) << "the pistol may not move at stage 3";
  Drag("item/3,2", "cell/4,1");
  EXPECT_EQ(At(3, 2), ItemID::saw) << "a saw dropped elsewhere goes back to its cell";
  EXPECT_EQ(t.stage_num, 3);

  Drag("item/3,2", "cell/2,1");
  EXPECT_EQ(At(2, 1), ItemID::saw);
  EXPECT_EQ(t.stage_num, 0);
  EXPECT_TRUE(Record().tutorialGameShown);
  Step(2);
  EXPECT_TRUE(OnScreen("tutorial/tap")) << "a finger points at START";
  EXPECT_FALSE(OnScreen("tutorial/from"));

  Drag("item/2,1", "cell/4,1");
  EXPECT_EQ(At(2, 1), ItemID::saw) << "the first game keeps what its lesson packed";

  Tap("start");
  EXPECT_TRUE(GameManager::Instance()->startButtonPressed);
  Step(2);
  EXPECT_FALSE(OnScreen("tutorial/tap"));
  EXPECT_EQ(SettingsAlpha(), 1.0f);
}

TEST_F(TutorialTest, ARestartInTheMiddleOfTheFirstLessonStartsItCleanly) {
  StartLevel();
  Drag(OfferNamed(ItemID::glock), "cell/1,1");
  Step(40);
  ASSERT_EQ(Lesson().stage_num, 2);
  RestartApp();
  StartLevel();
  EXPECT_EQ(Lesson().stage_num, 1);
  EXPECT_EQ(At(1, 1), ItemID::none) << "the lesson begins again on a clean level";
  EXPECT_EQ(Offers(), 2u);
  PlayGameLesson();
  EXPECT_TRUE(Record().tutorialGameShown);
}

struct RerollCase {
  int level, tries;
  bool shown, expected;
};

TEST_F(TutorialTest, TheRerollLessonComesOnlyAfterAFailedFirstAttempt) {
  const RerollCase cases[] = {
      {0, 0, false, false}, {0, 1, false, true}, {0, 2, true, false}, {1, 1, false, false}};
  for (const RerollCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", tries " << c.tries);
    PDM& d = Record();
    d.tutorialGameShown = true;
    d.tutorialRerollShown = c.shown;
    d.level = c.level;
    d.tryCount = c.tries;
    d.levelStarted = true;
    StartLevel();
    EXPECT_EQ(Lesson().rerollStageNum != 0 || Lesson().stage_num != 0, c.expected);
    RestartApp();
  }
}

class RerollLessonTest : public TutorialTest {
 protected:
  // The first game played and lost: the level resumes with what was packed, a chest's axe in
  // the row and the coins of an ending without ammunition.
  void FailFirstGame() {
    StartLevel();
    PlayGameLesson();
    RestartApp();
    PDM& d = Record();
    d.tryCount = 1;
    d.rerollNum = 1;
    d.coins = 10;
    d.newItems = {{ItemID::axe, 0}};
    StartLevel();
  }
};

TEST_F(RerollLessonTest, RerollThenOpenCellsThenMerge) {
  FailFirstGame();
  Tutorial_Game& t = Lesson();
  ASSERT_EQ(t.rerollStageNum, 1);
  EXPECT_FALSE(OnScreen("tutorial/tap")) << "no reroll while the row holds items";
  Tap("reroll");
  EXPECT_EQ(Record().rerollNum, 1);
  Drag("item/1,1", "cell/4,1");
  EXPECT_EQ(At(1, 1), ItemID::glock) << "only the row's items move while it empties";

  Drag(OfferNamed(ItemID::axe), "cell/4,1");
  EXPECT_EQ(Offers(), 0u) << "the axe went into the grid";
  Step(2);
  ASSERT_EQ(t.rerollStageNum, 2);
  EXPECT_TRUE(OnScreen("tutorial/tap")) << "a finger points at the reroll";
  Tap("reroll");
  EXPECT_EQ(Record().coins, 0) << "the lesson's reroll costs the ten coins";
  Step(2);
  EXPECT_EQ(t.rerollStageNum, 0);
  ASSERT_EQ(t.stage_num, 1);
  EXPECT_EQ(t.requiredItemID, ItemID::space_2_1);
  EXPECT_EQ(t.requiredAdress, (GridAdress{2, 3}));
  EXPECT_FALSE(OnScreen("tutorial/tap"));

  // The two-cell space item, held over cells 1,3 and 2,3.
  const UiElement a = Find("cell/1,3"), b = Find("cell/2,3");
  DragToPoint(OfferNamed(ItemID::space_2_1), {(a.cx() + b.cx()) * 0.5f, a.cy()});
  Step(35);
  EXPECT_FALSE(GridController::Instance()->GetGridCellByAdress(2, 3)->isBlocked);
  ASSERT_EQ(t.stage_num, 2);
  EXPECT_EQ(t.requiredItemID, ItemID::glock);

  Drag(OfferNamed(ItemID::glock), "item/1,1");
  Step(2);
  EXPECT_EQ(t.stage_num, 0);
  EXPECT_TRUE(Record().tutorialRerollShown);
  EXPECT_EQ(SettingsAlpha(), 1.0f);
  EXPECT_TRUE(GameManager::Instance() && GridController::Instance()->CanStartBattle());
}

TEST_F(RerollLessonTest, ARestartAfterTheLessonsRerollResumesTheLevelWithTheLessonDone) {
  FailFirstGame();
  Drag(OfferNamed(ItemID::axe), "cell/4,1");
  Step(2);
  Tap("reroll");
  Step(2);
  ASSERT_EQ(Lesson().stage_num, 1);
  RestartApp();
  StartLevel();
  EXPECT_EQ(Lesson().rerollStageNum, 0);
  EXPECT_EQ(Lesson().stage_num, 0) << "the reroll completed the lesson";
  EXPECT_EQ(SettingsAlpha(), 1.0f);
  // The rerolled offers are still there and free to place.
  Drag(OfferNamed(ItemID::space_2_1), "cell/5,3");
  EXPECT_EQ(NewItemsManager::Instance()->items.size(), 2u);
}

TEST_F(TutorialTest, TheUltimateLessonPausesOnceDeepEnoughUntilAnUltimateIsUsed) {
  StartLevel();
  PlayGameLesson();
  Key("9");  // every item's ultimate, one charge each
  Tap("start");
  Step(90);
  Touch(0, {270.0f, 600.0f});
  Touch(2, {270.0f, 600.0f});
  Step(5);
  const UI_Tutorial_Ultimate* hint = UI_Tutorial_Ultimate::Instance();
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->_CG->alpha, 0.0f) << "not shown near the top";
  MainAnchor::Instance()->transform().SetPosition({0.0f, -6.0f, 0.0f});
  Step(3);
  EXPECT_EQ(hint->_CG->alpha, 1.0f);
  EXPECT_EQ(TimeController::timeScale(), 0.0f) << "the game waits for the lesson";

  Tap("ultimate/glock");
  Step(3);
  EXPECT_TRUE(Record().tutorialUltimateShown);
  EXPECT_EQ(hint->_CG->alpha, 0.0f);
  EXPECT_GT(TimeController::timeScale(), 0.0f);
}

}  // namespace
}  // namespace af::test
