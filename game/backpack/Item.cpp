/*
 * Carries one backpack item through its life: drawing, dragging, dropping, merging, selling and
 * the flight to a weapon. A drag runs through OnBeginDrag, OnDrag and OnEndDrag, with held_ as the
 * gate between them. The drop tries the nearest cell, then an offer under the item, then forcing a
 * place, and otherwise the item goes back to the offers; FinishDrop then saves both sides whatever
 * the outcome. Glides and flights are routines, and starting one stops the item's others, so the
 * latest order wins.
 */
#include "game/backpack/Item.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Art.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/time/Clock.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WorldPoint.h"
#include "game/backpack/GridController.h"
#include "game/backpack/ItemCell.h"
#include "game/backpack/ItemObject.h"
#include "game/backpack/NewItemsManager.h"
#include "game/backpack/UI_Inventory.h"
#include "game/combat/UI_Weapon.h"
#include "game/common/Tools.h"
#include "game/content/ContentSprites.h"
#include "game/content/ItemData.h"
#include "game/content/PM.h"
#include "game/currencies/UI_CoinManager.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/FX_InfoText.h"
#include "game/flow/GameManager.h"
#include "game/progression/UI_CardMenu.h"
#include "game/tutorial/Tutorial_Game.h"
#include "game/ultimates/UI_UltimateManager.h"
#include "game/ultimates/UltimateParticle.h"
#include "game/world/LevelDataManager.h"

namespace {

// Null while there is no PM or it holds no data, so each caller tests the result.
const PM_Info* Catalog() {
  const PM* pm = PM::Instance();
  return pm ? pm->Data : nullptr;
}

void ShowInfoText(af::Vec3 at, const std::string& text, FX_InfoTextType type) {
  const PM_Info* c = Catalog();
  if (!c) return;
  af::GameObject* go = af::Instantiate(c->fx_InfoText().name, nullptr, at);
  if (FX_InfoText* fx = go ? go->GetComponent<FX_InfoText>() : nullptr)
    fx->SetInfo({at.x, at.y}, text, type);
}

void Spawn(const af::TemplateRef& ref, af::Vec3 at) {
  if (!ref.empty() && ref.Resolve()) af::Instantiate(ref.name, nullptr, at);
}

}  // namespace

// Rebuilds the look from nothing, which lets LevelUp call it again on a live item. Null data
// leaves the item as it was.
void Item::DrawItem(const ItemData* data, int newLevel, bool pasteLucky) {
  if (!data) return;
  itemData = data;
  level = newLevel;
  for (af::Transform* t : {CellsTransform, ImageParent}) {
    if (!t) continue;
    // A copy of the list, because destroying a child can change the list being walked.
    const auto children = t->gameObject().children();
    for (af::GameObject* c : children) af::DestroyImmediate(c);
  }
  itemCells.clear();
  itemObject = nullptr;

  const PM_Info* c = Catalog();
  const float s = c ? c->cellSize() : 0.8f;
  if (ImageParent && !data->ItemObject.empty()) {
    af::GameObject* go = af::Instantiate(data->ItemObject.name, ImageParent);
    if (go) {
      go->transform().localPosition = af::Vec3(0.0f);
      itemObject = go->GetComponent<ItemObject>();
    }
  }
  if (itemObject) {
    itemObject->Init(this, ContentSprite(data->iconSprites, level, 100.0f, 0.75f), level,
                     IsItMaxLevel());
  }

  const int w = data->shape.columns(), h = data->shape.rows();
  if (CellsTransform && c && !c->itemCellPrefab().empty()) {
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) {
        if (!data->shape(i, j)) continue;
        af::GameObject* go = af::Instantiate(c->itemCellPrefab().name, CellsTransform);
        if (!go) continue;
        // Centres the shape on its parent with row 0 on top. For w = 3, h = 2 and s = 0.8, cell
        // (0, 0) lands at (-0.8, 0.4) and cell (2, 1) at (0.8, -0.4).
        go->transform().localPosition =
            af::Vec3((i - (w - 1) * 0.5f) * s, (h - j - 1 - (h - 1) * 0.5f) * s, 0.0f);
        if (ItemCell* cell = go->GetComponent<ItemCell>()) {
          cell->item = this;
          cell->adress = {i, j};
          itemCells.push_back(cell);
        }
      }
  }
  // The axis sits on the top right cell of the bounding box, (0.8, 0.4) for the 3 by 2 shape
  // above, whether or not the shape fills that cell. PositionOnCell lines this point up with the
  // anchor cell.
  if (axisTransform && CellsTransform)
    axisTransform->localPosition =
        CellsTransform->localPosition + af::Vec3((w - 1) * 0.5f * s, (h - 1) * 0.5f * s, 0.0f);

  // The text waits for onJustPasted, which SetLocalPosition or its routine raises on arrival and
  // then clears, so it shows once and where the item lands.
  if (pasteLucky && (level > 0 || data->isSpace)) {
    onJustPasted.AddListener([this] {
      ShowInfoText(transform().position() + af::Vec3(0.0f, 0.5f, 0.0f), "", FX_InfoTextType::lucky);
    });
  }
}

