// The scripted player: its backpack choices on hand-made grids, and its finger paths and whole
// levels played in the real level scene.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/autoplay/Autoplayer.h"
#include "game/autoplay/BackpackPolicy.h"
#include "game/backpack/GridController.h"
#include "game/backpack/Item.h"
#include "game/backpack/NewItemsManager.h"
#include "game/combat/Character_Controller.h"
#include "game/content/ItemData.h"
#include "game/flow/GameManager.h"
#include "game/menus/UI_EndLevel_Victory.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/progression/UI_CardMenu.h"
#include "game/scenes/Game.h"
#include "game/scenes/UiMap.h"
#include "game/tutorial/Tutorial_Game.h"
#include "tests/support/LevelFixture.h"

namespace {

using autoplay::BackpackView;
using autoplay::Move;
using autoplay::MoveKind;
using autoplay::Piece;
using DataManagement::DataManager;
using DataManagement::PDM;

Piece Make(ItemID id, int level = 0, GridAdress anchor = {}) {
  Piece p;
  p.id = id;
  p.level = level;
  p.anchor = anchor;
  p.weapon = id == ItemID::glock || id == ItemID::uzi || id == ItemID::shotgun;
  p.space = id == ItemID::space_2_1 || id == ItemID::space_1_1;
  if (id == ItemID::uzi) p.height = 2;
  if (id == ItemID::shotgun) p.width = 3;
  if (id == ItemID::space_2_1) p.width = 2;
  return p;
}

// A 7 x 4 grid with its border locked, as a fresh level has it.
BackpackView Fresh() {
  BackpackView v;
  v.width = 7;
  v.height = 4;
  v.locked.assign(28, false);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 7; ++x) v.locked[y * 7 + x] = x == 0 || y == 0 || x == 6 || y == 3;
  v.canStart = true;
  v.canReroll = true;
  v.rerollCost = 10;
  return v;
}

Move Choose(const BackpackView& v, int rerolls = 0) {
  std::mt19937_64 rng(3);
  return autoplay::ChooseBackpackMove(v, rerolls, rng);
}

TEST(BackpackPolicy, AWeaponGoesInBeforeAnyUpgrade) {
  BackpackView v = Fresh();
  v.canStart = false;
  v.offers = {Make(ItemID::saw), Make(ItemID::granade), Make(ItemID::uzi)};
  const Move m = Choose(v);
  ASSERT_EQ(m.kind, MoveKind::place);
  EXPECT_EQ(m.source, 2);
  EXPECT_FALSE(m.fromGrid);
  EXPECT_TRUE(autoplay::Fits(v, v.offers[2], m.anchor)) << m.anchor.x << "," << m.anchor.y;
}

// A full grid makes room for a weapon by sending the cheapest upgrade back to the row, never
// a weapon.
TEST(BackpackPolicy, AWeaponWithNoRoomGoesOverTheCheapestUpgrade) {
  BackpackView v = Fresh();
  // Ten open cells, all taken; no two items alike, so nothing merges.
  v.placed = {Make(ItemID::clip, 1, {1, 1}),    Make(ItemID::clip, 2, {1, 2}),
              Make(ItemID::saw, 1, {2, 1}),     Make(ItemID::saw, 2, {2, 2}),
              Make(ItemID::glock, 0, {3, 1}),   Make(ItemID::glock, 1, {3, 2}),
              Make(ItemID::saw, 0, {4, 1}),     Make(ItemID::clip, 0, {4, 2}),
              Make(ItemID::granade, 1, {5, 1}), Make(ItemID::granade, 2, {5, 2})};
  v.offers = {Make(ItemID::uzi)};  // two cells tall
  v.coins = 0;
  Move m = Choose(v);
  ASSERT_EQ(m.kind, MoveKind::place);
  EXPECT_EQ(m.anchor, (GridAdress{4, 2})) << "over the two level-0 upgrades";
  // Only weapons on the grid: nothing to make room with.
  for (size_t k = 0; k < v.placed.size(); ++k)
    v.placed[k] = Make(ItemID::glock, static_cast<int>(k), v.placed[k].anchor);
  m = Choose(v);
  EXPECT_EQ(m.kind, MoveKind::start);
}

