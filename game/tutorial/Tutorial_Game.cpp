/*
 * Runs the battle tutorials as coroutines and answers other code's questions about what the player
 * may do meanwhile. Init starts the first-game or the reroll lesson from the saved record, and
 * CheckTutorialUltimate starts the ultimate hint. A placement stage stores its item and cell with
 * Require, sets stage_num, shows its hint with ShowStage and waits; TryToPlaceItem accepts only
 * that placement and changes stage_num, which lets the routine go on. The static queries read
 * stage_num and rerollStageNum through the instance, so buttons must be refreshed after these
 * change.
 */
#include "game/tutorial/Tutorial_Game.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/backpack/GridController.h"
#include "game/backpack/Item.h"
#include "game/backpack/NewItemsManager.h"
#include "game/backpack/UI_Inventory.h"
#include "game/content/ItemData.h"
#include "game/content/PM.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainAnchor.h"
#include "game/flow/TimeController.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/tutorial/TutorialFinger.h"
#include "game/tutorial/Tutorial_Game_Object.h"
#include "game/tutorial/UI_Tutorial_Ultimate.h"

using DataManagement::DataManager;
using DataManagement::PDM;

namespace {

PDM& Record() {
  return DataManager<PDM>::Data();
}

const PM_Info* Catalog() {
  const PM* pm = PM::Instance();
  return pm ? pm->Data : nullptr;
}

// Start and reroll depend on the tutorial's locks but do not watch them, so the lessons call this
// after changing a stage that affects them. Managers that do not exist yet are skipped.
void RefreshButtons() {
  if (UI_Inventory* inventory = UI_Inventory::Instance()) {
    inventory->UpdateStartButton();
    inventory->UpdateRerollButton();
  }
  if (NewItemsManager* offers = NewItemsManager::Instance()) offers->UpdateRerollButton();
}

// Returns the first match in the offer row, or null. PlacedOf does the same for the grid; a stage
// chooses between them by where its item has to come from.
Item* OfferOf(ItemID id) {
  if (NewItemsManager* offers = NewItemsManager::Instance())
    for (Item* item : offers->items)
      if (item->itemData && item->itemData->itemID == id) return item;
  return nullptr;
}

Item* PlacedOf(ItemID id) {
  if (GridController* grid = GridController::Instance())
    for (Item* item : grid->items)
      if (item->itemData && item->itemData->itemID == id) return item;
  return nullptr;
}

// The finger leads the item's anchor cell onto `cell`, allowing for how a held item floats,
// and marks every cell the placement there takes.
void PointAt(TutorialFinger& finger, Item* item, GridCell* cell) {
  std::vector<af::Transform*> taken;
  const GridController* grid = GridController::Instance();
  // If any part is missing the list stays empty, and TutorialFinger::Point marks the cell alone.
  if (grid && item && item->itemData && cell)
    for (GridCell* c : grid->GetItemCellsGroupInGrid(*item->itemData, cell, item).cells)
      taken.push_back(&c->transform());
  finger.Point(item ? &item->transform() : nullptr, item ? item->axisTransform : nullptr,
               cell ? &cell->transform() : nullptr, Item::kFloatAboveFinger, Item::kGridScale,
               std::move(taken));
}

// Where an offer can go without a merge: for a space item the locked cells it opens,
// otherwise free cells. Lesson cells to keep (`avoid`) are taken only when nothing else fits.
GridCell* FreePlaceFor(const Item& offer, const std::vector<GridAdress>& avoid) {
  GridController* grid = GridController::Instance();
  if (!grid || !offer.itemData) return nullptr;
  GridCell* fallback = nullptr;
  for (GridCell* cell : grid->gridCells) {
    if (offer.itemData->isSpace && !cell->isBlocked) continue;
    const GridPlacement p = grid->GetItemCellsGroupInGrid(*offer.itemData, cell, nullptr);
    // A merge does not count as free space, even though the grid would accept it.
    if (!p.ok || p.mergeTarget) continue;
    const bool clash = std::any_of(p.cells.begin(), p.cells.end(), [&](const GridCell* c) {
      return std::find(avoid.begin(), avoid.end(), c->adress) != avoid.end();
    });
    if (!clash) return cell;
    // Remembers the first cell that fits but touches a kept one; the search goes on for a better
    // place, and this one is returned only at the end.
    if (!fallback) fallback = cell;
  }
  return fallback;
}

}  // namespace