// A space item counts as full from level 0, so LevelUp leaves it alone. For the rest the item's
// own level data decides if there is any, else the catalogue's common limit, or 0 without a
// catalogue.
bool Item::IsItMaxLevel() const {
  if (!itemData) return false;
  if (itemData->isSpace) return level >= 0;
  if (const LevelDataManager* ldm = LevelDataManager::Instance())
    if (ldm->GetItemLevelInfo(itemData->itemID)) return level >= ldm->GetItemMaxLevel(*itemData);
  const PM_Info* c = Catalog();
  return level >= (c ? c->itemMaxLevel() : 0);
}

void Item::LevelUp() {
  if (!itemData || IsItMaxLevel()) return;
  level += 1;
  const PM_Info* c = Catalog();
  UI_UltimateManager* ultimates = UI_UltimateManager::Instance();
  // The level has already been raised here, so the step from 2 to 3 is the first that can earn an
  // ultimate. AddUltimate has the last word on whether the particle and sound play.
  if (level >= 3 && ultimates && ultimates->AddUltimate(itemData->itemID, level)) {
    if (c && !c->ultimateParticle().empty())
      if (af::GameObject* go =
              af::Instantiate(c->ultimateParticle().name, nullptr, transform().position()))
        if (auto* icon = go->GetComponent<UltimateParticle>()) icon->Init(*itemData);
    if (IsItMaxLevel()) ShowInfoText(transform().position(), "", FX_InfoTextType::wow);
    AudioManager::PlayClip(AudioType::pop, 0.9f + 0.1f * static_cast<float>(level));
  }
  if (c) Spawn(c->fx_wow(), transform().position());
  // The sprite depends on the level, so the item is redrawn; false keeps the lucky text for pasted
  // items.
  DrawItem(itemData, level, false);
}

void Item::SetCanMergeAnim(bool on) {
  if (itemData && itemData->isSpace) return;
  if (!Tutorial_Game::ShowsMergeHints()) return;
  canMerge_ = on;
  if (itemObject) itemObject->SetGlow(on);
}

void Item::CheckIfGreen() {
  if (!itemData || itemData->isWeapon) return;
  GridController* grid = GridController::Instance();
  // The arrows argument is left at its default, so this test also adds an arrow for each touching
  // cell pair.
  const bool touching = grid && !grid->GetNeighbourWeaponItems(*this).empty();
  state_ = touching ? ItemState::working : ItemState::notWorking;
  if (itemObject) itemObject->SwitchState(state_);
}

bool Item::isItNewItem() const {
  return NewItemsManager::isItNewItem(this);
}

// ---- dragging ----------------------------------------------------------------------------