TEST(BackpackPolicy, AnUpgradeLandsTouchingAWeaponAndPrefersTouchingTwo) {
  BackpackView v = Fresh();
  v.placed = {Make(ItemID::glock, 0, {1, 1})};
  v.offers = {Make(ItemID::saw)};
  for (int seed = 0; seed < 8; ++seed) {
    std::mt19937_64 rng(seed);
    const Move m = autoplay::ChooseBackpackMove(v, 0, rng);
    ASSERT_EQ(m.kind, MoveKind::place);
    EXPECT_TRUE(autoplay::Fits(v, v.offers[0], m.anchor));
    EXPECT_EQ(autoplay::WeaponsTouched(v, v.offers[0], m.anchor), 1)
        << "the saw at " << m.anchor.x << "," << m.anchor.y << " touches no weapon";
  }
  // With pistols at 1,1 and 3,1 the cell between them feeds both.
  v.placed.push_back(Make(ItemID::glock, 1, {3, 1}));
  const Move m = Choose(v);
  ASSERT_EQ(m.kind, MoveKind::place);
  EXPECT_EQ(m.anchor, (GridAdress{2, 1}));
}

TEST(BackpackPolicy, AnUpgradeWithNoWeaponBesideAnySpotIsLeftInTheRow) {
  BackpackView v = Fresh();
  // The only pistol sits in a corner walled in by a full row of upgrades.
  v.placed = {Make(ItemID::glock, 0, {1, 1}), Make(ItemID::clip, 0, {2, 1}),
              Make(ItemID::clip, 1, {1, 2})};
  v.offers = {Make(ItemID::saw)};
  v.coins = 0;
  EXPECT_EQ(Choose(v).kind, MoveKind::start);
}

TEST(BackpackPolicy, MergesComeFirstAndNeverIntoAMaxedItem) {
  BackpackView v = Fresh();
  v.placed = {Make(ItemID::glock, 1, {1, 1}), Make(ItemID::saw, 0, {2, 1})};
  v.offers = {Make(ItemID::uzi), Make(ItemID::glock, 0), Make(ItemID::saw, 0)};
  Move m = Choose(v);
  ASSERT_EQ(m.kind, MoveKind::merge) << "the level-0 saw matches the placed saw";
  EXPECT_EQ(m.source, 2);
  EXPECT_EQ(m.target, 1);
  v.placed[1].maxLevel = true;
  m = Choose(v);
  EXPECT_EQ(m.kind, MoveKind::place) << "a maxed saw takes no merge; the uzi goes in instead";
  EXPECT_EQ(m.source, 0);
  // Two equal items already on the grid merge there.
  v.offers.clear();
  v.placed = {Make(ItemID::glock, 1, {1, 1}), Make(ItemID::glock, 1, {4, 2})};
  m = Choose(v);
  ASSERT_EQ(m.kind, MoveKind::merge);
  EXPECT_TRUE(m.fromGrid);
  EXPECT_EQ(m.source, 0);
  EXPECT_EQ(m.target, 1);
}

TEST(BackpackPolicy, AnIdleUpgradeMovesNextToAWeapon) {
  BackpackView v = Fresh();
  v.placed = {Make(ItemID::glock, 0, {1, 1}), Make(ItemID::saw, 0, {5, 2})};
  const Move m = Choose(v);
  ASSERT_EQ(m.kind, MoveKind::place);
  EXPECT_TRUE(m.fromGrid);
  EXPECT_EQ(m.source, 1);
  EXPECT_EQ(autoplay::WeaponsTouched(v, v.placed[1], m.anchor, 1), 1);
}

