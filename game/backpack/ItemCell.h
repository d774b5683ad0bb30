#pragma once
// Marks one occupied cell of an item's shape (its drag handlers do nothing).
#include "engine/core/Component.h"
#include "game/backpack/GridCell.h"

class Item;

class ItemCell : public af::Component {
 public:
  Item* item = nullptr;
  GridAdress adress;  // column from the left, row from the top of the item's shape
};
