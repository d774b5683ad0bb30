#pragma once
// One backpack item: weapon, upgrade or space item (content record, one file per item, named
// after its ItemID member).
#include <string>
#include <vector>

#include "engine/content/BoolGrid.h"
#include "engine/content/ContentRef.h"
#include "engine/content/Fields.h"
#include "engine/core/Template.h"
#include "game/content/ContentEnums.h"
#include "game/content/ItemID.h"
#include "game/content/ItemPerkInfo.h"
#include "game/content/WeaponInfo.h"

class ItemData {
 public:
  static constexpr const char* kContentFolder = "items";

  ItemID itemID = ItemID::none;
  ItemClass itemClass = ItemClass::weapon_1;  // authored, not read
  std::vector<ItemPerkInfo> perks;            // by arsenal upgrade level
  std::string text_title;
  std::string text_description;
  bool isSpace = false;                            // extends the backpack grid instead of acting
  bool isWeapon = false;                           // fires from a slot; neither flag: an upgrade
  af::content::ContentRef<WeaponInfo> weaponInfo;  // weapons only
  af::TemplateRef ItemObject;
  af::TemplateRef WeaponCircleObject;
  std::vector<af::content::AssetPath> iconSprites;  // indexed by item level
  std::vector<af::content::AssetPath> iconSmallSprites;
  af::content::AssetPath ultimateSprite;
  int width = 1;  // bounding box of the footprint, in grid cells
  int height = 1;
  // shape(i, j): column i from the left, row j from the top; true where the item sits.
  af::content::BoolGrid shape{3, 3};

  // An all-false shape of width by height.
  void ResetSize() { shape = af::content::BoolGrid(width, height); }

  template <class V>
  void Fields(V& v) {
    v("itemID", itemID, af::content::kRequired);
    v("itemClass", itemClass);
    v("perks", perks);
    v("text_title", text_title, af::content::kRequired);
    v("text_description", text_description);
    v("isSpace", isSpace);
    v("isWeapon", isWeapon);
    v("weaponInfo", weaponInfo);
    v("ItemObject", ItemObject);
    v("WeaponCircleObject", WeaponCircleObject);
    v("iconSprites", iconSprites);
    v("iconSmallSprites", iconSmallSprites);
    v("ultimateSprite", ultimateSprite);
    v("width", width);
    v("height", height);
    v("shape", shape);
  }
};

// All items (content record). The player record's item records follow `itemDatas`' order.
struct ItemDataList {
  static constexpr const char* kContentFolder = "item_lists";
  using Ref = af::content::ContentRef<ItemData>;
  std::vector<Ref> itemDatas;
  std::vector<Ref> weaponItemDatas;   // not read
  std::vector<Ref> upgradeItemDatas;  // not read
  std::vector<Ref> spaceItemDatas;    // not read

  void FindAllItemInfos() {}  // authoring only

  template <class V>
  void Fields(V& v) {
    v("itemDatas", itemDatas, af::content::kRequired);
    v("weaponItemDatas", weaponItemDatas);
    v("upgradeItemDatas", upgradeItemDatas);
    v("spaceItemDatas", spaceItemDatas);
  }
};
