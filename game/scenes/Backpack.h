#pragma once
// The backpack screen of the level scene: the panel and grid in the lower part of the view,
// the offer row below the grid, the arrows, and on the interface canvas the reroll and start
// buttons, the arrow at the start button and the item info card. Placed from
// assets/scenes/backpack.json; calls no Init(): the level flow does, in its order.
namespace af {
class GameObject;
class Scene;
class Transform;
}  // namespace af

class ArrowController;
class GridController;
class InventoryTab;
class NewItemsManager;
class UI_Inventory;

struct Backpack {
  GridController* grid = nullptr;
  NewItemsManager* offers = nullptr;
  ArrowController* arrows = nullptr;
  InventoryTab* tab = nullptr;
  UI_Inventory* screen = nullptr;
  af::Transform* startArrow = nullptr;  // the arrow that points at the start button
};

// `view` is the camera the world part hangs from; `canvas` the level's interface canvas.
Backpack BuildBackpack(af::Scene& scene, af::Transform& view, af::GameObject& canvas);
