// The lessons as a new player meets them, played by touches on the real level scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/TextCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/backpack/GridCell.h"
#include "game/backpack/GridController.h"
#include "game/backpack/Item.h"
#include "game/backpack/NewItemsManager.h"
#include "game/backpack/UI_Inventory.h"
#include "game/combat/Character_Controller.h"
#include "game/content/ItemData.h"
#include "game/content/PM.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainAnchor.h"
#include "game/flow/TimeController.h"
#include "game/menus/UI_EndLevel_Defeated.h"
#include "game/menus/UI_SettingsMenu.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/tutorial/TutorialFinger.h"
#include "game/tutorial/Tutorial_Game.h"
#include "game/tutorial/UI_Tutorial_Ultimate.h"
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
  static bool RowMajor(GridAdress a, GridAdress b) {
    return std::tie(a.y, a.x) < std::tie(b.y, b.x);
  }
  // The cells a finger marks, as a player reads them off the grid.
  std::vector<GridAdress> MarkedCells(const TutorialFinger& f) {
    std::vector<GridAdress> out;
    for (const Vec2 m : f.Marks()) {
      const Vec2 p = CanvasToPortrait(m);
      for (const GridCell* c : GridController::Instance()->gridCells) {
        const UiElement e =
            Find("cell/" + std::to_string(c->adress.x) + "," + std::to_string(c->adress.y));
        if (p.x >= e.x && p.x < e.x + e.w && p.y >= e.y && p.y < e.y + e.h)
          out.push_back(c->adress);
      }
    }
    std::sort(out.begin(), out.end(), RowMajor);
    return out;
  }
  static GridAdress PlacedAnchor(ItemID id) {
    for (const Item* item : GridController::Instance()->items)
      if (item->itemData->itemID == id && item->adressGridCell) return item->adressGridCell->adress;
    return {-1, -1};
  }
  static float SettingsAlpha() { return Lesson().SettingButtonCG->alpha; }

  // Does what the sliding finger shows, as a newcomer would: presses where it starts, moves
  // along with it and lets go where it ends. False when no finger is shown.
  bool FollowFinger() {
    const TutorialFinger* f = Lesson().shownFinger();
    Vec2 a, b;
    if (!f || !f->Ends(a, b)) return false;
    const Vec2 from = CanvasToPortrait(a), to = CanvasToPortrait(b);
    Touch(0, from);
    for (int i = 1; i <= 15; ++i) Touch(1, from + (to - from) * (static_cast<float>(i) / 15.0f));
    Step(5);
    Touch(2, to);
    Step(40);  // the item settles and the next stage comes
    return true;
  }
  // Taps the button the tapping finger points at.
  void FollowTapFinger() {
    const UiElement tap = Find("tutorial/tap");
    Touch(0, {tap.cx(), tap.cy()});
    Touch(2, {tap.cx(), tap.cy()});
    Step(15);
  }
  // The lesson's caption plates on the screen now, in portrait pixels; each one's words must
  // fit their box.
  std::vector<UiElement> Captions() {
    std::vector<UiElement> out;
    for (const Text* t :
         Lesson().UI_Tutorial_Finger_Parent->gameObject().GetComponentsInChildren<Text>()) {
      const Transform* plate = t->transform().parent();
      if (!plate || t->text.empty()) continue;
      const Vec2 box = RectTransform::Of(t->gameObject()).rect().size();
      int w = 0, h = 0;
      if (TextCache::Measure(t->text, static_cast<int>(t->fontSize), t->bold, w, h)) {
        EXPECT_TRUE(w <= box.x && h <= box.y)
            << "\"" << t->text << "\" is " << w << "x" << h << " in " << box.x << "x" << box.y;
      }
      const Rect r = RectTransform::Of(plate->gameObject()).canvasRect();
      const Vec2 lo = CanvasToPortrait(r.min()), hi = CanvasToPortrait(r.max());
      UiElement e{t->text, "caption"};
      e.x = std::min(lo.x, hi.x);
      e.y = std::min(lo.y, hi.y);
      e.w = std::abs(hi.x - lo.x);
      e.h = std::abs(hi.y - lo.y);
      out.push_back(e);
    }
    return out;
  }
  // A lesson's step as it should look: a caption that leaves the grid and the row in sight
  // (the target cell, the cells it opens, a held item over them), and START refused and
  // looking it (no green, no arrow) while the step runs.
  void ExpectAStepIsShown(const char* step) {
    SCOPED_TRACE(step);
    const std::vector<UiElement> captions = Captions();
    EXPECT_EQ(captions.size(), 1u) << "one caption says what to do";
    for (const UiElement& c : captions)
      for (const UiElement& e : CollectUiElements())
        if (e.kind == "cell" || e.name.rfind("offer/", 0) == 0) {
          EXPECT_FALSE(c.x < e.x + e.w && e.x < c.x + c.w && c.y < e.y + e.h && e.y < c.y + c.h)
              << "\"" << c.name << "\" covers " << e.name;
        }
    EXPECT_FALSE(UI_Inventory::Instance()->StartButton->interactable) << "START looks pressable";
  }
  static bool StartOffered() { return UI_Inventory::Instance()->StartButton->interactable; }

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
  EXPECT_EQ(t.stage_num, TutorialStage::pistolIntoBackpack);
  EXPECT_EQ(t.requiredItemID, ItemID::glock);
  EXPECT_EQ(SettingsAlpha(), 0.0f) << "the settings button is hidden during the lesson";
  Key("escape");
  EXPECT_FALSE(UI_SettingsMenu::Instance()->opened()) << "nor does Escape open the settings";
  EXPECT_TRUE(OnScreen("tutorial/from") && OnScreen("tutorial/to")) << "a finger shows the move";

  Drag(OfferNamed(ItemID::saw), "cell/3,2");
  EXPECT_EQ(At(3, 2), ItemID::none) << "only the stage's item may be dragged";
  Drag(OfferNamed(ItemID::glock), "cell/2,1");
  EXPECT_EQ(At(2, 1), ItemID::none) << "the pistol goes back to the row from the wrong cell";
  EXPECT_EQ(Offers(), 2u);
  EXPECT_EQ(t.stage_num, TutorialStage::pistolIntoBackpack);

  Drag(OfferNamed(ItemID::glock), "cell/1,1");
  EXPECT_EQ(At(1, 1), ItemID::glock);
  EXPECT_EQ(t.stage_num, TutorialStage::placed);
  Step(40);
  ASSERT_EQ(t.stage_num, TutorialStage::sawIntoBackpack)
      << "the next stage comes half a second later";
  EXPECT_EQ(t.requiredItemID, ItemID::saw);

  Tap("start");
  EXPECT_FALSE(GameManager::Instance()->startButtonPressed) << "no battle during a stage";

  Drag(OfferNamed(ItemID::saw), "cell/3,2");
  Step(40);
  ASSERT_EQ(t.stage_num, TutorialStage::sawBesidePistol);
  EXPECT_FALSE(t.requiredItemIsNew) << "the saw is moved on the grid now";
  Drag("item/1,1", "cell/4,1");
  EXPECT_EQ(At(1, 1), ItemID::glock) << "the pistol may not move at stage 3";
  Drag("item/3,2", "cell/4,1");
  EXPECT_EQ(At(3, 2), ItemID::saw) << "a saw dropped elsewhere goes back to its cell";
  EXPECT_EQ(t.stage_num, TutorialStage::sawBesidePistol);

  Drag("item/3,2", "cell/2,1");
  EXPECT_EQ(At(2, 1), ItemID::saw);
  EXPECT_EQ(t.stage_num, TutorialStage::none);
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
  Key("escape");
  EXPECT_TRUE(UI_SettingsMenu::Instance()->opened()) << "with the gear back, Escape opens them";
  Key("escape");
  EXPECT_FALSE(UI_SettingsMenu::Instance()->opened());
}