void Tutorial_Game::Init() {
  PDM& d = Record();
  // tutorialGameShown is set only after the third placement, so a first game broken off earlier is
  // cleared and taught again from the start.
  if (d.level == 0 && !d.tutorialGameShown) {
    d.ClearLevel();
    firstGame_ = true;
    StartRoutine(GameTutorial());
  }
  // Not under a defeat that still stands (its screen comes back first).
  if (d.level == 0 && d.tryCount > 0 && !d.tutorialRerollShown && !GameManager::DefeatStands(d)) {
    // The lesson's reroll must be affordable however the attempt ended (a defeat has no
    // top-up of its own), or nothing could be done in it.
    if (const NewItemsManager* offers = NewItemsManager::Instance())
      d.coins = std::max(d.coins, offers->GetRerollCost());
    StartRoutine(RerollTutorial());
  }
}

// Both a gate and a signal. Outside a lesson any placement passes. During one, the item and cell
// must match Require; a match sets the stage to placed, which ends the routine's wait, so call
// this only for a drop that is really being made.
bool Tutorial_Game::TryToPlaceItem(ItemID itemID, const GridCell* gridCell) {
  if (!StageRuns()) return true;
  if (itemID != requiredItemID || !gridCell || !(gridCell->adress == requiredAdress)) return false;
  stage_num = TutorialStage::placed;
  return true;
}

namespace {
// Stage numbers above 0 are running lessons. They also serve as indexes, from 1, into the hints
// and fingers of a Tutorial_Game_Object, so renumbering the enum moves those too.
int Step(TutorialStage s) {
  return static_cast<int>(s);
}
// A missing tutorial reads as no stage, so the queries below need no null check of their own.
TutorialStage StageOf(const Tutorial_Game* t) {
  return t ? t->stage_num : TutorialStage::none;
}
RerollStage RerollStageOf(const Tutorial_Game* t) {
  return t ? t->rerollStageNum : RerollStage::none;
}
}  // namespace

bool Tutorial_Game::StageRuns() {
  return Step(StageOf(Instance())) > 0;
}

// Says whether an item may be picked up, where `fromRow` means from the offers. Without a tutorial
// everything may move.
bool Tutorial_Game::LetsMove(bool fromRow) {
  const Tutorial_Game* t = Instance();
  if (!t) return true;
  const PDM& d = Record();
  // Between two stages nothing moves, or the item just placed could be taken away before the next
  // stage is set.
  if (t->stage_num == TutorialStage::placed) return false;
  const bool firstAttempt = d.tryCount == 0 && d.level == 0;
  // Covers the time in the first attempt when the lock applies but no stage is set.
  if (t->LocksFirstGame() && t->stage_num == TutorialStage::none && firstAttempt) return false;
  // Here the only thing left to do is press reroll, so items stay where they are.
  if (t->rerollStageNum == RerollStage::reroll) return false;
  return !(OnlyOffersMove() && !fromRow);
}

// The same item can be wanted from the row in one stage and from the grid in the next, as the saw
// is, so its origin has to match as well.
bool Tutorial_Game::IsRequiredItem(ItemID id, bool fromRow) {
  const Tutorial_Game* t = Instance();
  return t && id == t->requiredItemID && fromRow == t->requiredItemIsNew;
}

// Null outside a stage. The pointer leads into the tutorial object and its value changes with the
// next Require, so read it at once rather than keep it.
const GridAdress* Tutorial_Game::RequiredCell() {
  return StageRuns() ? &Instance()->requiredAdress : nullptr;
}

// While the row is being emptied, merges are off; in the placement lessons they are on only for
// the stage that teaches them.
bool Tutorial_Game::AllowsMerge() {
  if (OnlyOffersMove()) return false;
  return !StageRuns() || StageOf(Instance()) == TutorialStage::mergePistols;
}

bool Tutorial_Game::ShowsMergeHints() {
  return Step(StageOf(Instance())) <= 0;
}

bool Tutorial_Game::MovesAPlacedItem() {
  return StageOf(Instance()) == TutorialStage::sawBesidePistol;
}

bool Tutorial_Game::OnlyOffersMove() {
  return RerollStageOf(Instance()) == RerollStage::emptyRow;
}