void Item::OnBeginDrag(const af::Vec3& /*position*/) {
  GridController* grid = GridController::Instance();
  const GameManager* gm = GameManager::Instance();
  // Each return from here down to SetHeld leaves held_ unset, and the OnDrag and OnEndDrag calls
  // that follow then do nothing.
  if (!grid || !itemData) return;
  if (gm && gm->battleStarted) return;
  if (grid->draggingItem && grid->draggingItem.get() != this) return;
  if (const UI_CardMenu* cards = UI_CardMenu::Instance(); cards && cards->menuOpened) return;

  const bool lesson = Tutorial_Game::StageRuns();
  if (lesson) {
    if (!Tutorial_Game::IsRequiredItem(itemData->itemID, isItNewItem())) {
      grid->draggingItem = nullptr;
      return;
    }
    // Kept so that PlaceOrPutBack can return the item to this cell when it misses the lesson's
    // target.
    startGridCell = adressGridCell;
  }
  if (!Tutorial_Game::LetsMove(isItNewItem())) return;
  if (lesson) Tutorial_Game::Instance()->HideTutorials(true);

  grid->draggingItem = this;
  StopAllRoutines();
  // A placed item gives up its cells and its entry in the grid's list while it is in the hand, so
  // it cannot stand in its own way. PlaceOnCells enters it again.
  if (!isItNewItem()) {
    grid->ClearCells(this);
    grid->RemoveItem(this);
  }
  if (!itemData->isWeapon && !itemData->isSpace && itemObject)
    itemObject->SwitchState(state_ = ItemState::normal);
  SetHeld(true);
  // ReturnItem sends a refused offer back to this point.
  startPosition = transform().position();
  draggingFloat = 0.0f;
  AudioManager::PlayClip(AudioType::click1);

  // Marks what the held item could merge with, on the grid and among the offers. LetGo makes the
  // same two calls with null to end that.
  grid->CheckMergableItems(this);
  grid->CheckGreenUpgradeItems();
  if (NewItemsManager* nim = NewItemsManager::Instance()) nim->CheckMergableItems(this);
  if (UI_Inventory* inv = UI_Inventory::Instance()) inv->ShowInfo(itemData, level);
}

void Item::OnDrag(const af::Vec3& position) {
  if (!held_) return;
  if (const UI_CardMenu* cards = UI_CardMenu::Instance(); cards && cards->menuOpened) {
    // A menu opening in mid-drag cancels it: no drop is tried and the item goes straight to
    // ReturnItem.
    OnEndDrag(true);
    return;
  }
  const GameManager* gm = GameManager::Instance();
  if (gm && gm->battleStarted) return;
  lastPointer_ = position;
  // Tells Update that this frame's step is done, so the item does not take two.
  lastDragFrame_ = af::Time::frameCount();
  Follow();
}

void Item::Follow() {
  const af::Camera* cam = af::Camera::main();
  if (!cam) return;
  const af::Vec3 w = cam->ScreenToWorldPoint(lastPointer_);
  // The share of the remaining gap closed per step rises from 0 to 1 in 0.2 seconds. With a still
  // finger and steps of 0.05 seconds the shares are 0.25, 0.5, 0.75 and 1, leaving 0.75, 0.375,
  // 0.09 and 0 of the gap; from then on the item stays on its goal.
  draggingFloat = std::clamp(draggingFloat + af::Time::deltaTime() / 0.2f, 0.0f, 1.0f);
  const af::Vec3 cur = transform().position();
  const af::Vec3 goal(w.x, w.y + kFloatAboveFinger, cur.z);
  transform().SetPosition(cur + (goal - cur) * draggingFloat);
  // Over the grid a held item shows at the size it will have there.
  if (isItNewItem()) {
    // Grows from 1 to kGridScale along with the pull. A placed item already got that scale in
    // PlaceOnCells.
    const float s = 1.0f + (kGridScale - 1.0f) * draggingFloat;
    transform().localScale = af::Vec3(s);
  }
  if (GridController* grid = GridController::Instance())
    grid->CheckPlaceForDraggedItemAtDrag(*this);
}