TEST(BackpackPolicy, ASpaceItemOpensLockedCellsBesideTheOpenOnes) {
  BackpackView v = Fresh();
  v.placed = {Make(ItemID::glock, 0, {1, 1})};
  v.offers = {Make(ItemID::space_2_1)};
  const Move m = Choose(v);
  ASSERT_EQ(m.kind, MoveKind::openSpace);
  for (GridAdress c : v.offers[0].Footprint(m.anchor)) {
    ASSERT_TRUE(v.Inside(c));
    EXPECT_TRUE(v.Locked(c)) << c.x << "," << c.y;
  }
  // The corners touch no open cell; the strip must open room that joins the grid.
  const auto cells = v.offers[0].Footprint(m.anchor);
  bool joins = false;
  for (GridAdress c : cells)
    for (GridAdress n : {GridAdress{c.x + 1, c.y}, GridAdress{c.x - 1, c.y},
                         GridAdress{c.x, c.y + 1}, GridAdress{c.x, c.y - 1}})
      joins = joins || (v.Inside(n) && !v.Locked(n));
  EXPECT_TRUE(joins);
}

// A poor offer is rerolled while the coins last and the phase's rerolls are not spent; then
// the battle starts. Without a weapon on the grid there is nothing to start.
TEST(BackpackPolicy, RerollsAPoorOfferWhileCoinsAllowThenStarts) {
  struct Case {
    int coins;
    int rerollsDone;
    bool canStart;
    MoveKind expected;
  };
  const Case cases[] = {
      {25, 0, true, MoveKind::reroll},
      {9, 0, true, MoveKind::start},
      {500, 6, true, MoveKind::start},
      {9, 0, false, MoveKind::none},
  };
  for (const Case& c : cases) {
    BackpackView v = Fresh();
    v.placed = {Make(ItemID::glock, 0, {1, 1}), Make(ItemID::clip, 0, {2, 1}),
                Make(ItemID::clip, 1, {1, 2})};
    v.offers = {Make(ItemID::saw)};  // nowhere to touch the walled-in pistol
    v.coins = c.coins;
    v.canStart = c.canStart;
    EXPECT_EQ(Choose(v, c.rerollsDone).kind, c.expected)
        << c.coins << " coins, " << c.rerollsDone << " rerolls done";
  }
}

// When the row must be emptied, an offer goes wherever it fits: an upgrade with no weapon to
// touch onto a free cell, a space item onto locked cells; nothing when nothing fits.
TEST(BackpackPolicy, PlaceAnywherePutsAnOfferWhereverItFits) {
  std::mt19937_64 rng(5);
  BackpackView v = Fresh();
  v.placed = {Make(ItemID::glock, 0, {1, 1}), Make(ItemID::clip, 0, {2, 1}),
              Make(ItemID::clip, 1, {1, 2})};
  v.offers = {Make(ItemID::saw)};  // nowhere to touch the walled-in pistol
  ASSERT_EQ(Choose(v).kind, MoveKind::start);
  Move m = autoplay::PlaceAnywhere(v, rng);
  ASSERT_EQ(m.kind, MoveKind::place);
  EXPECT_EQ(m.source, 0);
  EXPECT_TRUE(autoplay::Fits(v, v.offers[0], m.anchor)) << m.anchor.x << "," << m.anchor.y;

  v.offers = {Make(ItemID::space_2_1)};
  m = autoplay::PlaceAnywhere(v, rng);
  ASSERT_EQ(m.kind, MoveKind::openSpace);
  for (GridAdress c : v.offers[0].Footprint(m.anchor)) {
    ASSERT_TRUE(v.Inside(c));
    EXPECT_TRUE(v.Locked(c)) << c.x << "," << c.y;
  }

  // Every open cell taken: the saw has nowhere to go.
  v.placed.clear();
  for (int y = 1; y <= 2; ++y)
    for (int x = 1; x <= 5; ++x) v.placed.push_back(Make(ItemID::glock, 3, {x, y}));
  v.offers = {Make(ItemID::saw)};
  EXPECT_EQ(autoplay::PlaceAnywhere(v, rng).kind, MoveKind::none);
}

