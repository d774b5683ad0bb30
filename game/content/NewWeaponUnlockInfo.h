#pragma once
// One step of the weapon unlock progression (part of the catalog).
#include "engine/content/ContentRef.h"
#include "engine/content/Fields.h"

class ItemData;

struct NewWeaponUnlockInfo {
  af::content::ContentRef<ItemData> itemData;  // the weapon to unlock
  int requiredLevel = 0;                       // victories needed, counted from the unlock before

  template <class V>
  void Fields(V& v) {
    v("itemData", itemData, af::content::kRequired);
    v("requiredLevel", requiredLevel, af::content::kRequired);
  }
};