void Item::Update() {
  // A resting finger still pulls the held item the rest of the way.
  if (held_ && lastDragFrame_ != af::Time::frameCount() && draggingFloat < 1.0f) Follow();
}

// The grid and the offer row hold plain pointers, so an item must leave both lists as it dies or
// they would dangle.
void Item::OnDestroy() {
  if (GridController* grid = GridController::Instance()) {
    grid->RemoveItem(this);
    if (grid->draggingItem.get() == this) grid->draggingItem = nullptr;
  }
  if (NewItemsManager* nim = NewItemsManager::Instance()) std::erase(nim->items, this);
}

// Shifts each renderer's order by the same amount instead of setting it, which keeps the item's
// own layers in their order. The early return matters: a second shift the same way would not be
// undone by one shift back.
void Item::SetHeld(bool on) {
  if (held_ == on) return;
  held_ = on;
  const int delta = on ? kHeldSortingOrder - ItemObject::kBaseSortingOrder
                       : ItemObject::kBaseSortingOrder - kHeldSortingOrder;
  for (af::Renderer* r : gameObject().GetComponentsInChildren<af::Renderer>(true))
    r->sortingOrder += delta;
  if (itemObject) itemObject->SetHeldLook(on);
}

void Item::PlaceOnCells(const std::vector<GridCell*>& cells, GridCell* anchor) {
  GridController* grid = GridController::Instance();
  for (GridCell* c : cells) c->item = this;
  if (isItNewItem())
    if (NewItemsManager* nim = NewItemsManager::Instance()) nim->RemoveNewItem(this);
  // The scale comes before PositionOnCell, which measures the axis offset in world space, and that
  // offset changes with the scale.
  transform().localScale = af::Vec3(kGridScale);
  SetPosition(PositionOnCell(*anchor));
  if (grid) grid->AddItem(this);
  adressGridCell = anchor;
}

// Finds where the item must stand for its axis to fall on the cell's centre. With the cell at (2,
// 1) and the axis (0.8, 0.4) away from the item, that is (1.2, 0.6); the item keeps its own z.
af::Vec3 Item::PositionOnCell(const GridCell& cell) const {
  const af::Vec3 target = cell.transform().position();
  if (!axisTransform) return target;
  const af::Vec3 offset = axisTransform->position() - transform().position();
  return af::Vec3(target.x - offset.x, target.y - offset.y, transform().position().z);
}

void Item::OnEndDrag(bool cancel) {
  if (!held_) return;
  // Clears held_ first, so a further OnEndDrag for the same drag, such as after the cancel in
  // OnDrag, returns at once.
  LetGo();
  GridController* grid = GridController::Instance();
  // The order is the priority: each way is tried only after the ones before it returned false.
  const bool dropped =
      !cancel && grid && itemData &&
      (DropOnNearestCell(*grid) || MergeIntoOfferBelow(*grid) || ForceOntoGrid(*grid));
  if (!dropped) ReturnItem();
  FinishDrop();
}

void Item::LetGo() {
  AudioManager::PlayClip(AudioType::click2);
  if (GridController* grid = GridController::Instance()) {
    grid->draggingItem = nullptr;
    grid->CheckMergableItems(nullptr);
  }
  if (NewItemsManager* nim = NewItemsManager::Instance()) nim->CheckMergableItems(nullptr);
  if (UI_Inventory* inv = UI_Inventory::Instance()) inv->HideInfo();
  SetHeld(false);
}

// Adds the lesson's rules to a placement test: merges may be barred, and a required cell must be
// the anchor itself, not just one of the covered cells.
bool Item::Takes(const GridPlacement& r) {
  if (!r.ok || !r.anchor) return false;
  if (r.mergeTarget && !Tutorial_Game::AllowsMerge()) return false;
  const GridAdress* cell = Tutorial_Game::RequiredCell();
  return !cell || r.anchor->adress == *cell;
}