TEST(DragPath, PressesMovesEnoughForTheItemToCatchUpAndLiftsOnTheTarget) {
  std::mt19937_64 rng(5);
  const af::Vec2 from(100, 800), to(300, 500);
  const auto steps = autoplay::DragPath(from, to, rng);
  ASSERT_GE(steps.size(), 3u);
  EXPECT_EQ(steps.front().kind, af::PointerEventKind::Down);
  EXPECT_EQ(steps.front().at, from);
  EXPECT_EQ(steps.back().kind, af::PointerEventKind::Up);
  EXPECT_EQ(steps.back().at, to);
  int moves = 0;
  for (const auto& s : steps) {
    EXPECT_GE(s.delay, 1);
    moves += s.kind == af::PointerEventKind::Move;
  }
  // A held item closes a fifth of its gap per move at 60 frames a second.
  EXPECT_GE(moves, 13);
  // Ending a few pixels from the press, the finger still travels past the drag threshold.
  const auto near = autoplay::DragPath(from, from + af::Vec2(0, 3), rng);
  float farthest = 0.0f;
  for (const auto& s : near) farthest = std::max(farthest, glm::length(s.at - from));
  EXPECT_GT(farthest, 30.0f);
  EXPECT_EQ(near.back().at, from + af::Vec2(0, 3));
}

TEST(GrabPoint, AvoidsANeighbourThatOverlaps) {
  UiElement a{"offer/0", "item", 100, 700, 60, 60};
  UiElement b{"offer/1", "item", 140, 700, 60, 60};  // covers a's right third
  const af::Vec2 p = autoplay::GrabPoint(a, {a, b});
  EXPECT_LT(p.x, 140.0f);
  EXPECT_GE(p.x, 100.0f);
  const af::Vec2 alone = autoplay::GrabPoint(a, {a});
  EXPECT_FLOAT_EQ(alone.x, 130.0f);
  EXPECT_FLOAT_EQ(alone.y, 730.0f);
}

class AutoplayScene : public af::test::LevelFixture {
 protected:
  // Plays a gesture as the player queues it: each event in its own frame.
  void Play(const std::vector<autoplay::PointerStep>& steps) {
    for (const auto& s : steps) {
      Step(s.delay - 1);
      Touch(s.kind == af::PointerEventKind::Down   ? 0
            : s.kind == af::PointerEventKind::Move ? 1
                                                   : 2,
            s.at);
    }
    Step(20);
  }
  // Frames with the player looking after each, until `until` holds or the frames run out.
  template <class F>
  void Run(autoplay::Autoplayer& player, int frames, F until) {
    for (int i = 0; i < frames && !until(); ++i) {
      Step();
      player.AfterFrame();
    }
  }
  void DragTo(const std::string& from, GridAdress farCell, GridAdress anchor) {
    const auto ui = CollectUiElements();
    const UiElement* src = FindUiElement(ui, from);
    const UiElement* a =
        FindUiElement(ui, "cell/" + std::to_string(anchor.x) + "," + std::to_string(anchor.y));
    const UiElement* b =
        FindUiElement(ui, "cell/" + std::to_string(farCell.x) + "," + std::to_string(farCell.y));
    ASSERT_TRUE(src && a && b) << from;
    std::mt19937_64 rng(9);
    Play(autoplay::DragPath(autoplay::GrabPoint(*src, ui), autoplay::DropPoint(*b, *a, Lift()),
                            rng));
  }
  const Item* At(GridAdress a) {
    const GridCell* c = GridController::Instance()->GetGridCellByAdress(a);
    return c ? c->item.get() : nullptr;
  }
};