TEST_F(TutorialTest, ARestartInTheMiddleOfTheFirstLessonStartsItCleanly) {
  StartLevel();
  Drag(OfferNamed(ItemID::glock), "cell/1,1");
  Step(40);
  ASSERT_EQ(Lesson().stage_num, TutorialStage::sawIntoBackpack);
  RestartApp();
  StartLevel();
  EXPECT_EQ(Lesson().stage_num, TutorialStage::pistolIntoBackpack);
  EXPECT_EQ(At(1, 1), ItemID::none) << "the lesson begins again on a clean level";
  EXPECT_EQ(Offers(), 2u);
  PlayGameLesson();
  EXPECT_TRUE(Record().tutorialGameShown);
}

TEST_F(TutorialTest, ANewcomerWhoDoesWhatTheFingerShowsGetsThroughTheFirstLesson) {
  StartLevel();
  for (TutorialStage stage : {TutorialStage::pistolIntoBackpack, TutorialStage::sawIntoBackpack,
                              TutorialStage::sawBesidePistol}) {
    ASSERT_EQ(Lesson().stage_num, stage);
    ExpectAStepIsShown("the first lesson");
    ASSERT_TRUE(FollowFinger()) << "no finger at stage " << static_cast<int>(stage);
  }
  EXPECT_EQ(At(1, 1), ItemID::glock);
  EXPECT_EQ(At(2, 1), ItemID::saw);
  EXPECT_EQ(Lesson().stage_num, TutorialStage::none);
  EXPECT_TRUE(StartOffered());
  FollowTapFinger();
  EXPECT_TRUE(GameManager::Instance()->startButtonPressed);
}