GridPlacement Item::PlacementUnderFinger(const GridController& grid) {
  const af::Camera* cam = af::Camera::main();
  if (!cam || !itemData || !axisTransform) return {};
  const af::Vec3 finger = cam->ScreenToWorldPoint(lastPointer_);
  const GridCell* under = grid.CellAt(finger);
  if (!under) return {};
  // Among the placements that cover the finger's cell, the one nearest to where the item's
  // anchor would be if it were held at the finger rather than above it.
  const af::Vec3 grip = finger + (axisTransform->position() - transform().position());
  GridPlacement best;
  float bestDist = 0.0f;
  for (GridCell* c : grid.gridCells) {
    const std::vector<GridAdress> fp = GridController::Footprint(*itemData, c->adress);
    if (std::find(fp.begin(), fp.end(), under->adress) == fp.end()) continue;
    // DropItem only tests, so trying one anchor after another changes nothing on the grid.
    GridPlacement p = grid.DropItem(this, c);
    if (!Takes(p)) continue;
    const af::Vec3 q = c->transform().position();
    const float d = std::hypot(grip.x - q.x, grip.y - q.y);
    if (!best.ok || d < bestDist) {
      best = std::move(p);
      bestDist = d;
    }
  }
  return best;
}

bool Item::DropOnNearestCell(GridController& grid) {
  GridPlacement r = grid.DropItem(this, nullptr);
  // A held item floats above the finger: where the cell under the item cannot take it, one
  // let go with the finger on a cell that can lands there.
  if (!Takes(r))
    if (GridPlacement f = PlacementUnderFinger(grid); f.ok) r = std::move(f);
  // A placement that Takes refused can still get here with ok set. MergeOnto then checks that
  // merging is allowed, OpenCells checks the cell, and PlaceOrPutBack asks the tutorial.
  if (!r.ok || !r.anchor) {
    tutorial_helper_bool = false;
    return false;
  }
  if (r.mergeTarget)
    MergeOnto(r);
  else if (itemData->isSpace)
    OpenCells(r);
  else
    PlaceOrPutBack(grid, r);
  // True even when a branch has put the item back, since the item is dealt with and OnEndDrag must
  // not try the other ways.
  return true;
}

void Item::MergeOnto(const GridPlacement& r) {
  if (!Tutorial_Game::AllowsMerge()) {
    ReturnItem();
    return;
  }
  // The covered cells go to the item that stays, because this one is about to be destroyed.
  for (GridCell* c : r.cells) {
    c->item = r.mergeTarget;
    c->Highlight();
  }
  // Two items of level 1 become one of level 2: the target rises and the dragged one disappears.
  r.mergeTarget->LevelUp();
  LeaveForCell(*r.anchor);
}

void Item::OpenCells(const GridPlacement& r) {
  // A lesson's space item opens only the cells it asks for.
  const GridAdress* cell = Tutorial_Game::RequiredCell();
  if (cell && !(r.anchor->adress == *cell)) {
    SetPosition(startPosition);
    return;
  }
  // The space item is spent on the unlocking. It never enters the grid's item list; only the
  // opened cells remain.
  for (GridCell* c : r.cells) {
    c->SetBlock(false);
    c->Highlight();
  }
  AudioManager::PlayClip(AudioType::pop, 1.0f);
  LeaveForCell(*r.anchor);
}

// The shared end for an item that is used up on the grid by a merge or by opening cells. The
// tutorial hears of it while itemData and the anchor are still at hand.
void Item::LeaveForCell(GridCell& anchor) {
  if (Tutorial_Game::StageRuns())
    Tutorial_Game::Instance()->TryToPlaceItem(itemData->itemID, &anchor);
  if (NewItemsManager* nim = NewItemsManager::Instance()) nim->RemoveNewItem(this);
  adressGridCell = &anchor;
  tutorial_helper_bool = false;
  af::Destroy(&gameObject());
}