bool Tutorial_Game::LocksReroll() {
  return OnlyOffersMove();
}

// Locked during any placement stage, the short pause after a placement and the whole reroll
// lesson.
bool Tutorial_Game::LocksStart() {
  return StageOf(Instance()) != TutorialStage::none || RerollLessonRuns();
}

bool Tutorial_Game::RerollLessonRuns() {
  return RerollStageOf(Instance()) != RerollStage::none;
}

// Moves to the next stage by its number, so the order of RerollStage matters. Outside the lesson
// it does nothing.
void Tutorial_Game::OnReroll() {
  if (rerollStageNum != RerollStage::none)
    rerollStageNum = static_cast<RerollStage>(static_cast<int>(rerollStageNum) + 1);
}

// First switches off the fingers of both sets, so two are never left showing, then lights the one
// for stage_num unless hiding was asked for.
void Tutorial_Game::HideTutorials(bool hide) {
  for (Tutorial_Game_Object* set : {_tutorial_Game_Object, _tutorial_2_Game_Object}) {
    if (!set) continue;
    for (int s = 1; s <= set->stages; ++s)
      if (TutorialFinger* f = set->Finger(s)) f->gameObject().SetActive(false);
  }
  if (hide || !current_) return;
  if (TutorialFinger* f = current_->Finger(Step(stage_num))) f->gameObject().SetActive(true);
}

// The row finger has priority, since it is shown while no placement stage has one. A finger that
// is set but not active counts as none.
const TutorialFinger* Tutorial_Game::shownFinger() const {
  const TutorialFinger* f = rowFinger_ ? rowFinger_
                            : current_ ? current_->Finger(Step(stage_num))
                                       : nullptr;
  return f && f->gameObject().activeInHierarchy() ? f : nullptr;
}

const TutorialTapFinger* Tutorial_Game::tapFinger() const {
  return finger_ && finger_->activeInHierarchy() ? finger_->GetComponent<TutorialTapFinger>()
                                                 : nullptr;
}

void Tutorial_Game::Require(ItemID id, bool fromRow, GridAdress at) {
  requiredItemID = id;
  requiredItemIsNew = fromRow;
  requiredAdress = at;
}

// Switches on one hint and one finger, then aims the finger. HideTutorials picks the finger by
// stage_num and not by `shown`, so callers set stage_num before this. A stage of 0 or less hides
// everything.
void Tutorial_Game::ShowStage(Tutorial_Game_Object* set, TutorialStage shown) {
  if (!set) return;
  const int stage = Step(shown);
  for (int s = 1; s <= set->stages; ++s)
    if (af::GameObject* hint = set->Item(s)) hint->SetActive(s == stage);
  HideTutorials(stage <= 0);
  if (TutorialFinger* f = set->Finger(stage)) {
    // The finger starts from the offer row or from the grid, as the current requirement says; an
    // item or cell that is not found is passed on as null.
    Item* item = requiredItemIsNew ? OfferOf(requiredItemID) : PlacedOf(requiredItemID);
    GridController* grid = GridController::Instance();
    GridCell* cell = grid ? grid->GetGridCellByAdress(requiredAdress) : nullptr;
    PointAt(*f, item, cell);
  }
}

void Tutorial_Game::ShowSettingsButton(bool show) {
  if (!SettingButtonCG) return;
  // All three are needed: with alpha 0 alone, the invisible button would still catch taps.
  SettingButtonCG->alpha = show ? 1.0f : 0.0f;
  SettingButtonCG->interactable = show;
  SettingButtonCG->blocksRaycasts = show;
}

// Replaces any earlier tapping finger, so there is at most one. Without a button the finger is
// still made but is not positioned.
void Tutorial_Game::MakeFinger(const char* templateName, const af::Button* button) {
  DropFinger();
  finger_ = af::Instantiate(templateName, UI_Tutorial_Finger_Parent);
  TutorialTapFinger* tap = finger_ ? finger_->GetComponent<TutorialTapFinger>() : nullptr;
  if (!tap || !button) return;
  tap->button = &af::RectTransform::Of(button->gameObject());
  // The fingertip just above the button's top edge.
  const af::Rect r = tap->button->canvasRect();
  // For a button whose top edge is at y = 180 the hand goes to 190. It has to be there before
  // TutorialTapFinger::Start copies the position as the base of its bobbing.
  if (tap->hand) tap->hand->anchoredPosition = {r.center().x, r.max().y + 10.0f};
}

