/*
 * Describes one announcement as a kind plus the content it may point to, and a list record that
 * refers to such announcements. Both expose their members to a visitor through Fields.
 */
#pragma once
// A new-feature announcement (content record, one file per feature) and their list.
#include <string>
#include <vector>

#include "engine/content/ContentRef.h"
#include "engine/content/Fields.h"
#include "game/content/ItemPerkInfo.h"
#include "game/content/NewFeatureType.h"

class CardInfo;
class ItemData;

struct NewFeatureInfo {
  static constexpr const char* kContentFolder = "features";

  // Nothing here ties the kind to the members below: Fields visits all of them whatever its value.
  NewFeatureType newFeatureType = NewFeatureType::none;
  af::content::ContentRef<CardInfo> cardInfo;
  af::content::ContentRef<ItemData> itemData;
  // Held by value, so its header is included, while CardInfo and ItemData are only forward
  // declared. Its own requiredLevel is separate from the one below.
  ItemPerkInfo itemPerkInfo;
  af::content::AssetPath icon;
  std::string title;  // also the key of the player record's NewFeatureSaveData
  int requiredLevel = 0;

  template <class V>
  void Fields(V& v) {
    v("newFeatureType", newFeatureType, af::content::kRequired);
    v("cardInfo", cardInfo);
    v("itemData", itemData);
    v("itemPerkInfo", itemPerkInfo);
    v("icon", icon);
    v("title", title, af::content::kRequired);
    v("requiredLevel", requiredLevel);
  }
};

struct NewFeatureInfoList {
  static constexpr const char* kContentFolder = "feature_lists";
  std::vector<af::content::ContentRef<NewFeatureInfo>> newFeatures;

  void FindAllNewFeatures() {}  // authoring only

  template <class V>
  void Fields(V& v) {
    v("newFeatures", newFeatures);
  }
};