void Item::PlaceOrPutBack(GridController& grid, const GridPlacement& r) {
  Tutorial_Game* tutorial = Tutorial_Game::Instance();
  // The test for a running stage comes first, so outside a lesson the tutorial pointer is not used
  // and may be null.
  if (Tutorial_Game::StageRuns() && !tutorial->TryToPlaceItem(itemData->itemID, r.anchor)) {
    // An item the lesson moves within the grid goes back to its cell when it misses.
    if (Tutorial_Game::MovesAPlacedItem() && startGridCell) {
      // Tests the old cell afresh, as only a plain fit will do there; a merge would use the item
      // up.
      const GridPlacement back = grid.DropItem(this, startGridCell.get());
      if (back.ok && !back.mergeTarget) {
        PlaceOnCells(back.cells, back.anchor);
        return;
      }
    }
    ReturnItem();
    return;
  }
  PlaceOnCells(r.cells, r.anchor);
  tutorial_helper_bool = false;
}

// Looks for an offer whose area holds the item's own position, not the finger's. Both must share
// data and level, and the offer must have a level left to gain.
bool Item::MergeIntoOfferBelow(GridController& grid) {
  NewItemsManager* nim = NewItemsManager::Instance();
  if (Tutorial_Game::StageRuns() || !nim) return false;
  const af::Vec3 p = transform().position();
  for (Item* other : nim->items) {
    if (other == this || !other->itemObject || !other->itemObject->area) continue;
    if (!other->itemObject->area->OverlapPoint({p.x, p.y})) continue;
    // Only the first offer under the item counts.
    if (other->itemData != itemData || other->level != level || other->IsItMaxLevel()) return false;
    // The offer stays in the row one level higher. The dragged item may come from the row or from
    // the grid, so it is cleared from both before it goes.
    other->LevelUp();
    nim->RemoveNewItem(this);
    grid.ClearCells(this);
    grid.RemoveItem(this);
    af::Destroy(&gameObject());
    return true;
  }
  return false;
}

bool Item::ForceOntoGrid(GridController& grid) {
  // During a lesson the nearest cell must be the one it asks for.
  GridCell* at = nullptr;
  if (const GridAdress* cell = Tutorial_Game::RequiredCell())
    if (!(at = grid.FindNearestGridCell(*this)) || !(at->adress == *cell)) return false;
  // This moves other items off the footprint, so the fit has to be tested again below before the
  // cells are taken.
  if (!grid.ForceDropItemToGrid(this, &at)) return false;
  if (NewItemsManager* nim = NewItemsManager::Instance()) nim->RemoveNewItem(this);
  const GridPlacement again = grid.DropItem(this, at);
  if (!again.ok || again.mergeTarget || !again.anchor) return false;
  if (Tutorial_Game::StageRuns())
    Tutorial_Game::Instance()->TryToPlaceItem(itemData->itemID, again.anchor);
  PlaceOnCells(again.cells, again.anchor);
  return true;
}

// An offer glides back to where the drag began, at scale 1. An item from the grid was taken off it
// when the drag began, so it joins the offer row instead.
void Item::ReturnItem() {
  if (isItNewItem()) {
    transform().localScale = af::Vec3(1.0f);
    SetPosition(startPosition);
  } else if (NewItemsManager* nim = NewItemsManager::Instance()) {
    nim->AddItem(this);
  }
}

// Also runs after the item has been given to Destroy, so it works through the managers alone and
// touches no member of the item.
void Item::FinishDrop() {
  if (Tutorial_Game::StageRuns()) Tutorial_Game::Instance()->HideTutorials(false);
  GridController* grid = GridController::Instance();
  if (grid) grid->CheckGreenUpgradeItems();
  if (NewItemsManager* nim = NewItemsManager::Instance()) {
    nim->GreyItems();
    nim->SaveNewItems();
  }
  if (grid) {
    grid->GrayCells(false);
    // Comes last: the save raises onGridChanged, and by then the highlights are cleared and the
    // offers saved.
    grid->SaveGridData();
  }
}

// ---- moves and flights -------------------------------------------------------------------