void Tutorial_Game::DropFinger() {
  if (finger_) af::Destroy(finger_);
  // Cleared so that tapFinger and the next DropFinger do not touch a destroyed object.
  finger_ = nullptr;
}

// Decides whether the player can still empty the row. A merge does not count, since AllowsMerge
// refuses it in that stage; if it counted, the lesson would wait for a move that is not allowed.
bool Tutorial_Game::AnOfferFits() {
  const NewItemsManager* offers = NewItemsManager::Instance();
  const GridController* grid = GridController::Instance();
  if (!offers || !grid) return false;
  for (const Item* item : offers->items) {
    if (!item->itemData) continue;
    if (item->itemData->isSpace) {
      if (offers->IfSpaceItemFitIntoTheGrid(*item->itemData)) return true;
      continue;
    }
    for (GridCell* cell : grid->gridCells) {
      const GridPlacement p = grid->GetItemCellsGroupInGrid(*item->itemData, cell, nullptr);
      if (p.ok && !p.mergeTarget) return true;
    }
  }
  return false;
}

// Called every frame while the row is being emptied, so the finger moves on as soon as an offer is
// placed. It points at the first offer that has a place and hides when there is none or when an
// item is being dragged.
void Tutorial_Game::AimRowFinger() {
  Tutorial_Game_Object* set = _tutorial_2_Game_Object;
  TutorialFinger* f = set ? set->Row_Finger : nullptr;
  if (!f) return;
  const GridController* grid = GridController::Instance();
  const NewItemsManager* offers = NewItemsManager::Instance();
  Item* item = nullptr;
  GridCell* cell = nullptr;
  if (grid && offers && !grid->draggingItem)
    for (Item* offer : offers->items)
      // Kept free for the lesson's space item, if anything else fits.
      if ((cell = FreePlaceFor(*offer, {{1, 3}, {2, 3}}))) {
        item = offer;
        break;
      }
  f->gameObject().SetActive(item != nullptr);
  // Tells shownFinger that the row finger is the current one.
  rowFinger_ = item ? f : nullptr;
  if (item) PointAt(*f, item, cell);
}

// Finds the locked cell nearest to `preferred` where the space item can be anchored. Distances are
// compared squared: from (2, 3), cell (1, 3) scores 1 and (3, 1) scores 5, so the first wins. On a
// tie the earlier cell stays. `out` is written only when the result is true.
bool Tutorial_Game::SpaceAnchor(ItemID id, GridAdress preferred, GridAdress& out) {
  const GridController* grid = GridController::Instance();
  const PM_Info* c = Catalog();
  const ItemData* data = c ? c->GetItemData(id) : nullptr;
  if (!grid || !data) return false;
  bool found = false;
  int best = 0;
  for (GridCell* cell : grid->gridCells) {
    if (!cell->isBlocked || !grid->GetItemCellsGroupInGrid(*data, cell, nullptr).ok) continue;
    const int dx = cell->adress.x - preferred.x, dy = cell->adress.y - preferred.y;
    const int d = dx * dx + dy * dy;
    if (!found || d < best) {
      found = true;
      best = d;
      out = cell->adress;
    }
  }
  return found;
}

// Polled by the waits of the reroll lesson, so that a stage the player has made impossible ends
// instead of locking the game.
bool Tutorial_Game::StageCanBeMet() const {
  const GridController* grid = GridController::Instance();
  // While an item is in the hand the grid and the row are in between states, so the verdict waits
  // until it is dropped.
  if (!grid || grid->draggingItem) return true;
  const Item* offer = OfferOf(requiredItemID);
  GridCell* cell = grid->GetGridCellByAdress(requiredAdress);
  if (!offer || !offer->itemData || !cell) return false;
  const GridPlacement p = grid->GetItemCellsGroupInGrid(*offer->itemData, cell, offer);
  // The space item opens locked cells; the pistol merges into the one placed there.
  return p.ok && (offer->itemData->isSpace ? cell->isBlocked : p.mergeTarget != nullptr);
}