// Each item kind lands with its anchor on the cell aimed at, whatever its size.
TEST_F(AutoplayScene, ADragsPathLandsItemsOfEverySizeOnTheIntendedCells) {
  PDM& d = DataManager<PDM>::Data();
  d.levelStarted = true;
  d.level = 1;  // a level without a fixed start pack
  d.newItems = {{ItemID::uzi, 0}, {ItemID::shotgun, 0}, {ItemID::glock, 0}};
  StartToLevel();
  Step(20);
  DragTo(OfferNamed(ItemID::shotgun), {1, 2}, {3, 2});  // 3 x 1
  DragTo(OfferNamed(ItemID::uzi), {5, 1}, {5, 2});      // 1 x 2
  DragTo(OfferNamed(ItemID::glock), {2, 1}, {2, 1});    // 1 x 1
  const Item* shotgun = At({3, 2});
  ASSERT_NE(shotgun, nullptr);
  EXPECT_EQ(shotgun->itemData->itemID, ItemID::shotgun);
  ASSERT_NE(shotgun->adressGridCell, nullptr);
  EXPECT_EQ(shotgun->adressGridCell->adress, (GridAdress{3, 2}));
  EXPECT_EQ(At({1, 2}), shotgun);
  const Item* uzi = At({5, 2});
  ASSERT_NE(uzi, nullptr);
  EXPECT_EQ(uzi->itemData->itemID, ItemID::uzi);
  EXPECT_EQ(uzi->adressGridCell->adress, (GridAdress{5, 2}));
  EXPECT_EQ(At({5, 1}), uzi);
  const Item* glock = At({2, 1});
  ASSERT_NE(glock, nullptr);
  EXPECT_EQ(glock->itemData->itemID, ItemID::glock);
}

// The twin above is the hard case: the finger ends where it pressed, give or take the height
// a held item floats, and must still make a drag of it.
TEST_F(AutoplayScene, AGridItemDraggedOntoItsTwinMergesFromBelowOrAbove) {
  const struct {
    const char* from;
    GridAdress onto;
  } cases[] = {{"item/4,2", {4, 1}}, {"item/4,1", {4, 2}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    PDM& d = DataManager<PDM>::Data();
    d.levelStarted = true;
    d.gridDatas = {{ItemID::axe, 3, 2, 1}, {ItemID::glock, 4, 1, 1}, {ItemID::glock, 4, 2, 1}};
    StartToLevel();
    Step(20);
    DragTo(c.from, c.onto, c.onto);
    const GridController* grid = GridController::Instance();
    ASSERT_EQ(grid->items.size(), 2u);
    const Item* merged = At(c.onto);
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->itemData->itemID, ItemID::glock);
    EXPECT_EQ(merged->level, 2);
    RestartApp();
  }
}

}  // namespace