void Item::SetPosition(const af::Vec3& world) {
  // An inactive item jumps to the place instead of gliding there in a routine.
  if (!gameObject().activeInHierarchy()) {
    transform().SetPosition(world);
    return;
  }
  StopAllRoutines();
  StartRoutine(MoveRoutine(world, false));
}

void Item::SetLocalPosition(const af::Vec3& local) {
  if (!gameObject().activeInHierarchy()) {
    transform().localPosition = local;
    // The jump skips the routine that would raise this on arrival, so it is raised here. Clearing
    // the listeners keeps a later move from repeating them.
    onJustPasted.Invoke();
    onJustPasted.RemoveAllListeners();
    return;
  }
  StopAllRoutines();
  StartRoutine(MoveRoutine(local, true));
}

af::Routine Item::MoveRoutine(af::Vec3 target, bool local) {
  float t = 0.0f;
  for (;;) {
    // As in Follow, each step covers a share t of what is left, not of the whole way, so the item
    // lands exactly when t reaches 1 after 0.2 seconds.
    t = std::clamp(t + af::Time::deltaTime() / 0.2f, 0.0f, 1.0f);
    if (local) {
      const af::Vec3 cur = transform().localPosition;
      transform().localPosition = cur + (target - cur) * t;
    } else {
      const af::Vec3 cur = transform().position();
      transform().SetPosition(cur + (target - cur) * t);
    }
    if (t >= 1.0f) break;
    co_await af::NextFrame();
  }
  // Leaves the item in its final place for a frame before the listeners run.
  co_await af::NextFrame();
  if (local) {
    onJustPasted.Invoke();
    onJustPasted.RemoveAllListeners();
  }
}

// Lets one upgrade serve several weapons: a copy flies to each weapon it touches and the original
// is destroyed. Touching three weapons gives three copies; touching none, it just disappears.
void Item::GoToWeapon() {
  if (!itemData || itemData->isWeapon || itemData->isSpace) return;
  GridController* grid = GridController::Instance();
  const PM_Info* c = Catalog();
  if (grid && c) {
    for (Item* weapon : grid->GetNeighbourWeaponItems(*this, false)) {
      af::GameObject* go =
          af::Instantiate(c->itemPrefab().name, transform().parent(), transform().position());
      Item* copy = go ? go->GetComponent<Item>() : nullptr;
      if (!copy) continue;
      go->transform().localScale = transform().localScale;
      // Drawn at the same level and without the lucky text, as the copy is not a new paste.
      copy->DrawItem(itemData, level, false);
      copy->GoToNewParent(&weapon->transform());
    }
  }
  af::Destroy(&gameObject());
}

bool Item::GoToNewParent(af::Transform* newParent) {
  if (inTheOrder || !newParent) return false;
  // Never reset here, so an item flies at most once and a second call gets false.
  inTheOrder = true;
  StopAllRoutines();
  if (newParent->gameObject().GetComponent<af::RectTransform>()) {
    // An interface target (a weapon slot): the item stays in the world and flies to where the
    // camera shows the slot.
    StartRoutine(FlyToRect(newParent));
  } else {
    // Under the new parent the local position is the distance still to fly, which FlyRoutine
    // brings down to zero.
    transform().SetParent(newParent, true);
    StartRoutine(FlyRoutine(itemData && itemData->isWeapon));
  }
  return true;
}