namespace {
Tutorial_Game_Object* MakeSet(const af::TemplateRef& ref, af::Transform* parent) {
  if (ref.empty()) return nullptr;
  af::GameObject* go = af::Instantiate(ref.name, parent);
  return go ? go->GetComponent<Tutorial_Game_Object>() : nullptr;
}
}  // namespace

// Teaches three moves: pistol from the row, saw from the row, then the same saw moved inside the
// grid. TryToPlaceItem ends each wait by changing stage_num.
af::Routine Tutorial_Game::GameTutorial() {
  ShowSettingsButton(false);
  const PM_Info* c = Catalog();
  // Set before the first wait, so the rules already hold in the frame when the offers appear.
  Require(ItemID::glock, true, {1, 1});
  stage_num = TutorialStage::pistolIntoBackpack;
  if (c && !_tutorial_Game_Object)
    _tutorial_Game_Object = MakeSet(c->tutorial_Game_Object(), UI_Tutorial_Finger_Parent);
  current_ = _tutorial_Game_Object;
  // The offers are made after this starts: point once they are there.
  co_await af::NextFrame();
  ShowStage(current_, TutorialStage::pistolIntoBackpack);
  co_await af::WaitWhile([this] { return stage_num == TutorialStage::pistolIntoBackpack; });
  // The stage is now placed, so nothing can be moved during the half second that follows.
  ShowStage(current_, TutorialStage::none);
  co_await af::WaitSeconds(0.5f);

  Require(ItemID::saw, true, {3, 2});
  stage_num = TutorialStage::sawIntoBackpack;
  ShowStage(current_, TutorialStage::sawIntoBackpack);
  co_await af::WaitWhile([this] { return stage_num == TutorialStage::sawIntoBackpack; });
  ShowStage(current_, TutorialStage::none);
  co_await af::WaitSeconds(0.5f);

  // False because the saw is now in the grid: it has to go from (3, 2) to (2, 1).
  Require(ItemID::saw, false, {2, 1});
  stage_num = TutorialStage::sawBesidePistol;
  ShowStage(current_, TutorialStage::sawBesidePistol);
  co_await af::WaitWhile([this] { return stage_num == TutorialStage::sawBesidePistol; });
  ShowStage(current_, TutorialStage::none);

  // From here on the lesson counts as done, even if the game is closed before start is pressed.
  Record().tutorialGameShown = true;
  // Releases LocksStart, so it has to come before the buttons are refreshed.
  stage_num = TutorialStage::none;
  current_ = nullptr;
  RefreshButtons();
  const UI_Inventory* inventory = UI_Inventory::Instance();
  MakeFinger(UI_TutorialFinger, inventory ? inventory->StartButton : nullptr);
  // Ends when start is pressed, or when there is no GameManager to wait for.
  co_await af::WaitWhile([] {
    const GameManager* gm = GameManager::Instance();
    return gm && !gm->startButtonPressed;
  });
  DropFinger();
  ShowSettingsButton(true);
}