namespace {

// A level resumed with a backpack full of strong pistols, played to its end by the scripted
// player alone: the ending is recorded once, as the level flow decided it, with the attempt's
// number and the backpack that went into the battle.
TEST_F(AutoplayScene, PlaysAResumedLevelToItsEndAndRecordsIt) {
  PDM& d = DataManager<PDM>::Data();
  d.levelStarted = true;
  d.tryCount = 4;
  for (int y = 1; y <= 2; ++y)
    for (int x = 1; x <= 5; ++x) d.gridDatas.push_back({ItemID::glock, x, y, 3});  // no merges
  StartToLevel();
  autoplay::Autoplayer player(*input, 21, 1);
  Run(player, 60 * 240, [&] { return player.finished(); });
  ASSERT_EQ(player.results().size(), 1u);
  const autoplay::LevelResult& r = player.results()[0];
  const GameManager* gm = GameManager::Instance();
  ASSERT_NE(gm, nullptr);
  ASSERT_TRUE(gm->levelEnded);
  EXPECT_EQ(r.outcome, gm->outcome());
  EXPECT_EQ(r.level, 0);
  EXPECT_EQ(r.attempts, 5);
  ASSERT_EQ(r.backpack.size(), 10u);
  for (const auto& p : r.backpack) {
    EXPECT_EQ(p.id, "glock");
    EXPECT_EQ(p.level, 3);
  }
  EXPECT_GT(r.rocksBroken, 100);
  EXPECT_GT(r.gameSeconds, 5.0);
  // Done with its levels, the player leaves the ended level alone: no reopening of the game.
  Run(player, 400, [] { return false; });
  EXPECT_EQ(GameManager::Instance(), gm);
  EXPECT_EQ(player.results().size(), 1u);
}

// The reroll lesson waits for the row to be emptied and refuses START meanwhile; an offer with
// no weapon to touch still goes onto the grid, so the lesson goes on to its reroll.
TEST_F(AutoplayScene, EmptiesTheRowTheRerollLessonWaitsFor) {
  lessons = true;
  PDM& d = DataManager<PDM>::Data();
  d.levelStarted = true;
  d.tryCount = 1;
  d.rerollNum = 1;
  d.coins = 10;
  d.tutorialGameShown = true;
  d.tutorialRerollShown = false;
  d.gridDatas = {{ItemID::glock, 1, 1, 0}, {ItemID::saw, 2, 1, 0}, {ItemID::saw, 1, 2, 1}};
  d.newItems = {{ItemID::granade, 0}};  // nowhere beside the walled-in pistol
  StartToLevel();
  const Tutorial_Game* lesson = Tutorial_Game::Instance();
  ASSERT_NE(lesson, nullptr);
  Step(5);
  ASSERT_EQ(lesson->rerollStageNum, RerollStage::emptyRow);
  autoplay::Autoplayer player(*input, 4, 1);
  Run(player, 60 * 60, [&] { return lesson->rerollStageNum != RerollStage::emptyRow; });
  EXPECT_TRUE(NewItemsManager::Instance()->items.empty());
  EXPECT_NE(lesson->rerollStageNum, RerollStage::emptyRow)
      << "the lesson still waits for an empty row";
}
}  // namespace

namespace {

// A level-up in the battle opens the card menu; the player taps one of the shown cards and
// the battle goes on.
TEST_F(AutoplayScene, TakesALevelUpCardByTouch) {
  PDM& d = DataManager<PDM>::Data();
  d.levelStarted = true;
  d.gridDatas = {{ItemID::glock, 2, 1, 0}};
  StartToLevel();
  autoplay::Autoplayer player(*input, 4, 0);
  Run(player, 600, [] { return GameManager::Instance()->battleStarted; });
  ASSERT_TRUE(GameManager::Instance()->battleStarted);
  af::SyntheticInput keys(*input);
  keys.KeyDown("space");
  Step();
  keys.KeyUp("space");
  const UI_CardMenu* menu = UI_CardMenu::Instance();
  Run(player, 120, [&] { return menu->menuOpened; });
  ASSERT_TRUE(menu->menuOpened);
  Run(player, 600, [&] { return !menu->menuOpened; });
  EXPECT_FALSE(menu->menuOpened);
  ASSERT_EQ(menu->cardsTaken.size(), 1u);
  EXPECT_NE(std::find(menu->cardsOffered.begin(), menu->cardsOffered.end(), menu->cardsTaken[0]),
            menu->cardsOffered.end());
  EXPECT_EQ(DataManager<PDM>::Data().expNewCardCount, 0);
}

}  // namespace

