/*
 * Checks the grid rules of the backpack: which cells an item covers, when it fits, merges, evicts
 * or returns to the row, and which upgrades work. Most tests place items through the fixture's
 * real drag sequence and then compare the grid, the item states and the player record. Others ask
 * the grid directly for a placement without dropping anything. Restoring is tested by restarting
 * over the same record, and the last test covers how an open card menu blocks dragging.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "game/backpack/ArrowController.h"
#include "game/backpack/GridCell.h"
#include "game/content/ItemData.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/progression/UI_CardMenu.h"
#include "game/world/LevelDataManager.h"
#include "tests/game/backpack/BackpackFixture.h"

namespace {

using DataManagement::DataManager;
using DataManagement::PDM;

class GridTest : public af::test::BackpackFixture {
 protected:
  // The grid is already read from the record when a test body starts, so a test that edits the
  // record needs Restart and InitGrid to see the change.
  void SetUp() override {
    BackpackFixture::SetUp();
    InitGrid();
  }
  // Asks by kind only, with no held item, so nothing is placed and the cases can't influence each
  // other. An address outside the grid reaches the query as a null anchor.
  bool Fits(ItemID id, int x, int y) {
    return grid->GetItemCellsGroupInGrid(Data(id), grid->GetGridCellByAdress(x, y), nullptr).ok;
  }
  PDM& record() { return DataManager<PDM>::Data(); }
};

TEST_F(GridTest, AFreshGridHasALockedBorderAroundAnOpenInterior) {
  ASSERT_EQ(grid->gridCells.size(), static_cast<size_t>(grid->width * grid->height));
  for (const GridCell* c : grid->gridCells) {
    // The outermost ring is locked. With the open rows at y = 1 and 2, the top border is y = 3,
    // which the space item tests rely on.
    const bool border = c->adress.x == 0 || c->adress.y == 0 || c->adress.x == grid->width - 1 ||
                        c->adress.y == grid->height - 1;
    EXPECT_EQ(c->isBlocked, border) << c->adress.x << "," << c->adress.y;
    EXPECT_EQ(c->backgroundSpriteRenderer->enabled(), !border);
  }
  EXPECT_EQ(grid->GetGridCellByAdress(-1, 0), nullptr);
  EXPECT_EQ(grid->GetGridCellByAdress(grid->width, 0), nullptr);
}

TEST_F(GridTest, FootprintsExtendLeftAndDownFromTheAnchor) {
  // machinegun: "##" over "#.", anchored at its top-right cell.
  const auto fp = GridController::Footprint(Data(ItemID::machinegun), {3, 2});
  // The comparison fixes the order too: upper row first, left to right, then the row below. The
  // anchor (3, 2) is therefore the second entry, not the first.
  const std::vector<GridAdress> want{{2, 2}, {3, 2}, {2, 1}};
  EXPECT_EQ(fp, want);
}

TEST_F(GridTest, PlacementRespectsTheBorderLockedCellsAndOtherItems) {
  ASSERT_NE(Place(ItemID::saw, 3, 2), nullptr);
  // Space items follow the opposite rule to the others: all their cells must be locked. space_2_1
  // on (2, 3) covers (1, 3) and (2, 3), both border, and fits; on (2, 2) it covers open cells and
  // doesn't. space_1_3 on (0, 3) takes the left border down to y = 1, while on (0, 1) it would
  // reach y = -1.
  struct Case {
    ItemID id;
    int x, y;
    bool fits;
  } cases[] = {
      {ItemID::glock, 1, 1, true},      {ItemID::glock, 0, 1, false},       // locked border
      {ItemID::shotgun, 3, 1, true},    {ItemID::shotgun, 2, 1, false},     // reaches x = 0
      {ItemID::uzi, 1, 2, true},        {ItemID::uzi, 1, 1, false},         // reaches y = 0
      {ItemID::machinegun, 2, 2, true}, {ItemID::machinegun, 4, 2, false},  // covers the saw
      {ItemID::glock, 3, 2, false},                                         // on the saw
      {ItemID::space_2_1, 2, 3, true},  {ItemID::space_2_1, 2, 2, false},   // open cells
      {ItemID::space_2_1, 1, 3, true},  {ItemID::space_2_1, 0, 3, false},   // leaves the grid
      {ItemID::space_1_3, 0, 3, true},  {ItemID::space_1_3, 0, 1, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Fits(c.id, c.x, c.y), c.fits)
        << af::content::EnumName(c.id) << " at " << c.x << "," << c.y;
  // A missing anchor cell gives a failed placement rather than an error.
  EXPECT_FALSE(grid->GetItemCellsGroupInGrid(Data(ItemID::glock), nullptr, nullptr).ok);
}

TEST_F(GridTest, EqualItemsMergeIntoOneOfTheNextLevelAtTheTargetsPlace) {
  Item* first = Place(ItemID::glock, 2, 1);
  ASSERT_NE(first, nullptr);
  Item* second = Offer(ItemID::glock);
  // The target survives and goes up from level 0 to 1, while the dragged item leaves the row.
  Drop(second, 2, 1);
  EXPECT_EQ(At(2, 1), first);
  EXPECT_EQ(first->level, 1);
  EXPECT_EQ(grid->items.size(), 1u);
  // Destruction is only marked at this point, so the dragged item can still be read here.
  EXPECT_TRUE(second->gameObject().destroyMarked());
  EXPECT_TRUE(std::find(offers->items.begin(), offers->items.end(), second) == offers->items.end());
  ASSERT_EQ(record().gridDatas.size(), 1u);
  // The fields are kind, x, y and level, so the merged level is already in the record without an
  // explicit save.
  EXPECT_EQ(record().gridDatas[0], (DataManagement::GridData{ItemID::glock, 2, 1, 1}));
}

TEST_F(GridTest, AMergeTakesTheTargetsFootprintEvenWhenTheDraggedOneLeavesTheGrid) {
  Item* placed = Place(ItemID::shotgun, 3, 1);
  ASSERT_NE(placed, nullptr);
  Item* held = Offer(ItemID::shotgun);
  // Anchored on (1, 1) a shotgun would reach x = -1; it still meets the placed one.
  const GridPlacement r =
      grid->GetItemCellsGroupInGrid(Data(ItemID::shotgun), grid->GetGridCellByAdress(1, 1), held);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.mergeTarget, placed);
  ASSERT_EQ(r.cells.size(), 3u);
  // The cells are the target's own, x = 1 to 3, not the -1 to 1 that the held item's anchor would
  // give. The two footprints share only (1, 1), which is enough to merge.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(r.cells[i]->adress, (GridAdress{1 + i, 1}));
}

// Two refusals are covered: level 0 against level 1, and two equal items that are both at the top
// level.
TEST_F(GridTest, NoMergeAcrossLevelsOrAtTheMaximum) {
  const int max = levels->GetItemMaxLevel(Data(ItemID::glock));
  Item* low = Place(ItemID::glock, 2, 1);
  ASSERT_NE(low, nullptr);
  Item* higher = Offer(ItemID::glock, 1);
  const GridPlacement r =
      grid->GetItemCellsGroupInGrid(Data(ItemID::glock), grid->GetGridCellByAdress(2, 1), higher);
  EXPECT_FALSE(r.ok);  // red: it would overlap
  EXPECT_EQ(r.mergeTarget, nullptr);

  Item* top = Place(ItemID::glock, 4, 2, max);
  ASSERT_NE(top, nullptr);
  Item* another = Offer(ItemID::glock, max);
  Drop(another, 4, 2);
  // Not merged: the held one took the cell and the placed one went back to the row.
  EXPECT_EQ(top->level, max);
  EXPECT_EQ(At(4, 2), another);
  EXPECT_TRUE(top->isItNewItem());
}

TEST_F(GridTest, AForcedDropEvictsWhatLiesUnderIntoTheOfferRow) {
  Item* saw = Place(ItemID::saw, 2, 1);
  ASSERT_NE(saw, nullptr);
  // The placement query reports no fit over another item, yet letting go there still places the
  // held one and pushes the other out.
  Item* pistol = Place(ItemID::glock, 2, 1);
  EXPECT_NE(pistol, nullptr);
  EXPECT_NE(pistol, saw);
  EXPECT_TRUE(saw->isItNewItem());
  EXPECT_EQ(grid->items, std::vector<Item*>{pistol});
  // The evicted saw is in the saved row as well, so the record agrees with the scene.
  ASSERT_EQ(record().newItems.size(), 1u);
  EXPECT_EQ(record().newItems[0].itemID, ItemID::saw);
}

TEST_F(GridTest, AnItemThatFitsNowhereGoesBackToTheRow) {
  Item* saw = Place(ItemID::saw, 2, 1);
  ASSERT_NE(saw, nullptr);
  // Dropped on the locked border: no placement, and a forced drop cannot unlock.
  Drop(saw, 0, 0);
  // The saw doesn't return to (2, 1): lifting it has given up its old place, and both the grid and
  // its saved data end up empty.
  EXPECT_TRUE(saw->isItNewItem());
  EXPECT_TRUE(grid->items.empty());
  EXPECT_TRUE(record().gridDatas.empty());
}

TEST_F(GridTest, SpaceItemsOpenLockedCellsAndVanish) {
  Item* space = Offer(ItemID::space_2_1);
  Drop(space, 2, 3);
  // Only the two covered cells open; the neighbour at (3, 3) stays locked.
  EXPECT_FALSE(grid->GetGridCellByAdress(1, 3)->isBlocked);
  EXPECT_FALSE(grid->GetGridCellByAdress(2, 3)->isBlocked);
  EXPECT_TRUE(grid->GetGridCellByAdress(3, 3)->isBlocked);
  EXPECT_TRUE(space->gameObject().destroyMarked());

  Item* overOpen = Offer(ItemID::space_1_1);
  Drop(overOpen, 2, 2);
  // Over an open cell there is nothing to unlock, so the space item is kept in the row instead of
  // being used up.
  EXPECT_TRUE(overOpen->isItNewItem());
  EXPECT_FALSE(overOpen->gameObject().destroyMarked());
}

// Free space here means locked cells that can still be opened. The grid holds no items throughout,
// yet the answer turns false once each cell is unlocked.
TEST_F(GridTest, OpeningTheLastLockedCellLeavesNoFreeSpace) {
  EXPECT_TRUE(grid->CheckIfGridHasFreeSpace());
  for (GridCell* c : grid->gridCells) c->SetBlock(false);
  EXPECT_FALSE(grid->CheckIfGridHasFreeSpace());
}

TEST_F(GridTest, WeaponsFireLowestLevelFirstThenByGunKind) {
  grid->GetGridCellByAdress(1, 3)->SetBlock(false);  // room for the uzi's upper cell
  // Placed first but at level 2, the uzi must still come last. The other two are both level 0, so
  // their kind decides, and the glock precedes the machinegun although it was placed after it.
  Place(ItemID::uzi, 1, 3, 2);
  Place(ItemID::machinegun, 3, 2);
  Place(ItemID::glock, 5, 1);
  std::vector<ItemID> order;
  for (const Item* w : grid->GetWeaponsOrder()) order.push_back(w->itemData->itemID);
  EXPECT_EQ(order, (std::vector<ItemID>{ItemID::glock, ItemID::machinegun, ItemID::uzi}));
}

// The clip at (1, 1) and the saw at (2, 2) each share an edge with the pistol at (2, 1). The
// grenade and dagger touch each other but no weapon, so contact between upgrades doesn't pass the
// effect on.
TEST_F(GridTest, UpgradesWorkOnlyWhenTheyTouchAWeapon) {
  Item* pistol = Place(ItemID::glock, 2, 1);
  Item* left = Place(ItemID::clip, 1, 1);
  Item* above = Place(ItemID::saw, 2, 2);
  Item* far = Place(ItemID::granade, 4, 2);
  Item* besideFar = Place(ItemID::dagger, 5, 2);
  ASSERT_TRUE(pistol && left && above && far && besideFar);
  EXPECT_EQ(left->state(), ItemState::working);
  EXPECT_EQ(above->state(), ItemState::working);
  EXPECT_EQ(far->state(), ItemState::notWorking);
  EXPECT_EQ(besideFar->state(), ItemState::notWorking);
  // One arrow for each working upgrade, as each touches the pistol along a single cell edge.
  EXPECT_EQ(backpack.arrows->arrowCount(), 2);
  EXPECT_EQ(grid->GetNeighbourUpgradeItems(*pistol).size(), 2u);
}

// Arrows count cell contacts, not items: the uzi's cells (2, 2) and (2, 1) both border the drill,
// so one upgrade gives two arrows.
TEST_F(GridTest, ALongCommonEdgeShowsOneArrowPerTouchingCellPair) {
  Item* uzi = Place(ItemID::uzi, 2, 2);
  Item* drill = Place(ItemID::drill, 3, 2);
  ASSERT_TRUE(uzi && drill);
  EXPECT_EQ(drill->state(), ItemState::working);
  EXPECT_EQ(backpack.arrows->arrowCount(), 2);
}

TEST_F(GridTest, TheBattleStartsOnlyWithAWeaponAndNothingHeld) {
  Place(ItemID::saw, 2, 1);
  EXPECT_FALSE(grid->CanStartBattle());
  Item* pistol = Place(ItemID::glock, 3, 1);
  EXPECT_TRUE(grid->CanStartBattle());
  // The only weapon is now in the hand, so the battle is refused again.
  pistol->OnBeginDrag(af::Vec3(0.0f));
  EXPECT_FALSE(grid->CanStartBattle());
}

TEST_F(GridTest, DragFeedbackColoursTheFootprintAndTintsLockedCellsForSpaceItems) {
  Item* space = Offer(ItemID::space_2_1);
  space->OnBeginDrag(af::Vec3(0.0f));
  space->transform().SetPosition(space->PositionOnCell(*grid->GetGridCellByAdress(2, 3)));
  // Setting the position directly bypasses OnDrag, so the feedback has to be asked for by hand
  // after each move.
  grid->CheckPlaceForDraggedItemAtDrag(*space);
  for (const GridCell* c : grid->gridCells) {
    const bool footprint = c->adress.y == 3 && (c->adress.x == 1 || c->adress.x == 2);
    // Green wins over the locked tint: (1, 3) and (2, 3) are locked too, but as part of a valid
    // footprint they show green.
    const GridCell::Look want = footprint      ? GridCell::Look::Green
                                : c->isBlocked ? GridCell::Look::Space
                                               : GridCell::Look::Default;
    EXPECT_EQ(c->look(), want) << c->adress.x << "," << c->adress.y;
  }
  space->transform().SetPosition(space->PositionOnCell(*grid->GetGridCellByAdress(2, 2)));
  grid->CheckPlaceForDraggedItemAtDrag(*space);
  EXPECT_EQ(grid->GetGridCellByAdress(1, 2)->look(), GridCell::Look::Red);
  EXPECT_EQ(grid->GetGridCellByAdress(2, 2)->look(), GridCell::Look::Red);
  // Ending the drag must clear the red cells and the locked tint alike.
  space->OnEndDrag(true);
  for (const GridCell* c : grid->gridCells) EXPECT_EQ(c->look(), GridCell::Look::Default);
}

TEST_F(GridTest, MergeHintsShowOnEqualItemsWhileOneIsHeld) {
  Item* a = Place(ItemID::saw, 1, 1);
  Item* b = Place(ItemID::saw, 3, 1, 1);
  Item* held = Offer(ItemID::saw);
  Item* twin = Offer(ItemID::saw);
  held->OnBeginDrag(af::Vec3(0.0f));
  // Hints reach equal items both on the grid and in the row, but never the held item itself.
  EXPECT_TRUE(a->canMerge());
  EXPECT_FALSE(b->canMerge());  // another level
  EXPECT_TRUE(twin->canMerge());
  EXPECT_FALSE(held->canMerge());
  held->OnEndDrag(true);
  EXPECT_FALSE(a->canMerge());
  EXPECT_FALSE(twin->canMerge());
}

TEST_F(GridTest, ARestartFindsTheSameBackpack) {
  Offer(ItemID::space_2_1);
  Drop(offers->items.back(), 2, 3);
  Place(ItemID::shotgun, 3, 2, 1);
  Place(ItemID::saw, 2, 3);
  Place(ItemID::clip, 5, 1);
  // A copy, not a reference; otherwise the check after the restart would compare the record with
  // itself.
  const PDM saved = record();

  Restart();
  // Compared before InitGrid, to show that rebuilding the scene alone leaves the saved items
  // untouched.
  EXPECT_EQ(record().gridDatas, saved.gridDatas);
  InitGrid();
  std::vector<std::tuple<ItemID, int, int, int>> items;
  for (const Item* i : grid->items)
    items.emplace_back(i->itemData->itemID, i->adressGridCell->adress.x,
                       i->adressGridCell->adress.y, i->level);
  using T = std::tuple<ItemID, int, int, int>;
  // Saved in the order of their first cell from the bottom-left.
  EXPECT_EQ(items, (std::vector<T>{T{ItemID::clip, 5, 1, 0}, T{ItemID::shotgun, 3, 2, 1},
                                   T{ItemID::saw, 2, 3, 0}}));
  // Opened cells have to be restored as well, since the saw at (2, 3) stands on one of them.
  EXPECT_FALSE(grid->GetGridCellByAdress(1, 3)->isBlocked);
  EXPECT_EQ(At(1, 2), At(3, 2));  // the shotgun covers its whole footprint again
}

TEST_F(GridTest, RestoringKeepsTheFirstOfTwoOverlappingItemsAndDropsMissingKinds) {
  PDM& d = record();
  // The glock holds (2, 1), so the shotgun covering x = 1 to 3 is dropped. The saw is clear of
  // both and stays, kind 999 has no catalog entry, and the clip lies on the locked corner.
  d.gridDatas = {{ItemID::glock, 2, 1, 0},
                 {ItemID::shotgun, 3, 1, 0},
                 {ItemID::saw, 4, 2, 0},
                 {static_cast<ItemID>(999), 5, 2, 0},
                 {ItemID::clip, 0, 0, 0}};
  Restart();
  InitGrid();
  ASSERT_EQ(grid->items.size(), 2u);
  EXPECT_EQ(grid->items[0]->itemData->itemID, ItemID::glock);
  EXPECT_EQ(grid->items[1]->itemData->itemID, ItemID::saw);
  // Saving writes back only the two survivors, so the rejected entries leave the record for good.
  grid->SaveGridData();
  EXPECT_EQ(record().gridDatas.size(), 2u);
}

TEST_F(GridTest, EveryPlacementTheLessonsAskForIsLegalOnAFreshGrid) {
  // The first game: pistol on (1, 1), saw on (3, 2), then the saw moved to (2, 1).
  Item* pistol = Place(ItemID::glock, 1, 1);
  ASSERT_NE(pistol, nullptr) << "the pistol does not fit on (1, 1)";
  Item* saw = Place(ItemID::saw, 3, 2);
  ASSERT_NE(saw, nullptr) << "the saw does not fit on (3, 2)";
  // From (3, 2) the saw touches no cell of the pistol at (1, 1); on (2, 1) it shares an edge and
  // starts working.
  Drop(saw, 2, 1);
  EXPECT_EQ(At(2, 1), saw) << "the saw cannot move next to the pistol";
  EXPECT_EQ(saw->state(), ItemState::working);
  // After a failed attempt: a two-cell space item on (2, 3), then a second pistol merged.
  Drop(Offer(ItemID::space_2_1), 2, 3);
  EXPECT_FALSE(grid->GetGridCellByAdress(1, 3)->isBlocked) << "space_2_1 does not fit on (2, 3)";
  EXPECT_FALSE(grid->GetGridCellByAdress(2, 3)->isBlocked);
  Drop(Offer(ItemID::glock), 1, 1);
  EXPECT_EQ(At(1, 1), pistol);
  EXPECT_EQ(pistol->level, 1);
}

}  // namespace

namespace {

// This fixture leaves the grid uninitialised, so its test calls InitGrid itself.
class CardMenuGate : public af::test::BackpackFixture {};

TEST_F(CardMenuGate, TheCardMenuRefusesNewDragsAndCancelsTheOneHeld) {
  InitGrid();
  auto* menu = Make("Cards")->AddComponent<UI_CardMenu>();
  Item* held = Offer(ItemID::glock);
  Item* other = Offer(ItemID::saw);
  held->OnBeginDrag(af::Vec3(0.0f));
  ASSERT_TRUE(held->held());
  menu->menuOpened = true;
  // Setting the flag alone doesn't end the drag; the held item notices the menu on its next drag
  // call and goes back to the row.
  held->OnDrag(af::Vec3(10.0f, 10.0f, 0.0f));
  EXPECT_FALSE(held->held()) << "the drag ends as cancelled";
  EXPECT_TRUE(held->isItNewItem());
  EXPECT_TRUE(grid->items.empty());
  other->OnBeginDrag(af::Vec3(0.0f));
  EXPECT_FALSE(other->held());
  menu->menuOpened = false;
  // The refusal leaves no trace on the item: once the menu is closed the same call succeeds.
  other->OnBeginDrag(af::Vec3(0.0f));
  EXPECT_TRUE(other->held());
}

}  // namespace