// Where a finger lets go of a held item; the item floats above it, over the next row up.
struct FingerDropCase {
  const char* what;
  bool lesson;        // the first lesson's pistol step runs
  GridAdress finger;  // the cell under the finger at the release
  GridAdress placed;  // where the pistol ends; {-1,-1}: back in the row
};

TEST_F(TutorialTest, AnItemLetGoWithTheFingerOnACellThatTakesItLandsThere) {
  const FingerDropCase cases[] = {
      // The item is over 1,2, which the lesson refuses; the finger is on its cell.
      {"the lesson's cell under the finger", true, {1, 1}, {1, 1}},
      // Neither the cell under the item (2,2) nor the one under the finger is the lesson's.
      {"a wrong cell under the finger", true, {2, 1}, {-1, -1}},
      // Outside a lesson a free cell under the item keeps the placement by the item.
      {"a free cell under the item", false, {1, 1}, {1, 2}},
      // The top row is locked: nothing can go over it, the finger's cell below can take it.
      {"a locked cell under the item", false, {4, 2}, {4, 2}},
  };
  for (const FingerDropCase& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.lesson) {
      // A later visit to the level, resumed with a pistol in the row and an empty grid.
      PDM& d = Record();
      d.ClearLevel();
      d.tutorialGameShown = d.tutorialRerollShown = d.levelStarted = true;
      d.newItems = {{ItemID::glock, 0}};
    }
    StartLevel();
    ASSERT_EQ(Lesson().stage_num,
              c.lesson ? TutorialStage::pistolIntoBackpack : TutorialStage::none);
    const UiElement cell =
        Find("cell/" + std::to_string(c.finger.x) + "," + std::to_string(c.finger.y));
    const UiElement from = Find(OfferNamed(ItemID::glock));
    const Vec2 start(from.cx(), from.cy()), end(cell.cx(), cell.cy());
    Touch(0, start);
    for (int i = 1; i <= 15; ++i) Touch(1, start + (end - start) * (static_cast<float>(i) / 15.0f));
    Step(5);
    Touch(2, end);
    Step(15);
    if (c.placed.x < 0) {
      EXPECT_EQ(Offers(), 2u) << "the pistol went back to the row";
      EXPECT_TRUE(GridController::Instance()->items.empty());
    } else {
      EXPECT_EQ(At(c.placed.x, c.placed.y), ItemID::glock);
    }
    RestartApp();
  }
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
    EXPECT_EQ(
        Lesson().rerollStageNum != RerollStage::none || Lesson().stage_num != TutorialStage::none,
        c.expected);
    RestartApp();
  }
}

class RerollLessonTest : public TutorialTest {
 protected:
  // The first game played and lost: the level resumes with what was packed, a chest's item
  // (an axe unless said) in the row and the coins of an ending without ammunition (or those
  // given).
  void FailFirstGame(ItemID chestItem = ItemID::axe, int coins = 10) {
    StartLevel();
    PlayGameLesson();
    LoseFirstGame(chestItem, coins);
  }
  void LoseFirstGame(ItemID chestItem = ItemID::axe, int coins = 10) {
    RestartApp();
    PDM& d = Record();
    d.tryCount = 1;
    d.rerollNum = 1;
    d.coins = coins;
    d.newItems = {{chestItem, 0}};
    StartLevel();
  }
};

