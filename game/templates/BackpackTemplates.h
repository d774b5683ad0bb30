#pragma once
// Object templates of the backpack, registered by name with af::RegisterTemplate:
//   "GridCell"            one grid cell with its floor, locked look, overlay and flash
//   "Item"                an item with its cells, visual and axis point (the catalog's itemPrefab)
//   "ItemCell"            one marker of an item's shape (the catalog's itemCellPrefab)
//   "ItemObject_<kind>"   the visual of each kind the items name
//   "Arrow"               an upgrade-to-weapon contact arrow
//   "FX_Wow"              the level-up burst (the catalog's fx_wow)
// Safe to call more than once.
void RegisterBackpackTemplates();

// Draw orders in the backpack: above the rock field, below the interface.
inline constexpr int kBackpackPanelOrder = 100;
inline constexpr int kGridFloorOrder = 105;
inline constexpr int kArrowOrder = 127;