// Runs in three parts: empty the row, press reroll, then use the new offers to open cells and
// merge. rerollStageNum guides the first two, stage_num the last.
af::Routine Tutorial_Game::RerollTutorial() {
  ShowSettingsButton(false);
  rerollStageNum = RerollStage::emptyRow;
  // The offers are made after this starts.
  co_await af::NextFrame();
  // The stage has just locked reroll and start, and the buttons have to show it.
  RefreshButtons();
  const PM_Info* c = Catalog();
  if (c && !_tutorial_2_Game_Object)
    _tutorial_2_Game_Object = MakeSet(c->tutorial_2_Game_Object(), UI_Tutorial_Finger_Parent);
  current_ = _tutorial_2_Game_Object;
  // First the row is emptied into the grid, a finger showing where each offer fits.
  if (current_ && current_->Row_Item) current_->Row_Item->SetActive(true);
  for (;;) {
    const NewItemsManager* offers = NewItemsManager::Instance();
    // Besides an empty row, a full grid ends this part, or the player could be stuck with offers
    // that go nowhere. Checked again each frame, because every placement changes what fits.
    if (!offers || offers->items.empty() || !AnOfferFits()) break;
    AimRowFinger();
    co_await af::NextFrame();
  }
  if (current_ && current_->Row_Item) current_->Row_Item->SetActive(false);
  if (current_ && current_->Row_Finger) current_->Row_Finger->gameObject().SetActive(false);
  rowFinger_ = nullptr;

  // Leaving emptyRow unlocks reroll, while moves are now refused by LetsMove.
  rerollStageNum = RerollStage::reroll;
  RefreshButtons();
  const UI_Inventory* inventory = UI_Inventory::Instance();
  MakeFinger(UI_TutorialFinger_Reroll, inventory ? inventory->RerollButton : nullptr);
  co_await af::WaitWhile([] { return Record().rerollNum == 1; });
  rerollStageNum = RerollStage::none;
  // Saved as soon as the reroll is made, so quitting during the stages below does not bring the
  // whole lesson back.
  Record().tutorialRerollShown = true;
  DropFinger();

  // A stage whose item is not offered (used before a restart) is passed over; the space item
  // goes elsewhere when its cells are open already, and a stage that can no longer be met
  // ends.
  GridAdress spaceAt;
  // The order matters: spaceAt has a meaning only once SpaceAnchor has returned true.
  if (OfferOf(ItemID::space_2_1) && SpaceAnchor(ItemID::space_2_1, {2, 3}, spaceAt)) {
    Require(ItemID::space_2_1, true, spaceAt);
    stage_num = TutorialStage::spaceOpensCells;
    RefreshButtons();
    ShowStage(current_, TutorialStage::spaceOpensCells);
    co_await af::WaitWhile(
        [this] { return stage_num == TutorialStage::spaceOpensCells && StageCanBeMet(); });
    ShowStage(current_, TutorialStage::none);
    // The pause belongs to a successful placement; a stage that could not be met is left without
    // delay.
    if (stage_num == TutorialStage::placed) co_await af::WaitSeconds(0.5f);
  }
  const Item* pistol = PlacedOf(ItemID::glock);
  const Item* offer = OfferOf(ItemID::glock);
  // The levels must be equal for this lesson to start. The target is the anchor cell of the placed
  // pistol, and StageCanBeMet then also demands a merge there.
  if (pistol && offer && pistol->adressGridCell && pistol->level == offer->level) {
    Require(ItemID::glock, true, pistol->adressGridCell->adress);
    stage_num = TutorialStage::mergePistols;
    RefreshButtons();
    ShowStage(current_, TutorialStage::mergePistols);
    co_await af::WaitWhile(
        [this] { return stage_num == TutorialStage::mergePistols && StageCanBeMet(); });
    ShowStage(current_, TutorialStage::none);
  }
  // The stage may still be placed, or unfinished, at this point. Left so, LocksStart would keep
  // the start button locked, and in the placed state LetsMove would refuse every move.
  stage_num = TutorialStage::none;
  current_ = nullptr;
  Record().tutorialRerollShown = true;
  RefreshButtons();
  ShowSettingsButton(true);
}

// Starts the hint only if it has not been shown and the first ultimate has a button ready. The
// empty check must come before front().
void Tutorial_Game::CheckTutorialUltimate() {
  const PDM& d = Record();
  if (d.tutorialUltimateShown || d.ultimateDatas.empty() ||
      d.ultimateDatas.front().readyButtonsCount <= 0)
    return;
  StartRoutine(UltimateTutorial());
}

af::Routine Tutorial_Game::UltimateTutorial() {
  // Waits for the anchor to come down to y = -5 or lower; with no anchor it goes on at once.
  co_await af::WaitWhile([] {
    const MainAnchor* anchor = MainAnchor::Instance();
    return anchor && anchor->transform().position().y > -5.0f;
  });
  // Checked again because the flag may have changed during the wait, for instance through a second
  // routine started by another call.
  if (Record().tutorialUltimateShown) co_return;
  if (UI_Tutorial_Ultimate* hint = UI_Tutorial_Ultimate::Instance()) hint->Show();
  if (TimeController* tc = TimeController::Instance()) tc->PauseTutorial(true);
  // The flag is not set in this routine; the pause lasts until other code sets it.
  co_await af::WaitWhile([] { return !Record().tutorialUltimateShown; });
  if (UI_Tutorial_Ultimate* hint = UI_Tutorial_Ultimate::Instance()) hint->Hide();
  // Must pair with the pause above. The instances are fetched again because they may have changed
  // during the wait.
  if (TimeController* tc = TimeController::Instance()) tc->PauseTutorial(false);
}