TEST_F(RerollLessonTest, EveryStepMarksAllTheCellsItsItemTakesAndADropOverThemIsTaken) {
  const auto stepByTheMarks = [this](TutorialStage stage) {
    SCOPED_TRACE(testing::Message() << "stage " << static_cast<int>(stage));
    Tutorial_Game& t = Lesson();
    ASSERT_EQ(t.stage_num, stage);
    const TutorialFinger* f = t.shownFinger();
    ASSERT_NE(f, nullptr);
    const ItemData* data = PM::Instance()->Data->GetItemData(t.requiredItemID);
    std::vector<GridAdress> want = GridController::Footprint(*data, t.requiredAdress);
    std::sort(want.begin(), want.end(), RowMajor);
    ASSERT_EQ(MarkedCells(*f), want) << "the marks are the cells the item takes";
    // The item held over the middle of the marks covers them.
    Vec2 mid(0.0f);
    for (const Vec2 m : f->Marks())
      mid += CanvasToPortrait(m) / static_cast<float>(f->Marks().size());
    const std::string item = t.requiredItemIsNew
                                 ? OfferNamed(t.requiredItemID)
                                 : "item/" + std::to_string(PlacedAnchor(t.requiredItemID).x) +
                                       "," + std::to_string(PlacedAnchor(t.requiredItemID).y);
    DragToPoint(item, mid);
    Step(40);
    EXPECT_NE(t.stage_num, stage) << "the drop over the marked cells was refused";
  };
  StartLevel();
  for (TutorialStage stage : {TutorialStage::pistolIntoBackpack, TutorialStage::sawIntoBackpack,
                              TutorialStage::sawBesidePistol})
    stepByTheMarks(stage);
  LoseFirstGame();
  for (int i = 0; i < 4 && Lesson().rerollStageNum == RerollStage::emptyRow; ++i)
    ASSERT_TRUE(FollowFinger());
  FollowTapFinger();
  for (TutorialStage stage : {TutorialStage::spaceOpensCells, TutorialStage::mergePistols})
    stepByTheMarks(stage);
  EXPECT_EQ(Lesson().stage_num, TutorialStage::none);
}

TEST_F(RerollLessonTest, RerollThenOpenCellsThenMerge) {
  FailFirstGame();
  Tutorial_Game& t = Lesson();
  ASSERT_EQ(t.rerollStageNum, RerollStage::emptyRow);
  EXPECT_FALSE(OnScreen("tutorial/tap")) << "no reroll while the row holds items";
  Tap("reroll");
  EXPECT_EQ(Record().rerollNum, 1);
  Drag("item/1,1", "cell/4,1");
  EXPECT_EQ(At(1, 1), ItemID::glock) << "only the row's items move while it empties";

  Drag(OfferNamed(ItemID::axe), "cell/4,1");
  EXPECT_EQ(Offers(), 0u) << "the axe went into the grid";
  Step(2);
  ASSERT_EQ(t.rerollStageNum, RerollStage::reroll);
  EXPECT_TRUE(OnScreen("tutorial/tap")) << "a finger points at the reroll";
  Tap("reroll");
  EXPECT_EQ(Record().coins, 0) << "the lesson's reroll costs the ten coins";
  Step(2);
  EXPECT_EQ(t.rerollStageNum, RerollStage::none);
  ASSERT_EQ(t.stage_num, TutorialStage::spaceOpensCells);
  EXPECT_EQ(t.requiredItemID, ItemID::space_2_1);
  EXPECT_EQ(t.requiredAdress, (GridAdress{2, 3}));
  EXPECT_FALSE(OnScreen("tutorial/tap"));

  // The two-cell space item, held over cells 1,3 and 2,3.
  const UiElement a = Find("cell/1,3"), b = Find("cell/2,3");
  DragToPoint(OfferNamed(ItemID::space_2_1), {(a.cx() + b.cx()) * 0.5f, a.cy()});
  Step(35);
  EXPECT_FALSE(GridController::Instance()->GetGridCellByAdress(2, 3)->isBlocked);
  ASSERT_EQ(t.stage_num, TutorialStage::mergePistols);
  EXPECT_EQ(t.requiredItemID, ItemID::glock);

  Drag(OfferNamed(ItemID::glock), "item/1,1");
  Step(2);
  EXPECT_EQ(t.stage_num, TutorialStage::none);
  EXPECT_TRUE(Record().tutorialRerollShown);
  EXPECT_EQ(SettingsAlpha(), 1.0f);
  EXPECT_TRUE(GameManager::Instance() && GridController::Instance()->CanStartBattle());
}

TEST_F(RerollLessonTest, ANewcomerWhoDoesWhatTheFingerShowsGetsThroughTheRerollLesson) {
  FailFirstGame();
  // The row first: each offer put where the finger leads it.
  for (int i = 0; i < 4 && Lesson().rerollStageNum == RerollStage::emptyRow; ++i) {
    ExpectAStepIsShown("emptying the row");
    ASSERT_TRUE(FollowFinger()) << "no finger shows where the row's items go";
  }
  ASSERT_EQ(Lesson().rerollStageNum, RerollStage::reroll);
  EXPECT_FALSE(StartOffered());
  FollowTapFinger();
  for (TutorialStage stage : {TutorialStage::spaceOpensCells, TutorialStage::mergePistols}) {
    ASSERT_EQ(Lesson().stage_num, stage);
    ExpectAStepIsShown("after the reroll");
    ASSERT_TRUE(FollowFinger()) << "no finger at stage " << static_cast<int>(stage);
  }
  EXPECT_EQ(Lesson().stage_num, TutorialStage::none);
  EXPECT_TRUE(Record().tutorialRerollShown);
  EXPECT_TRUE(StartOffered());
  EXPECT_TRUE(Captions().empty());
}