namespace {

// After an ending the player presses the end screen's button by its name: out of ammunition
// it continues, and the next attempt of the same level is played and recorded.
TEST_F(AutoplayScene, PressesTheEndScreensButtonAndPlaysTheNextAttempt) {
  PDM& d = DataManager<PDM>::Data();
  d.levelStarted = true;
  d.gridDatas = {{ItemID::glock, 2, 1, 0}};
  StartToLevel();
  autoplay::Autoplayer player(*input, 8, 3);
  Run(player, 60 * 120, [&] { return !player.results().empty(); });
  ASSERT_EQ(player.results().size(), 1u);
  EXPECT_EQ(player.results()[0].outcome, "no_ammo");
  const af::Ref<GameManager> ended(GameManager::Instance());
  Run(player, 60 * 10, [&] { return !ended && GameManager::Instance(); });
  ASSERT_FALSE(ended) << "the no-ammunition screen's continue was never pressed";
  ASSERT_NE(GameManager::Instance(), nullptr);
  EXPECT_EQ(DataManager<PDM>::Data().level, 0) << "continue replays the same level";
  Run(player, 60 * 120, [&] { return player.results().size() >= 2; });
  ASSERT_EQ(player.results().size(), 2u);
  EXPECT_EQ(player.results()[1].level, 0);
  // The ending and the continue each count one try.
  EXPECT_EQ(player.results()[1].attempts, 3);
}

}  // namespace

namespace {

// An ultimate's button that shows up in the battle is pressed.
TEST_F(AutoplayScene, PressesAnUltimatesButtonWhenItShows) {
  PDM& d = DataManager<PDM>::Data();
  d.levelStarted = true;
  d.gridDatas = {{ItemID::glock, 2, 1, 0}};
  StartToLevel();
  autoplay::Autoplayer player(*input, 6, 0);
  Run(player, 600, [] { return GameManager::Instance()->battleStarted; });
  ASSERT_TRUE(GameManager::Instance()->battleStarted);
  af::GameObject* screen = &GameManager::Instance()->TouchPanel->transform().parent()->gameObject();
  af::GameObject* button = screen->scene().CreateGameObject("ultimate/saw", screen);
  // Low on the left, away from where the first touch goes.
  af::RectTransform::Of(*button).sizeDelta = {160, 160};
  af::RectTransform::Of(*button).anchoredPosition = {-350, -500};
  button->AddComponent<af::Image>();
  int presses = 0;
  button->AddComponent<af::Button>()->onClick.AddListener([&] { ++presses; });
  Run(player, 120, [&] { return presses > 0; });
  EXPECT_EQ(presses, 1);
}

}  // namespace

namespace {

// From level 5 PLAY opens the loadout over the level overview and its chests: an earned chest
// still shut does not keep the player tapping at it under the loadout; it is opened, the
// loadout filled and the level played.
TEST_F(AutoplayScene, PlaysFromTheLoadoutWhileAnEarnedChestWaits) {
  PDM& d = DataManager<PDM>::Data();
  d.level = 5;
  d.levelChestsPicked = {true, true, true, true, false};
  // Enough unlocked for the loadout's two weapons and four upgrades.
  for (ItemID id : {ItemID::machinegun, ItemID::axe, ItemID::granade, ItemID::dagger})
    d.GetItemSaveData(id)->opened = true;
  PassLessons();
  StartGame(*scenes);
  autoplay::Autoplayer player(*input, 3, 0);
  std::string seen;
  Run(player, 60 * 60, [&] {
    const std::string screen = autoplay::Autoplayer::ScreenName();
    if (seen.empty() || seen.substr(seen.rfind(' ') + 1) != screen) seen += " " + screen;
    return GameManager::Instance() != nullptr;
  });
  ASSERT_NE(GameManager::Instance(), nullptr) << "the level never opened; screens:" << seen;
  EXPECT_TRUE(d.levelChestsPicked[4]) << "the earned chest was left shut; screens:" << seen;
  EXPECT_FALSE(player.stalled());
}

}  // namespace

