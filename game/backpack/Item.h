#pragma once
// One packable piece of the backpack: a weapon, an upgrade or a space item, drawn as a shaped
// group of cells with an icon. It is dragged between the offer row and the grid; a drop
// places it, merges it into an equal item, opens locked cells (space items), evicts what lies
// under it or sends it back. At the battle start it flies into the weapon slots.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace af {
class Transform;
}
class GridCell;
class GridController;
struct GridPlacement;
class ItemCell;
class ItemData;
class ItemObject;

// The look of an item's background (there is no member 1).
enum class ItemState { normal = 0, working = 2, notWorking = 3 };

class Item : public af::Component {
 public:
  // Sorting order of a held item: above everything in the backpack.
  static constexpr int kHeldSortingOrder = 130;
  // Local scale of an item on the grid (the offer row shows items at 1).
  static constexpr float kGridScale = 1.17f;
  // How far above the finger a held item floats, world units.
  static constexpr float kFloatAboveFinger = 0.9f;

  // Layout, set by the template.
  af::Transform* CellsTransform = nullptr;
  af::Transform* ImageParent = nullptr;
  af::Transform* axisTransform = nullptr;

  ItemObject* itemObject = nullptr;
  const ItemData* itemData = nullptr;
  int level = 0;  // from 0; the player sees level + 1
  af::Ref<GridCell> adressGridCell;
  std::vector<ItemCell*> itemCells;
  af::Vec3 startPosition{0.0f};
  af::Ref<GridCell> startGridCell;
  float draggingFloat = 0.0f;
  af::Event<> onJustPasted;  // once, when the next local move ends
  bool tutorial_helper_bool = false;
  bool inTheOrder = false;
  // When a flight into a weapon or slot ends, just before the item is destroyed.
  af::Event<Item*> onArrived;

  void DrawItem(const ItemData* data, int newLevel, bool pasteLucky);
  bool IsItMaxLevel() const;
  void LevelUp();
  void SetCanMergeAnim(bool on);
  bool canMerge() const { return canMerge_; }
  void CheckIfGreen();
  ItemState state() const { return state_; }
  bool isItNewItem() const;

  // The drag protocol, with the pointer's screen position.
  void OnBeginDrag(const af::Vec3& position);
  void OnDrag(const af::Vec3& position);
  void OnEndDrag(bool cancel);
  bool held() const { return held_; }
  void Update() override;
  // Leaves the grid's and the row's lists: nothing keeps a pointer to a destroyed item.
  void OnDestroy() override;

  // Stop every routine of the item and glide there in 0.2 s.
  void SetPosition(const af::Vec3& world);
  void SetLocalPosition(const af::Vec3& local);
  // The world position that puts the axis point (the top-right cell) on `cell`.
  af::Vec3 PositionOnCell(const GridCell& cell) const;

  void GoToWeapon();
  bool GoToNewParent(af::Transform* newParent);
  void Hide();
  // Sells an offered item for coins.
  void Sell();

 private:
  friend class ItemObject;
  void SetHeld(bool on);
  void Follow();
  void PlaceOnCells(const std::vector<GridCell*>& cells, GridCell* anchor);
  // The steps of a drop. Each Drop/Merge/Force step is true when it dealt with the item (also
  // by sending it back), false to let the next one try.
  void LetGo();
  bool DropOnNearestCell(GridController& grid);
  // Whether the drop may go through as placed: a free place, a merge where merges are allowed,
  // and during a lesson its own cell.
  static bool Takes(const GridPlacement& r);
  // The best placement that covers the cell under the finger and is taken; not ok when none.
  GridPlacement PlacementUnderFinger(const GridController& grid);
  void MergeOnto(const GridPlacement& r);
  void OpenCells(const GridPlacement& r);
  void PlaceOrPutBack(GridController& grid, const GridPlacement& r);
  // Merged or opened into the grid: the item itself is used up.
  void LeaveForCell(GridCell& anchor);
  bool MergeIntoOfferBelow(GridController& grid);
  bool ForceOntoGrid(GridController& grid);
  void ReturnItem();
  void FinishDrop();
  af::Routine MoveRoutine(af::Vec3 target, bool local);
  af::Routine FlyRoutine(bool weapon);
  af::Routine FlyToRect(af::Transform* target);
  af::Routine HideRoutine();
  bool held_ = false;
  af::Vec3 lastPointer_{0.0f};
  int64_t lastDragFrame_ = -1;
  bool canMerge_ = false;
  ItemState state_ = ItemState::normal;
};