TEST_F(RerollLessonTest, AChestsSpaceItemThatOpenedTheLessonsCellsLeavesItAWayOn) {
  FailFirstGame(ItemID::space_2_1);
  ASSERT_EQ(Lesson().rerollStageNum, RerollStage::emptyRow);
  // The player's own choice: over 1,3 and 2,3, the cells the lesson means to open.
  const UiElement a = Find("cell/1,3"), b = Find("cell/2,3");
  DragToPoint(OfferNamed(ItemID::space_2_1), {(a.cx() + b.cx()) * 0.5f, a.cy()});
  ASSERT_FALSE(GridController::Instance()->GetGridCellByAdress(2, 3)->isBlocked);
  Step(2);
  ASSERT_EQ(Lesson().rerollStageNum, RerollStage::reroll);
  Tap("reroll");
  Step(2);
  // Whatever the lesson asks now can be done: following it ends the lesson.
  for (int i = 0; i < 3 && Tutorial_Game::StageRuns(); ++i) ASSERT_TRUE(FollowFinger());
  EXPECT_EQ(Lesson().stage_num, TutorialStage::none);
  EXPECT_TRUE(StartOffered());
  Tap("start");
  EXPECT_TRUE(GameManager::Instance()->startButtonPressed);
}

struct CoinsCase {
  const char* how;
  int coins;
};

// A first attempt that ended in a defeat, not with empty clips: no coins were topped up.
TEST_F(RerollLessonTest, TheLessonsRerollCanBePaidAfterADefeat) {
  const CoinsCase cases[] = {{"revive", 3}, {"resumed", 0}, {"resumed", 9}, {"resumed", 25}};
  for (const CoinsCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.how << " with " << c.coins << " coins");
    PDM& fresh = Record();  // a new player again
    fresh.tutorialGameShown = fresh.tutorialRerollShown = fresh.levelStarted = false;
    if (std::string(c.how) == "revive") {
      StartLevel();
      PlayGameLesson();
      Tap("start");
      Step(60);
      Record().coins = c.coins;
      Record().redGems = UI_EndLevel_Defeated::kRevivePrice;
      Character_Controller* ch = Character_Controller::Instance();
      while (!GameManager::Instance()->levelEnded) ch->GetDamage(ch->MaxHP * 0.3f);
      ASSERT_TRUE(Until([] { return UI_EndLevel_Defeated::Instance()->shown; }));
      ASSERT_TRUE(Until([this] { return OnScreen("revive"); }));
      Step(90);  // the offer stands alone for a second
      Ref<GameManager> old(GameManager::Instance());
      Tap("revive");
      ASSERT_TRUE(Until([&] { return !old && GameManager::Instance(); }));
      Step(30);
    } else {
      // The record a defeat leaves when the game is closed on its screen.
      FailFirstGame(ItemID::axe, c.coins);
    }
    ASSERT_NE(Lesson().rerollStageNum, RerollStage::none);
    for (int i = 0; i < 4 && Lesson().rerollStageNum == RerollStage::emptyRow; ++i)
      ASSERT_TRUE(FollowFinger());
    ASSERT_EQ(Lesson().rerollStageNum, RerollStage::reroll);
    const int before = Record().coins;
    FollowTapFinger();
    EXPECT_EQ(Lesson().rerollStageNum, RerollStage::none) << "the reroll was refused";
    if (std::string(c.how) == "resumed") {
      EXPECT_EQ(before, std::max(c.coins, 10)) << "topped up to the reroll's price, no more";
    }
    EXPECT_EQ(Record().rerollNum, 2);
    RestartApp();
  }
}

TEST_F(RerollLessonTest, ARestartAfterTheLessonsRerollResumesTheLevelWithTheLessonDone) {
  FailFirstGame();
  Drag(OfferNamed(ItemID::axe), "cell/4,1");
  Step(2);
  Tap("reroll");
  Step(2);
  ASSERT_EQ(Lesson().stage_num, TutorialStage::spaceOpensCells);
  RestartApp();
  StartLevel();
  EXPECT_EQ(Lesson().rerollStageNum, RerollStage::none);
  EXPECT_EQ(Lesson().stage_num, TutorialStage::none) << "the reroll completed the lesson";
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