namespace {

// A defeat with the revive spent and three ultimates held: the player gives up by its button
// (the give-up reward shows it was pressed, not left by reopening the game).
TEST_F(AutoplayScene, GivesUpADefeatWithoutAReviveByItsButton) {
  PDM& d = DataManager<PDM>::Data();
  d.levelStarted = true;
  d.reviveUsed = true;
  d.redGems = 0;
  d.gridDatas = {{ItemID::glock, 2, 1, 0}};
  d.ultimateDatas = {
      {ItemID::glock, 1, 1, 0.0f}, {ItemID::granade, 1, 1, 0.0f}, {ItemID::saw, 1, 1, 0.0f}};
  StartToLevel();
  autoplay::Autoplayer player(*input, 2, 0);
  Run(player, 600, [] { return GameManager::Instance()->battleStarted; });
  ASSERT_TRUE(GameManager::Instance()->battleStarted);
  Character_Controller* ch = Character_Controller::Instance();
  while (!GameManager::Instance()->levelEnded) ch->GetDamage(ch->MaxHP * 0.3f);
  const af::Ref<GameManager> ended(GameManager::Instance());
  Run(player, 60 * 20, [&] { return !ended; });
  ASSERT_FALSE(ended) << "the defeat screen was never left";
  EXPECT_EQ(DataManager<PDM>::Data().redGems, 10) << "giving up pays ten red gems";
  EXPECT_FALSE(DataManager<PDM>::Data().levelStarted);
  EXPECT_FALSE(player.stalled());
}

// A level-up's card menu still open as the battle runs dry covers the end screen: the player
// takes a card, then continues.
TEST_F(AutoplayScene, TakesACardThatOpensOverTheEndScreenThenLeavesIt) {
  PDM& d = DataManager<PDM>::Data();
  d.levelStarted = true;
  d.gridDatas = {{ItemID::glock, 2, 1, 0}};
  StartToLevel();
  autoplay::Autoplayer player(*input, 7, 0);
  Run(player, 600, [] { return GameManager::Instance()->battleStarted; });
  ASSERT_TRUE(GameManager::Instance()->battleStarted);
  Key("space");  // the experience for a level-up
  const UI_CardMenu* menu = UI_CardMenu::Instance();
  ASSERT_TRUE(Until([&] { return OnScreen("card/0"); }, 60 * 3)) << "no cards shown";
  GameManager::Instance()->EndLeve_NoAmmo();
  Step(30);
  ASSERT_TRUE(GameManager::Instance()->levelEnded);
  ASSERT_TRUE(menu->menuOpened);
  const af::Ref<GameManager> ended(GameManager::Instance());
  Run(player, 60 * 20, [&] { return !ended; });
  EXPECT_FALSE(ended) << "the no-ammunition screen was never left";
}

// A screen the player can do nothing on (a victory whose screen was taken away) stops it once
// the stall time has passed, with a line that names the screen; with the screen there, the
// same time sees the player press NEXT LEVEL and go on.
TEST_F(AutoplayScene, AScreenThatNeverChangesIsAStallThatNamesIt) {
  for (const bool screenGone : {true, false}) {
    SCOPED_TRACE(screenGone ? "no victory screen" : "the victory screen");
    PDM& d = DataManager<PDM>::Data();
    d.levelStarted = true;
    d.gridDatas = {{ItemID::glock, 2, 1, 0}};
    StartToLevel();
    autoplay::Autoplayer player(*input, 5, 0, 20.0);
    Run(player, 600, [] { return GameManager::Instance()->battleStarted; });
    ASSERT_TRUE(GameManager::Instance()->battleStarted);
    Key("v");
    ASSERT_TRUE(GameManager::Instance()->victory);
    if (screenGone) UI_EndLevel_Victory::Instance()->gameObject().SetActive(false);
    Run(player, 60 * 30, [&] { return player.stalled(); });
    EXPECT_EQ(player.results().size(), 1u);
    if (screenGone) {
      ASSERT_TRUE(player.stalled());
      EXPECT_NE(player.stallLine().find("stalled on the victory screen"), std::string::npos)
          << player.stallLine();
    } else {
      EXPECT_FALSE(player.stalled()) << player.stallLine();
      EXPECT_EQ(DataManager<PDM>::Data().level, 1);
      EXPECT_NE(autoplay::Autoplayer::ScreenName(), "victory");
    }
    RestartApp();
    DataManager<PDM>::Clear();
  }
}

}  // namespace