af::Routine Item::FlyToRect(af::Transform* target) {
  // The slot can be destroyed during the flight. The loop tests this reference each frame and
  // stops early if so, and onArrived is still raised for whoever waits on it.
  const af::Ref<af::GameObject> targetObject(&target->gameObject());
  const af::Vec3 startPos = transform().position();
  const af::Vec3 startScale = transform().localScale;
  // The item ends as large as the slot's picture.
  const af::Rect r = af::RectTransform::Of(target->gameObject()).canvasRect();
  // A slot 192 wide on the canvas comes to 1.38 in the world. An item 0.69 across its longer side
  // then ends at twice its starting scale.
  const float slotWorld = r.width * 13.8f / 1920.0f;
  float itemWorld = 1.0f;
  if (itemData && itemObject && itemObject->area)
    itemWorld = std::max(itemObject->area->size.x, itemObject->area->size.y) *
                std::abs(transform().lossyScale().x);
  // An item with almost no size keeps its scale, which avoids dividing by zero.
  const af::Vec3 endScale = startScale * (itemWorld > 1e-4f ? slotWorld / itemWorld : 1.0f);
  float t = 0.0f;
  for (;;) {
    t = std::clamp(t + 2.0f * af::Time::deltaTime(), 0.0f, 1.0f);
    if (!targetObject) break;
    // Worked out anew each frame, so the flight still ends on a slot that moves. The item keeps
    // its starting depth.
    const af::Vec3 goal = af::WorldPositionOf(*target, startPos.z);
    transform().SetPosition(startPos + (goal - startPos) * t);
    transform().localScale = startScale + (endScale - startScale) * t;
    if (t >= 1.0f) break;
    co_await af::NextFrame();
  }
  co_await af::NextFrame();
  // The slot shows its own picture before the item is destroyed, so there is no gap between the
  // two.
  if (targetObject)
    if (UI_Weapon* slot = targetObject->GetComponentInParent<UI_Weapon>()) slot->ShowWeaponImage();
  onArrived.Invoke(this);
  af::Destroy(&gameObject());
}

af::Routine Item::FlyRoutine(bool weapon) {
  const af::Vec3 startPos = transform().localPosition;
  const af::Vec3 startScale = transform().localScale;
  // A slot that is an interface rectangle measures in interface units.
  constexpr float kSlotScale = 260.94122f;
  float t = 0.0f;
  for (;;) {
    t = std::clamp(t + 2.0f * af::Time::deltaTime(), 0.0f, 1.0f);
    transform().localPosition = startPos * (1.0f - t);
    // Over half a second a weapon grows to the slot's scale, while an upgrade shrinks to half its
    // size as it reaches the weapon.
    transform().localScale = weapon ? startScale + (af::Vec3(kSlotScale) - startScale) * t
                                    : startScale * (1.0f - 0.5f * t);
    if (t >= 1.0f) break;
    co_await af::NextFrame();
  }
  co_await af::NextFrame();
  onArrived.Invoke(this);
  af::Destroy(&gameObject());
}

// Shrinks the item to nothing in 0.2 seconds, but the object lives on and stays in whatever list
// holds it.
void Item::Hide() {
  if (!gameObject().activeInHierarchy()) return;
  StopAllRoutines();
  StartRoutine(HideRoutine());
}

af::Routine Item::HideRoutine() {
  const af::Vec3 start = transform().localScale;
  float t = 0.0f;
  for (;;) {
    t = std::clamp(t + af::Time::deltaTime() / 0.2f, 0.0f, 1.0f);
    transform().localScale = start * (1.0f - t);
    if (t >= 1.0f) break;
    co_await af::NextFrame();
  }
}

void Item::Sell() {
  NewItemsManager* nim = NewItemsManager::Instance();
  if (!itemData || !nim) return;
  const int cost = nim->GetRerollCost();
  // A third of the reroll cost, rounded down and at least 1: a cost of 5 gives 1, a cost of 10
  // gives 3.
  const int m = cost / 3 >= 2 ? cost / 3 : 1;
  // Doubles with each level, in step with merging, where two items make one of the next level. At
  // level 2 and a reroll cost of 10 the price is 4 * 3 = 12.
  const int price = Tools::RoundToInt(std::pow(2.0f, static_cast<float>(level)) * m);
  if (UI_CoinManager* coins = UI_CoinManager::Instance()) coins->AddCoins(price);
  std::erase(nim->items, this);
  ShowInfoText(transform().position(), std::to_string(price), FX_InfoTextType::coin);
  af::Destroy(&gameObject());
}
